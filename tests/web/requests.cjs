// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed set of calculator and finder requests, the same on every run (a
// seeded generator), for comparing the engine as WebAssembly with the
// native program.
"use strict";

function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const SERIES = [3, 6, 12, 24, 48, 96, 192];
const EXTREMES = [5e-324, 2.2250738585072014e-308, 1e-300, 1e-12, 1e12, 1e300, 1.7976931348623157e308];

function pick(random, list) {
  return list[Math.floor(random() * list.length)];
}

// A value as people type them (few digits at some decade), or any double.
function value(random) {
  const kind = random();
  if (kind < 0.7) {
    const digits = [1, 10, 100][Math.floor(random() * 3)];
    const mantissa = Math.floor(random() * 9 * digits) + digits;
    const decade = Math.floor(random() * 10) - 4;
    return Number(`${mantissa}e${decade - String(mantissa).length + 1}`);
  }
  if (kind < 0.9) {
    return Math.pow(10, random() * 14 - 5);
  }
  if (kind < 0.95) {
    return -Math.pow(10, random() * 6 - 2);
  }
  return pick(random, EXTREMES);
}

// Calculator requests: which of U1, U2, R1, R2 are given decides the kind
// of calculation, so every pattern comes up.
function calculatorRequests(count, seed = 20261217) {
  const random = generator(seed);
  const requests = [];
  for (let i = 0; i < count; ++i) {
    const given = Math.floor(random() * 16);
    const request = { series: pick(random, SERIES), u1: 0, u2: 0, r1: 0, r2: 0, rges: 0,
      pairR1: random() < 0.4, pairR2: random() < 0.4 };
    ["u1", "u2", "r1", "r2"].forEach((name, bit) => {
      if (given & (1 << bit)) {
        request[name] = value(random);
      }
    });
    if (request.u1 !== 0 && request.u2 !== 0 && random() < 0.6) {
      // Mostly a real divider: U2 below U1 with the same sign.
      request.u2 = Math.abs(request.u1) * (0.02 + random() * 0.96) * Math.sign(request.u1);
    }
    if (random() < 0.6) {
      request.rges = value(random);
    }
    requests.push(request);
  }
  return requests;
}

// Finder requests as the page's form holds them (the state web/site/finder_form.js takes):
// field texts and choices.
function finderRequests(count, seed = 1958) {
  const random = generator(seed);
  const requests = [];
  for (let i = 0; i < count; ++i) {
    const u1 = pick(random, [1.8, 3.3, 5, 9, 12, 15, 24, 48, 230]) * (random() < 0.2 ? -1 : 1);
    const share = random() < 0.05 ? 1.2 : 0.03 + random() * 0.94;
    const series = pick(random, SERIES);
    const pairs = random() < 0.35 && series <= 48;
    requests.push(formState({
      u1: String(u1),
      u2: String(Number((u1 * share).toPrecision(3))),
      rges: String(Number(`${Math.floor(random() * 90) + 10}e${Math.floor(random() * 6)}`)),
      window: String(pick(random, [1, 2, 5, 10, 20])),
      tolerance: random() < 0.6 ? String(pick(random, [0.1, 0.5, 1, 5])) : "",
      load: random() < 0.2 ? String(Math.floor(random() * 900 + 100) * 1000) : "",
      maxDeviation: random() < 0.2 ? String(pick(random, [0.01, 0.1, 1, 5])) : "",
      rows: String(pick(random, [1, 3, 5, 10])),
    }, { series: String(series), pairs }));
    // Every third request with a tolerance draws its statistics normally; by
    // the index, so the stream of requests stays as it was.
    const last = requests[requests.length - 1];
    last.normal = i % 3 === 1 && last.texts.tolerance !== "";
  }
  return requests;
}

function formState(texts, choices) {
  return { texts, mode: "divider", reference: "bottom", series: "24", pairs: false, showAll: false, normal: false,
    ownValues: [], ...choices };
}

