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

// Finder requests as the page's fields hold them.
function finderRequests(count, seed = 1958) {
  const random = generator(seed);
  const requests = [];
  for (let i = 0; i < count; ++i) {
    const u1 = pick(random, [1.8, 3.3, 5, 9, 12, 15, 24, 48, 230]) * (random() < 0.2 ? -1 : 1);
    const share = random() < 0.05 ? 1.2 : 0.03 + random() * 0.94;
    const series = pick(random, SERIES);
    const pairs = random() < 0.35 && series <= 48;
    requests.push({
      u1: String(u1),
      u2: String(Number((u1 * share).toPrecision(3))),
      rges: String(Number(`${Math.floor(random() * 90) + 10}e${Math.floor(random() * 6)}`)),
      window: String(pick(random, [1, 2, 5, 10, 20])),
      tolerance: random() < 0.6 ? String(pick(random, [0.1, 0.5, 1, 5])) : "",
      load: random() < 0.2 ? String(Math.floor(random() * 900 + 100) * 1000) : "",
      maxDeviation: random() < 0.2 ? String(pick(random, [0.01, 0.1, 1, 5])) : "",
      rows: String(pick(random, [1, 3, 5, 10])),
      series: String(series),
      pairs,
    });
  }
  return requests;
}

// The page's request text for the finder's fields (web/site/finder.js).
function finderRequestText(request) {
  return ["u1", "u2", "rges", "window", "tolerance", "load", "maxDeviation", "rows", "series"]
    .map((name) => `${name}\t${request[name]}`)
    .concat(`pairs\t${request.pairs ? 1 : 0}`)
    .join("\n");
}

// The same request as arguments of `dravelin-cli find`.
function finderArguments(request) {
  const args = [`--series=${request.series}`, `--u1=${request.u1}`, `--u2=${request.u2}`,
    `--rges=${request.rges}`, `--window=${request.window}`, `--top=${request.rows}`];
  if (request.pairs) {
    args.push("--pairs");
  }
  if (request.tolerance !== "") {
    args.push(`--tolerance=${request.tolerance}`);
  }
  if (request.load !== "") {
    args.push(`--load=${request.load}`);
  }
  if (request.maxDeviation !== "") {
    args.push(`--max-error=${request.maxDeviation}`);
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

module.exports = { calculatorRequests, finderRequests, finderRequestText, finderArguments, calculatorArguments };