// A resistance as people type it: a few digits, sometimes with a prefix.
function ohms(random, low, high) {
  const value = Number((low * Math.pow(high / low, random())).toPrecision(pick(random, [2, 3, 4])));
  return random() < 0.5 ? String(value) : value >= 1e6 ? `${value / 1e6}M` : value >= 1e3 ? `${value / 1e3}k`
    : String(value);
}

// Requests with what an engineer specifies: the regulator's feedback divider
// (either side of the reference, with and without a pin current and a Vref
// tolerance), a leg fixed or within a range (the total then often left
// out), limits on current, power and output resistance that sometimes leave
// nothing, and "Alle zeigen".
function engineerRequests(count, seed = 4711) {
  const random = generator(seed);
  const requests = [];
  for (let i = 0; i < count; ++i) {
    const texts = { window: String(pick(random, [5, 10, 20])), rows: String(pick(random, [1, 3, 5])),
      tolerance: random() < 0.6 ? String(pick(random, [0.1, 1, 5])) : "",
      maxDeviation: random() < 0.25 ? String(pick(random, [0.1, 1, 5])) : "" };
    const choices = { series: String(pick(random, SERIES.slice(0, 6))), showAll: random() < 0.3 };
    choices.pairs = random() < 0.3 && Number(choices.series) <= 24;
    let drive; // the voltage across the whole divider, for plausible limits
    if (random() < 0.45) {
      choices.mode = "regulator";
      const vref = pick(random, [0.6, 0.8, 1.0, 1.21, 1.25, 2.5]);
      texts.vref = String(vref);
      texts.vout = String(Number((vref * (1.1 + random() * 12)).toPrecision(3)));
      choices.reference = random() < 0.5 ? "top" : "bottom";
      texts.pinCurrent = random() < 0.5 ? ""
        : choices.reference === "top" ? pick(random, ["50u", "100u", "20u", "-5u"]) : pick(random, ["10n", "-50n", "1u"]);
      texts.vrefTolerance = random() < 0.4 ? String(pick(random, [0.5, 1, 2])) : "";
      drive = Number(texts.vout);
    } else {
      const u1 = pick(random, [3.3, 5, 12, 24, 48]);
      texts.u1 = String(u1);
      texts.u2 = String(Number((u1 * (0.05 + random() * 0.9)).toPrecision(3)));
      texts.load = random() < 0.2 ? pick(random, ["100k", "1M", "47k"]) : "";
      drive = u1;
    }
    const total = Number(`${Math.floor(random() * 90) + 10}e${Math.floor(random() * 4) + 2}`);
    texts.rges = String(total);
    const leg = pick(random, ["none", "none", "r1Fixed", "r2Fixed", "r1Range", "r2Range", "r1Min", "r2Max"]);
    if (leg === "r1Fixed" || leg === "r2Fixed") {
      texts[leg] = ohms(random, total / 20, total);
    } else if (leg === "r1Range" || leg === "r2Range") {
      const name = leg.slice(0, 2);
      const low = Number(ohms(random, total / 20, total / 2).replace("k", "e3").replace("M", "e6"));
      texts[`${name}Min`] = String(low);
      texts[`${name}Max`] = String(Number((low * pick(random, [1.5, 2, 4])).toPrecision(3)));
    } else if (leg !== "none") {
      texts[leg] = ohms(random, total / 10, total);
    }
    if ((leg.endsWith("Fixed") || leg.endsWith("Range")) && random() < 0.6) {
      texts.rges = "";
    }
    const current = drive / total;
    for (const [name, typical] of [["minCurrent", current], ["maxCurrent", current], ["maxPower", drive * current],
      ["maxOutputResistance", total / 4], ["partMax", total / 2]]) {
      if (random() < 0.2) {
        texts[name] = String(Number((typical * pick(random, [0.1, 0.5, 0.9, 1.1, 2, 10])).toPrecision(2)));
      }
    }
    choices.normal = i % 3 === 1 && (texts.tolerance !== "" || Boolean(texts.vrefTolerance));
    requests.push(formState(texts, choices));
  }
  return requests;
}

// Requests with bounds on the output's range and the worst ranking: a
// divider or a regulator, one or both bounds a little either side of the
// wanted output (U2 left empty beside a single bound at times), with and
// without a tolerance, pairs at times.
function boundRequests(count, seed = 3042) {
  const random = generator(seed);
  const requests = [];
  for (let i = 0; i < count; ++i) {
    const texts = { window: String(pick(random, [5, 10, 20, 50])), rows: String(pick(random, [1, 3, 5])),
      tolerance: random() < 0.8 ? String(pick(random, [0.1, 0.5, 1, 5])) : "",
      rges: String(Number(`${Math.floor(random() * 90) + 10}e${Math.floor(random() * 4) + 2}`)) };
    const choices = { series: String(pick(random, SERIES.slice(0, 6))), rankWorst: random() < 0.5 };
    choices.pairs = random() < 0.3 && Number(choices.series) <= 24;
    let wanted;
    if (random() < 0.35) {
      choices.mode = "regulator";
      const vref = pick(random, [0.6, 0.8, 1.25]);
      texts.vref = String(vref);
      wanted = Number((vref * (1.2 + random() * 8)).toPrecision(3));
      texts.vout = String(wanted);
      texts.vrefTolerance = random() < 0.5 ? String(pick(random, [0.5, 1])) : "";
      if (random() < 0.3) {
        texts.pinCurrent = "50n";
      }
    } else {
      const u1 = pick(random, [3.3, 5, 12, 24]) * (random() < 0.15 ? -1 : 1);
      texts.u1 = String(u1);
      wanted = Number((u1 * (0.05 + random() * 0.9)).toPrecision(3));
      texts.u2 = String(wanted);
      texts.load = random() < 0.2 ? "1M" : "";
    }
    const spread = () => Math.abs(wanted) * pick(random, [0, 0.005, 0.01, 0.03, 0.1]);
    const low = Number((wanted - spread()).toPrecision(4));
    const high = Number((wanted + spread()).toPrecision(4));
    const bounds = pick(random, ["min", "max", "both", "none"]);
    if (bounds !== "max") {
      texts.outMin = String(Math.min(low, wanted));
    }
    if (bounds !== "min") {
      texts.outMax = String(Math.max(high, wanted));
    }
    if (bounds === "both" && texts.outMin === texts.outMax) {
      delete texts.outMin;
    }
    if ((bounds === "min" || bounds === "max") && choices.mode !== "regulator" && random() < 0.4) {
      texts.u2 = "";
    }
    if (bounds === "none") {
      choices.rankWorst = true;
    }
    requests.push(formState(texts, choices));
  }
  return requests;
}

// The same request as arguments of `dravelin-cli find`.
function finderArguments(request) {
  const t = request.texts;
  const given = (name) => t[name] !== undefined && t[name] !== "";
  const args = [`--series=${request.series}`];
  if (request.mode === "regulator") {
    args.push(`--vout=${t.vout}`, `--vref=${t.vref}`, `--reference=${request.reference}`);
    if (given("pinCurrent")) {
      args.push(`--${request.reference === "top" ? "iadj" : "ifb"}=${t.pinCurrent}`);
    }
    if (given("vrefTolerance")) {
      args.push(`--vref-tolerance=${t.vrefTolerance}`);
    }
  } else {
    args.push(`--u1=${t.u1}`);
    if (given("u2")) {
      args.push(`--u2=${t.u2}`);
    }
    if (given("load")) {
      args.push(`--load=${t.load}`);
    }
  }
  if (given("rges")) {
    args.push(`--rges=${t.rges}`, `--window=${t.window}`);
  }
  if (given("totalMin") || given("totalMax")) {
    args.push(`--rmin=${t.totalMin ?? ""}`, `--rmax=${t.totalMax ?? ""}`);
  }
  args.push(`--top=${t.rows}`);
  if (request.pairs) {
    args.push("--pairs");
  }
  if (request.showAll) {
    args.push("--all");
  }
  if (request.rankWorst) {
    args.push("--rank=worst");
  }
  if (request.normal) {
    args.push("--distribution=normal");
  }
  const options = [["tolerance", "tolerance"], ["maxDeviation", "max-error"], ["r1Fixed", "r1"], ["r1Min", "r1-min"],
    ["r1Max", "r1-max"], ["r2Fixed", "r2"], ["r2Min", "r2-min"], ["r2Max", "r2-max"], ["minCurrent", "min-current"],
    ["maxCurrent", "max-current"], ["maxPower", "max-power"], ["maxOutputResistance", "max-rout"],
    ["partMax", "part-max"], ["partMin", "part-min"], ["outMin", "out-min"], ["outMax", "out-max"]];
  for (const [name, option] of options) {
    if (given(name)) {
      args.push(`--${option}=${t[name]}`);
    }
  }
  return args;
}

function calculatorArguments(request) {
  const args = [`--series=${request.series}`];
  for (const name of ["u1", "u2", "r1", "r2", "rges"]) {
    args.push(`--${name}=${String(request[name])}`);
  }
  if (request.pairR1) {
    args.push("--pair-r1");
  }
  if (request.pairR2) {
    args.push("--pair-r2");
  }
  return args;
}

// Requests whose total only the limits bound (no Rges: a current, power or
// Rout limit, the parts' bounds, one end of a leg), or that give the total
// as a range; in both modes, some with pairs.
function totalRequests(count, seed = 2024) {
  const random = generator(seed);
  const requests = [];
  for (let i = 0; i < count; ++i) {
    const texts = { window: "10", rows: String(pick(random, [1, 3, 5])), tolerance: "",
      maxDeviation: random() < 0.5 ? String(pick(random, [0.5, 1, 2])) : "" };
    const choices = { series: String(pick(random, SERIES.slice(0, 6))), showAll: random() < 0.2 };
    choices.pairs = random() < 0.3 && Number(choices.series) <= 24;
    let drive;
    if (random() < 0.3) {
      choices.mode = "regulator";
      const vref = pick(random, [0.6, 0.8, 1.25]);
      texts.vref = String(vref);
      texts.vout = String(Number((vref * (1.5 + random() * 8)).toPrecision(3)));
      choices.reference = random() < 0.5 ? "top" : "bottom";
      drive = Number(texts.vout);
    } else {
      const u1 = pick(random, [3.3, 5, 12, 24, 48]);
      texts.u1 = String(u1);
      texts.u2 = String(Number((u1 * (0.05 + random() * 0.9)).toPrecision(3)));
      texts.load = random() < 0.25 ? pick(random, ["100k", "1M", "47k"]) : "";
      drive = u1;
    }
    const total = Number(`${Math.floor(random() * 90) + 10}e${Math.floor(random() * 4) + 2}`);
    if (random() < 0.25) {
      texts.totalMin = String(total);
      texts.totalMax = String(Number((total * pick(random, [1.5, 3, 10])).toPrecision(3)));
    } else {
      const current = drive / total;
      const [name, typical] = pick(random, [["maxCurrent", current], ["minCurrent", current],
        ["maxPower", drive * current], ["maxOutputResistance", total / 4], ["partMax", total],
        ["partMin", total / 10], ["r1Min", total / 2], ["r2Max", total / 2]]);
      texts[name] = String(Number(typical.toPrecision(2)));
      if (random() < 0.3) {
        texts.partMax = String(Number((total * 2).toPrecision(2)));
      }
    }
    requests.push(formState(texts, choices));
  }
  return requests;
}

module.exports = { calculatorRequests, finderRequests, engineerRequests, boundRequests, totalRequests, finderArguments,
  calculatorArguments };
