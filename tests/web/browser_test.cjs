// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium against the native dravelin-cli:
//   node browser_test.cjs <dravelin-cli> <site folder> <screenshot folder>
// Needs Debian's chromium and puppeteer-core from web/ (npm ci).
"use strict";
const { execFileSync } = require("child_process");
const { createRequire } = require("module");
const fs = require("fs");
const os = require("os");
const path = require("path");

const root = path.resolve(__dirname, "../..");
const puppeteer = createRequire(path.join(root, "web/package.json"))("puppeteer-core");
const { serve } = require(path.join(root, "web/serve.cjs"));
const requests = require("./requests.cjs");
const { checkUserInput, closeRefusal } = require("./browser_user_input.cjs");
const { checkSorting } = require("./browser_sort.cjs");
const { checkGermanFirstPaint, checkLanguages, checkLoadFailure } = require("./browser_language.cjs");
const { checkLink, checkLinkOffline } = require("./browser_link.cjs");
const { checkSheetOfRow } = require("./browser_sheet.cjs");
const { checkLayout } = require("./browser_layout.cjs");

const [cli, site, shots] = process.argv.slice(2, 5).map((p) => p && path.resolve(p));
if (!cli || !site || !shots) {
  console.error("usage: node browser_test.cjs <dravelin-cli> <site folder> <screenshot folder>");
  process.exit(2);
}

let failures = 0;
function check(condition, what, detail = "") {
  console.log(`${condition ? "ok  " : "FAIL"} ${what}`);
  if (!condition) {
    failures += 1;
    if (detail) {
      console.log(detail);
    }
  }
}

function native(args) {
  return nativeRun(args).stdout;
}

// The command line's output and exit status (a message has its own status).
function nativeRun(args) {
  try {
    // A list of 3,000 dividers is more than the 1 MB that execFileSync keeps by default.
    return { status: 0, stdout: execFileSync(cli, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"],
      maxBuffer: 64 << 20 }),
      stderr: "" };
  } catch (error) {
    return { status: error.status, stdout: error.stdout, stderr: error.stderr };
  }
}

// R1 and R2 of every divider in the list of `dravelin-cli find`.
function nativeLegs(list) {
  const legs = [];
  for (const line of list.split("\n")) {
    const r1 = /^\d+\. R1 = (.*)$/.exec(line);
    const r2 = /^\s+R2 = (.*)$/.exec(line);
    if (r1) {
      legs.push([r1[1]]);
    } else if (r2 && legs.length > 0 && legs[legs.length - 1].length === 1) {
      legs[legs.length - 1].push(r2[1]);
    }
  }
  return legs.map((pair) => pair.join(" | "));
}

// R1 and R2 of every row of the page's table (after its number column).
async function pageLegs(page) {
  return page.$$eval("#find-table tr.row", (rows) =>
    rows.map((row) => `${row.cells[1].textContent} | ${row.cells[2].textContent}`.replace(/\u00a0/g, " ")));
}

async function setField(page, selector, text) {
  await page.$eval(selector, (input) => {
    input.focus();
    input.select();
  });
  await page.keyboard.press("Backspace");
  if (text !== "") {
    await page.keyboard.type(text);
  }
}

// Makes `change` and waits for the rows of its last search: an idle finder
// searches at once, so a change of several fields may show several updates.
async function finderUpdate(page, change, timeout = 20000) {
  const before = await page.$eval("#finder", (form) => Number(form.dataset.updates || 0));
  const started = Date.now();
  await change();
  await page.waitForFunction((n) => {
    const form = document.getElementById("finder");
    return Number(form.dataset.updates || 0) > n && form.dataset.searching === "false";
  }, { timeout }, before);
  return Date.now() - started;
}

// The data-field names of the finder's fields that can be seen, in page order.
async function visibleFields(page) {
  return page.$$eval("#finder [data-field]", (inputs) =>
    inputs.filter((input) => input.getClientRects().length > 0).map((input) => input.dataset.field));
}

// The mode switch shows the fields of its mode, names the pin current after
// the side of the reference, and Tab walks the visible fields in page order.
async function checkModeSwitch(page) {
  const cases = [
    { mode: "#find-mode-regulator", shown: ["vout", "vref", "reference", "pinCurrent", "vrefTolerance"],
      hidden: ["u1", "u2", "load"] },
    { mode: "#find-mode-divider", shown: ["u1", "u2", "load"],
      hidden: ["vout", "vref", "reference", "pinCurrent", "vrefTolerance"] },
  ];
  for (const c of cases) {
    await page.click(c.mode);
    const fields = await visibleFields(page);
    check(c.shown.every((name) => fields.includes(name)) && !c.hidden.some((name) => fields.includes(name)),
      `${c.mode} shows its own fields`, fields.join(","));
  }
  await page.click("#find-mode-regulator");
  // Its tooltip as the engine's view gives it for the side (the window's).
  const pinTooltip = (side) => page.evaluate((wanted) => globalThis.dravelin.api.finderViewTexts().split("\n")
    .map((line) => line.split("\t")).find((cells) => cells[0] === "reference" && cells[1] === wanted)[5], side);
  for (const [side, name] of [["top", "Iadj:"], ["bottom", "Ifb:"]]) {
    await page.select("#find-reference", side);
    const label = await page.$eval("#find-pin-current-label", (l) => l.textContent);
    check(label === name, `reference ${side}: the pin current is ${name}`, label);
    const tip = await page.$eval("#find-pin-current-label", (l) => l.closest(".field").title);
    const wanted = await pinTooltip(side);
    check(wanted.length > 0 && tip === wanted, `reference ${side}: the pin current's field has its tooltip`, tip);
  }
  await page.$eval("#find-bounds", (details) => { details.open = true; });
  const order = await visibleFields(page);
  await page.focus("#find-vout");
  const walked = [];
  for (let i = 0; i < order.length + 1; ++i) {
    const name = await page.evaluate(() => document.activeElement.dataset.field || document.activeElement.tagName);
    if (name !== "SUMMARY") {
      walked.push(name);
    }
    await page.keyboard.press("Tab");
  }
  const from = order.indexOf("vout");
  check(JSON.stringify(walked.slice(0, order.length - from)) === JSON.stringify(order.slice(from)),
    "Tab walks the finder's visible fields in order", `walked ${walked.join(",")}\nfields ${order.join(",")}`);
  await page.click("#find-mode-divider");
}

// The text of the CSV download ("(no download)" when none comes).
async function download(page, folder) {
  const file = path.join(folder, "alternativen.csv");
  fs.rmSync(file, { force: true });
  await page.click("#find-csv");
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  await new Promise((resolve) => setTimeout(resolve, 100)); // written to its end
  return fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "(no download)";
}

// Screenshots of the finder at desktop and phone width, which must both fit
// without sideways scrolling.
async function shootBothWidths(page, shots, name) {
  for (const width of [1280, 375]) {
    await page.setViewport({ width, height: width === 375 ? 812 : 900 });
    await new Promise((resolve) => setTimeout(resolve, 300));
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    check(overflow <= 0, `${name} at ${width} px needs no sideways scrolling`, `${overflow} px too wide`);
    await (await page.$("#alternativen")).screenshot({ path: path.join(shots, `${name}-${width}.png`) });
  }
}

// What the finder's fields hold when a search leaves them alone.
const FORM_DEFAULTS = { window: "10", tolerance: "1", rows: "5" };

function formState(texts, choices) {
  return { texts: { ...FORM_DEFAULTS, ...texts }, mode: "divider", reference: "bottom", series: "24", pairs: false,
    showAll: false, ownValues: [], ...choices };
}

// Puts a form state (as requests.cjs makes them) into the page's finder;
// `settled` waits for what the change shows.
async function fillFinder(page, state, settled = (change) => finderUpdate(page, change)) {
  await settled(async () => {
    await page.click(state.mode === "regulator" ? "#find-mode-regulator" : "#find-mode-divider");
    if (state.mode === "regulator") {
      await page.select("#find-reference", state.reference);
    }
    await page.select("#find-series", state.series);
    for (const [box, on] of [["#find-pairs", state.pairs], ["#find-all", state.showAll]]) {
      if (await page.$eval(box, (b) => b.checked) !== on) {
        await page.click(box);
      }
    }
    await page.$eval("#find-bounds", (details) => { details.open = true; });
    for (const name of await visibleFields(page)) {
      const selector = `#finder input[data-field="${name}"]:not([type="checkbox"])`;
      if (await page.$(selector) === null) {
        continue;
      }
      const text = state.texts[name] ?? "";
      if (await page.$eval(selector, (input) => input.value) !== text) {
        await setField(page, selector, text);
      }
    }
  });
}

// The page's engine answer for a form state, straight from the engine.
async function engineAnswer(page, requestText, state) {
  return page.evaluate((text) => globalThis.dravelin.api.find(text), requestText(state));
}

// The pairs "removed n of m" (or "removed all m") in the command line's
// reasons, or "schließt n von m aus" in the page's.
function removedCounts(text) {
  return [...text.matchAll(/(?:removed|schließt) (?:(\d+) (?:of|von) (?:the |den )?(\d+)|all (\d+))/g)]
    .map((m) => m[3] ? `${m[3]}/${m[3]}` : `${m[1]}/${m[2]}`);
}

// The engineer's searches: the page's rows equal those of `dravelin-cli
// find` for the same request (or, with a command line that lacks the new
// options, those of the engine's report for it).
async function checkEngineerSearches(page, requestText, cliKnows) {
  const searches = [
    { name: "LM317-type regulator, R1 120..240 Ohm",
      state: formState({ vout: "5", vref: "1.25", pinCurrent: "50u", r1Min: "120", r1Max: "240" },
        { mode: "regulator", reference: "top", series: "24" }) },
    { name: "3.3 V from 0.8 V, R2 fixed 10 kOhm, E96",
      state: formState({ vout: "3.3", vref: "0.8", r2Fixed: "10k" }, { mode: "regulator", series: "96" }) },
    { name: "24 V to 3 V into 100 kOhm, at most 100 µA",
      state: formState({ u1: "24", u2: "3", rges: "300k", window: "20", load: "100k", maxCurrent: "100u" }) },
    { name: "pairs, all rows shown",
      state: formState({ u1: "12", u2: "3.3", rges: "10k" }, { pairs: true, showAll: true }) },
  ];
  for (const { name, state } of searches) {
    await fillFinder(page, state);
    const args = ["find", ...requests.finderArguments(state)];
    const expected = nativeLegs(cliKnows ? native(args)
      : await page.evaluate((text) => globalThis.dravelin.api.findReport(text), requestText(state)));
    const shown = await pageLegs(page);
    check(expected.length > 0 && JSON.stringify(shown) === JSON.stringify(expected),
      `finder rows, ${name}: ${args.join(" ")}`, `page: ${JSON.stringify(shown)}\nexpected: ${JSON.stringify(expected)}`);
    await checkNumbersAndSections(page, name);
  }
  return searches;
}

// The table's number column numbers each section's rows from 1, as the
// chart numbers its bars, and the chart heads each section as the table does.
async function checkNumbersAndSections(page, name) {
  const table = await page.$$eval("#find-table tr.row td.number", (cells) => cells.map((c) => c.textContent));
  const chart = await page.$$eval("#find-chart g[data-row] text", (texts) => texts.map((t) => t.textContent));
  check(chart.length > 0 && JSON.stringify(table.slice(0, chart.length)) === JSON.stringify(chart),
    `${name}: the number column matches the chart's bar numbers`, `table ${table}\nchart ${chart}`);
  const sections = await page.$$eval("#find-table tbody th", (ths) => ths.map((th) => th.textContent));
  const marked = await page.$$eval("#find-chart .section-heading", (texts) => texts.map((t) => t.textContent));
  check(JSON.stringify(marked) === JSON.stringify(sections.slice(0, marked.length)) && marked.length > 0,
    `${name}: the chart marks the sections`, `table ${sections}\nchart ${marked}`);
}

// "Alle zeigen" lists the rows that more parts do not improve, marked: as
// many as the sections said they left out without it.
async function checkShowAll(page, requestText) {
  // Two single parts meet U2 = U1 / 2 exactly: no row of more parts is closer.
  const state = formState({ u1: "12", u2: "6", rges: "10k" }, { pairs: true, series: "24" });
  await fillFinder(page, state);
  const notes = await page.$$eval("#find-table td.note", (cells) => cells.map((c) => c.textContent));
  const leftOut = notes.map((note) => Number((/(\d+)/.exec(note) || [0, 0])[1])).reduce((a, b) => a + b, 0);
  await fillFinder(page, { ...state, showAll: true });
  const marked = await page.$$eval("#find-table tr.row.not-better", (rows) => rows.length);
  check(leftOut > 0 && marked === leftOut, "\"Alle zeigen\" marks as many rows as were left out without it",
    `left out ${leftOut} (${notes.join(" / ")}), marked ${marked}`);
  const answer = await engineAnswer(page, requestText, { ...state, showAll: true });
  const engineMarks = answer.split("\n").filter((line) => line === "mark").length;
  check(engineMarks === marked, "the marked rows are the engine's", `${engineMarks} against ${marked}`);
}

// Ctrl+C on a chosen row copies the engine's copy cells of that row under
// the copy's heading row.
async function checkCopy(page, requestText, state) {
  const lines = (await engineAnswer(page, requestText, state)).split("\n");
  const cells = (kind) => lines.filter((line) => line.startsWith(`${kind}\t`)).map((line) => line.slice(kind.length + 1));
  const expected = `${cells("copyheadings")[0]}\n${cells("copy")[1]}\n`;
  await page.click('#find-table tr.row[data-index="1"] td.number');
  await page.keyboard.down("Control");
  await page.keyboard.press("c");
  await page.keyboard.up("Control");
  await page.waitForFunction(() => document.getElementById("find-message").textContent === "1 Zeile kopiert.",
    { timeout: 5000 });
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  check(copied === expected, "Ctrl+C copies the engine's copy cells of the chosen row",
    `copied ${JSON.stringify(copied)}\nexpected ${JSON.stringify(expected)}`);
}

// The number and R1 | R2 of every divider in the list of `dravelin-cli find`.
function nativeNumberedLegs(list) {
  const numbers = list.split("\n").map((line) => /^(\d+)\. R1 = /.exec(line)).filter(Boolean).map((m) => Number(m[1]));
  return nativeLegs(list).map((legs, i) => ({ number: numbers[i], legs }));
}

// Scrolls the finder's table to `fraction` of its height and tells what is
// drawn: each row's index, number and R1 | R2, and whether a row (not empty
// space) is at the middle of the view.
async function scrollTable(page, fraction) {
  await page.$eval(".results .table-scroll", (box, f) => {
    box.scrollTop = f * (box.scrollHeight - box.clientHeight);
  }, fraction);
  await page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(resolve)))));
  return page.$eval(".results .table-scroll", (box) => {
    const rect = box.getBoundingClientRect();
    const middle = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    return { rowInMiddle: Boolean(middle?.closest("tr.row")),
      rows: [...box.querySelectorAll("tr.row")].map((tr) => ({ index: Number(tr.dataset.index),
        number: Number(tr.cells[0].textContent),
        legs: `${tr.cells[1].textContent} | ${tr.cells[2].textContent}`.replace(/\u00a0/g, " ") })) };
  });
}

// A big answer (E192, pairs, "Alle zeigen", 1000 rows per section) draws
// only the rows in the table's view, as the command line lists them and
// numbered within their sections wherever the table is scrolled to; the
// arrow keys bring the rows they reach into view, from near and far, and
// Ctrl+C copies the chosen one.
async function checkBigAnswer(page, requestText) {
  const big = formState({ u1: "12", u2: "3.3", rges: "10k", rows: "1000" }, { pairs: true, showAll: true, series: "192" });
  await fillFinder(page, big, (change) => finderUpdate(page, change, 60000));
  const expected = nativeNumberedLegs(native(["find", ...requests.finderArguments(big)]));
  const top = await scrollTable(page, 0);
  check(expected.length === 3000 && top.rows.length > 0 && top.rows.length <= 200,
    "big answer: only the rows in view are drawn", `${top.rows.length} of ${expected.length} rows drawn`);
  const wrong = [];
  let lastShown = false;
  for (const fraction of [0, 0.2, 0.33, 0.5, 0.67, 0.8, 1]) {
    const view = await scrollTable(page, fraction);
    const bad = view.rows.filter((row) => JSON.stringify({ number: row.number, legs: row.legs }) !==
      JSON.stringify(expected[row.index]));
    if (!view.rowInMiddle || view.rows.length === 0 || bad.length > 0) {
      wrong.push(`at ${fraction}: ${view.rows.length} rows, row in the middle ${view.rowInMiddle}, ` +
        `wrong ${JSON.stringify(bad.slice(0, 2))}`);
    }
    lastShown ||= view.rows.some((row) => row.index === expected.length - 1);
  }
  check(wrong.length === 0 && lastShown,
    "big answer: wherever scrolled, the rows in view are the command line's, numbered within their sections",
    `${wrong.join("\n")}\nlast row shown at the end: ${lastShown}`);
  // More lines than the chart holds: each at the engine's least height, the rest cut off.
  const least = await page.evaluate(() => globalThis.dravelin.api.finderViewTexts().split("\n")
    .find((line) => line.startsWith("chartline\t")).split("\t")[1]);
  const heights = await page.$$eval("#find-chart rect.rowband", (bands) => bands.map((b) => b.getAttribute("height")));
  check(heights.length > 0 && heights.length < 3000 && heights.every((h) => h === least),
    "big answer: the chart's lines have the engine's least height", `${heights.length} bars, ${heights.slice(0, 3)}`);

  // The chosen row (index, whether it is the current one and fully in the view) and how many are chosen.
  const chosenRow = () => page.$eval(".results .table-scroll", (box) => {
    const tr = box.querySelector('tr.row[aria-selected="true"]');
    const inside = tr !== null && tr.getBoundingClientRect().bottom <= box.getBoundingClientRect().bottom + 1 &&
      tr.getBoundingClientRect().top >= box.getBoundingClientRect().top - 1;
    return { index: tr?.dataset.index, current: tr?.classList.contains("current"), inside,
      count: box.querySelectorAll('tr.row[aria-selected="true"]').length };
  });
  await scrollTable(page, 0);
  await page.click('#find-table tr.row[data-index="1"] td.number');
  for (let i = 0; i < 30; ++i) {
    await page.keyboard.press("ArrowDown");
  }
  const walked = await chosenRow();
  check(walked.index === "31" && walked.current && walked.inside && walked.count === 1,
    "big answer: the arrow key walks down into rows drawn as they come into view", JSON.stringify(walked));
  await scrollTable(page, 1);
  await page.keyboard.press("ArrowUp");
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const fetched = await chosenRow();
  check(fetched.index === "30" && fetched.current && fetched.inside && fetched.count === 1,
    "big answer: a key brings the chosen row back from far out of view", JSON.stringify(fetched));
  await page.keyboard.down("Control");
  await page.keyboard.press("c");
  await page.keyboard.up("Control");
  await page.waitForFunction(() => document.getElementById("find-message").textContent === "1 Zeile kopiert.",
    { timeout: 5000 });
  const lines = (await engineAnswer(page, requestText, big)).split("\n");
  const copyLines = lines.filter((line) => line.startsWith("copy\t")).map((line) => line.slice(5));
  const heading = lines.find((line) => line.startsWith("copyheadings\t")).slice(13);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  check(copied === `${heading}\n${copyLines[30]}\n`, "big answer: Ctrl+C copies the row reached by the keys",
    JSON.stringify(copied));

  // A short answer after it is drawn whole again, without spacers.
  const short = { ...big, texts: { ...big.texts, rows: "3" } };
  await fillFinder(page, short, (change) => finderUpdate(page, change, 60000));
  const shortRows = nativeLegs(native(["find", ...requests.finderArguments(short)]));
  const spacers = await page.$$eval("#find-table tr.spacer", (rows) => rows.length);
  check(shortRows.length > 0 && JSON.stringify(await pageLegs(page)) === JSON.stringify(shortRows) && spacers === 0,
    "big answer: a short answer after it shows all its rows", `${spacers} spacers`);
}

// A section without a divider within the largest deviation stays, saying so.
async function checkEmptySection(page) {
  await fillFinder(page, formState({ u1: "12", u2: "3.3", rges: "10k", maxDeviation: "0.05" },
    { pairs: true, series: "6" }));
  const sections = await page.$$eval("#find-table tbody", (bodies) => bodies.map((body) => ({
    heading: body.querySelector("th").textContent, note: body.querySelector("td.note")?.textContent ?? "",
    rows: body.querySelectorAll("tr.row").length })));
  const two = sections.find((section) => section.heading === "2 Widerstände");
  check(two !== undefined && two.rows === 0 && two.note === "keiner innerhalb max. Abweichung" &&
    sections.some((section) => section.rows > 0),
  "an empty section says \"keiner innerhalb max. Abweichung\"", JSON.stringify(sections));
}

// The page switches its language (as its switch does: <html lang>, then the
// event "pagelanguage"): the finder's sections, notes, columns, chart and
// marked fields come again in the new language, every field keeps its value;
// and back to German.
async function checkFinderLanguageSwitch(page) {
  await fillFinder(page, formState({ u1: "12", u2: "3.3", rges: "10k", maxDeviation: "0.05" },
    { pairs: true, series: "6" }));
  const switchTo = (lang) => finderUpdate(page, () => page.evaluate((code) => {
    document.documentElement.lang = code;
    document.dispatchEvent(new CustomEvent("pagelanguage", { detail: { lang: code } }));
  }, lang));
  const shown = () => page.evaluate(() => ({
    headings: [...document.querySelectorAll("#find-table tbody th")].map((th) => th.textContent),
    notes: [...document.querySelectorAll("#find-table td.note")].map((td) => td.textContent),
    columns: [...document.querySelectorAll("#find-table thead th")].map((th) => th.textContent),
    chart: document.getElementById("find-chart").textContent,
    fields: ["u1", "u2", "rges", "max-deviation", "series"].map((name) => document.getElementById(`find-${name}`).value),
  }));
  await switchTo("en");
  const english = await shown();
  check(english.headings[0] === "2 resistors" && english.notes.includes("none within max. deviation") &&
    english.columns.includes("Rtotal") && english.chart.includes("U2 at U1 / V") &&
    JSON.stringify(english.fields) === JSON.stringify(["12", "3.3", "10k", "0.05", "6"]),
  "the finder shows its result in English after the page switches", JSON.stringify(english));
  await finderUpdate(page, () => setField(page, "#find-u2", "30")).catch(() => {});
  await page.waitForFunction(() => document.getElementById("find-u2").getAttribute("aria-invalid") === "true");
  const why = await page.$eval("#find-u2", (input) => input.title);
  check(why.startsWith("U2 must lie strictly between 0 and U1"), "a bad field is marked with its English reason", why);
  // Switched while the fields are bad: the greyed result and the reason both in German.
  await page.evaluate(() => {
    document.documentElement.lang = "de";
    document.dispatchEvent(new CustomEvent("pagelanguage", { detail: { lang: "de" } }));
  });
  await page.waitForFunction(() => document.querySelector("#find-table tbody th")?.textContent === "2 Widerstände" &&
    document.getElementById("find-u2").title.startsWith("U2 muss echt zwischen 0 und U1 liegen"), { timeout: 20000 });
  check(await page.$eval(".results", (results) => results.classList.contains("greyed")),
    "switched while a field is bad, the result stays greyed in the new language");
  await finderUpdate(page, () => setField(page, "#find-u2", "3.3"));
  const german = await shown();
  check(german.headings[0] === "2 Widerstände" && german.notes.includes("keiner innerhalb max. Abweichung") &&
    german.columns.includes("Rges"), "and in German once the field is fixed", JSON.stringify(german));
}

// A conflict is refused with the engine's reason on each field it names,
// as the command line refuses it.
async function checkConflict(page, requestText) {
  const state = formState({ u1: "12", u2: "3.3", rges: "10k", r1Fixed: "10k", r1Min: "1k" });
  await fillFinder(page, state, async (change) => {
    await change();
    await page.waitForFunction(() => document.querySelectorAll("#finder [aria-invalid=true]").length >= 2,
      { timeout: 10000 });
  });
  const marked = await page.$$eval("#finder [aria-invalid=true]", (inputs) =>
    inputs.map((input) => [input.dataset.field, input.title]));
  const faults = new Map((await engineAnswer(page, requestText, state)).split("\n")
    .filter((line) => line.startsWith("fault\t")).map((line) => line.split("\t").slice(1)));
  check(JSON.stringify(marked.map(([field]) => field).sort()) === JSON.stringify(["r1Fixed", "r1Min"]) &&
    marked.every(([field, reason]) => reason !== "" && reason === faults.get(field)),
  "a conflict marks both fields with the engine's reason", JSON.stringify(marked));
  const listed = await page.$$eval("#find-faults li", (items) => items.map((item) => item.textContent));
  check(listed.length === 2 && listed.every((item) => item.endsWith(marked[0][1])),
    "the list under the fields names the conflict for each field", listed.join("\n"));
  const refused = nativeRun(["find", ...requests.finderArguments(state)]);
  check(refused.status === 2 && /--r1\b/.test(refused.stderr) && /--r1-min/.test(refused.stderr),
    "the command line refuses the same conflict naming both options", refused.stderr);
}

// When no divider is left, the page says why instead of an empty table, with
// the counts the command line gives.
async function checkNothingFits(page, requestText, cliKnows) {
  const state = formState({ u1: "24", u2: "3", rges: "300k", window: "20", load: "100k", maxCurrent: "100u",
    maxOutputResistance: "10k", maxDeviation: "5" });
  await fillFinder(page, state);
  const shown = await page.evaluate(() => ({ state: document.getElementById("finder").dataset.state,
    text: document.getElementById("find-nothing").textContent,
    visible: !document.getElementById("find-nothing").hidden,
    tableHidden: document.querySelector(".results .table-scroll").hidden }));
  const answer = await engineAnswer(page, requestText, state);
  const reason = (/^message\t(.*)$/m.exec(answer) || [])[1];
  check(shown.state === "none" && shown.visible && shown.tableHidden && shown.text !== "" && shown.text === reason,
    "nothing fits: the engine's reason instead of the table", JSON.stringify(shown));
  const counts = removedCounts(shown.text);
  if (cliKnows) {
    const refused = nativeRun(["find", ...requests.finderArguments(state)]);
    check(refused.status === 1 && counts.length > 0 &&
      JSON.stringify(removedCounts(refused.stderr)) === JSON.stringify(counts),
    "nothing fits: the counts of the command line", `${refused.stderr}\npage: ${shown.text}`);
  } else {
    check(counts.length === 2, "nothing fits: a count for each limit", shown.text);
    console.log("note: this dravelin-cli lacks the new options; its nothing-fits counts were not compared");
  }
}

// A switch of the page's language shows the calculator's last report (of
// `args` to calc) in the new language and back, and leaves the fields as
// they are.
async function checkLanguageSwitch(page, args) {
  for (const lang of ["en", "de"]) {
    const fieldsBefore = await page.$$eval("#calculator input", (inputs) => inputs.map((i) => i.value + i.checked));
    const shown = await page.evaluate((code) => {
      document.documentElement.lang = code;
      document.dispatchEvent(new CustomEvent("pagelanguage", { detail: { lang: code } }));
      return document.getElementById("calc-report").value;
    }, lang);
    const expected = native(["--lang", lang, ...args]);
    const fieldsAfter = await page.$$eval("#calculator input", (inputs) => inputs.map((i) => i.value + i.checked));
    check(shown + (shown.endsWith("\n") ? "" : "\n") === expected &&
      JSON.stringify(fieldsAfter) === JSON.stringify(fieldsBefore),
    `calculator: the report of ${args.join(" ")} follows the page's language (${lang})`,
    `page:\n${shown}\nnative:\n${expected}`);
  }
}

// Without the switch "?test" (web/site/test_hooks.js) the page works as
// ever and shows none of the hooks the tests wait for.
async function checkHooksOff(browser, url) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: "networkidle0" });
  await page.waitForFunction(() => document.getElementById("calc-u1").value === "0");
  await page.focus("#calc-u1");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("calc-report").value !== "", { timeout: 20000 });
  const hooks = await page.evaluate(() => ({ ready: document.documentElement.dataset.ready ?? null,
    api: typeof globalThis.dravelin, finder: { ...document.getElementById("finder").dataset } }));
  check(hooks.ready === null && hooks.api === "undefined" && JSON.stringify(hooks.finder) === '{"mode":"divider"}',
    "without ?test the page calculates and shows no test hooks", JSON.stringify(hooks));
  await page.close();
}

// A headless Chromium whose language is `lang` ("de-DE"): navigator.languages
// follows --accept-lang.
function launchBrowser(lang) {
  const languages = `${lang},${lang.split("-")[0]}`;
  const launch = { executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    args: [`--lang=${lang}`, `--accept-lang=${languages}`] };
  if (process.getuid && process.getuid() === 0) {
    launch.args.push("--no-sandbox");
  }
  return puppeteer.launch(launch);
}

async function run(url, server) {
  // These checks read the German page, which a German browser gets.
  const browser = await launchBrowser("de-DE");
  await browser.defaultBrowserContext().overridePermissions(url, ["clipboard-read", "clipboard-sanitized-write"]);
  const page = await browser.newPage();
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") {
      problems.push(`console: ${message.text()}`);
    }
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("request", (request) => {
    if (!request.url().startsWith(url) && !request.url().startsWith("blob:") && !request.url().startsWith("data:")) {
      problems.push(`request to another host: ${request.url()}`);
    }
  });
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "dravelin-download-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

  await page.setViewport({ width: 1280, height: 900 });
  // "?test" turns on the hooks these checks wait for (web/site/test_hooks.js).
  await page.goto(url + "?test");
  await page.waitForSelector("html[data-ready] #finder[data-ready]", { timeout: 20000 });
  check(true, "the page loads and the engine starts");
  await checkGermanFirstPaint(browser, url, page, check);

  // Calculator: three requests, the text as `dravelin-cli calc` prints it.
  const calculations = [
    { series: "12", fields: { u1: "12", u2: "5", r1: "10000" }, pairs: [] },
    { series: "96", fields: { u1: "5", u2: "3.3", rges: "4.7e3" }, pairs: ["#calc-pair-r1", "#calc-pair-r2"] },
    { series: "3", fields: { u1: "0", u2: "0", r1: "0", r2: "0", rges: "0" }, pairs: [] },
  ];
  for (const c of calculations) {
    await page.select("#calc-series", c.series);
    for (const name of ["u1", "u2", "r1", "r2", "rges"]) {
      await setField(page, `#calc-${name}`, c.fields[name] || "0");
    }
    for (const box of ["#calc-pair-r1", "#calc-pair-r2"]) {
      const ticked = await page.$eval(box, (b) => b.checked);
      if (ticked !== c.pairs.includes(box)) {
        await page.click(box);
      }
    }
    await page.focus("#calc-u1");
    await page.keyboard.press("Enter");
    const shown = await page.$eval("#calc-report", (area) => area.value);
    const args = ["calc", `--series=${c.series}`, ...Object.entries(c.fields).map(([k, v]) => `--${k}=${v}`),
      ...c.pairs.map((box) => box.replace("#calc-pair-", "--pair-"))];
    // calc ends its output with a line end where the text has none.
    const expected = native(["--lang", "de", ...args]);
    check(shown + (shown.endsWith("\n") ? "" : "\n") === expected, `calculator: ${args.join(" ")}`, `page:\n${shown}\nnative:\n${expected}`);
    await checkLanguageSwitch(page, args);
  }

  // A field that is no number is refused and gets its old value back.
  await setField(page, "#calc-r2", "4,7k");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#refusal[open]");
  const refusal = await page.$eval("#refusal-text", (p) => p.textContent.trim());
  check(refusal.endsWith("Geben Sie bitte eine Zahl ein."), "a bad field is refused with the dialog's message");
  await closeRefusal(page);
  const r2 = await page.$eval("#calc-r2", (input) => [input.value, document.activeElement === input]);
  check(r2[0] === "0" && r2[1], "the refused field has its old value back and the focus", JSON.stringify(r2));

  // "Alternativen suchen" hands U1, U2, Rges, the series and the pair boxes to the finder.
  await page.select("#calc-series", "48");
  await setField(page, "#calc-u1", "1.2e1");
  await setField(page, "#calc-u2", " 5 ");
  await setField(page, "#calc-rges", "0.0000001");
  await page.click("#calc-find");
  const handed = await page.evaluate(() => ["u1", "u2", "rges", "series"]
    .map((name) => document.getElementById(`find-${name}`).value)
    .concat(String(document.getElementById("find-pairs").checked)));
  check(JSON.stringify(handed) === JSON.stringify(["12", "5", "0.0000001", "48", "false"]),
    "\"Alternativen suchen\" hands the fields to the finder", JSON.stringify(handed));
  check(await page.$eval("#calc-u1", (input) => input.value) === "1.2e1",
    "handing over leaves the calculator's fields as typed");

  // Tab goes through the fields in order.
  await page.focus("#calc-u1");
  await page.keyboard.press("Tab");
  check(await page.evaluate(() => document.activeElement.id) === "calc-u2", "Tab goes from U1 to U2");

  // Finder: two requests with the rows of `dravelin-cli find`, and an update after typing.
  const searches = [
    { fields: { u1: "12", u2: "3.3", rges: "10k", window: "10", tolerance: "1", rows: "5" }, series: "24", pairs: false,
      args: ["--series=24", "--u1=12", "--u2=3.3", "--rges=10k", "--window=10", "--tolerance=1", "--top=5"] },
    { fields: { u1: "5", u2: "1.8", rges: "47k", window: "5", tolerance: "", rows: "3" }, series: "12", pairs: true,
      args: ["--series=12", "--u1=5", "--u2=1.8", "--rges=47k", "--window=5", "--top=3", "--pairs"] },
  ];
  for (const s of searches) {
    await finderUpdate(page, async () => {
      await page.select("#find-series", s.series);
      const ticked = await page.$eval("#find-pairs", (b) => b.checked);
      if (ticked !== s.pairs) {
        await page.click("#find-pairs");
      }
      for (const [name, value] of Object.entries(s.fields)) {
        await setField(page, `#find-${name}`, value);
      }
    });
    const expected = nativeLegs(native(["find", ...s.args]));
    const shown = await pageLegs(page);
    check(expected.length > 0 && JSON.stringify(shown) === JSON.stringify(expected),
      `finder rows: find ${s.args.join(" ")}`, `page: ${JSON.stringify(shown)}\nnative: ${JSON.stringify(expected)}`);
  }
  const sections = await page.$$eval("#find-table tbody th", (ths) => ths.map((th) => th.textContent));
  check(sections.join(",") === "2 Widerstände,3 Widerstände,4 Widerstände", "the finder shows its sections",
    sections.join(","));
  const bars = await page.$$eval("#find-chart rect.bar", (rects) => rects.length);
  const rows = await page.$$eval("#find-table tr.row", (trs) => trs.length);
  check(bars === rows && rows > 0, "the chart has a bar per row", `${bars} bars, ${rows} rows`);

  // Typing updates the rows without a button.
  await finderUpdate(page, async () => {
    await page.focus("#find-rges");
    await page.keyboard.press("End");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("0"); // 47k becomes 470
  });
  const typed = ["--series=12", "--u1=5", "--u2=1.8", "--rges=470", "--window=5", "--top=3", "--pairs"];
  check(JSON.stringify(await pageLegs(page)) === JSON.stringify(nativeLegs(native(["find", ...typed]))),
    "the finder updates after typing");

  // The CSV download is the --csv text.
  const csv = await download(page, downloads);
  check(csv === native(["find", ...typed, "--csv"]), "the CSV download equals find --csv");

  // A bad finder field is marked and says why.
  await finderUpdate(page, async () => setField(page, "#find-u2", "30")).catch(() => {});
  await page.waitForFunction(() => document.getElementById("find-u2").getAttribute("aria-invalid") === "true",
    { timeout: 10000 });
  const why = await page.$eval("#find-u2", (input) => input.title);
  check(why.startsWith("U2 muss echt zwischen 0 und U1 liegen"), "a bad finder field is marked with its reason", why);
  await finderUpdate(page, async () => setField(page, "#find-u2", "1.8"));

  // The engineer's ways of asking, each against the command line.
  const { finderRequestText: requestFor } = await import(path.join(root, "web/site/finder_form.js"));
  const { parseFinderView } = await import(path.join(root, "web/site/finder_view.js"));
  const view = parseFinderView(await page.evaluate(() => globalThis.dravelin.api.finderViewTexts()));
  const finderRequestText = (state) => requestFor(view, state);
  const cliKnows = native(["find", "--help"]).includes("--vout");
  if (!cliKnows) {
    console.log("note: this dravelin-cli lacks the new find options; rows compared with the engine's report");
  }
  await checkModeSwitch(page);
  const engineer = await checkEngineerSearches(page, finderRequestText, cliKnows);
  await checkShowAll(page, finderRequestText);
  fs.mkdirSync(shots, { recursive: true });
  await checkSorting(page, shots, { check, fillFinder, finderUpdate, formState, native, nativeLegs, pageLegs, requests,
    cliKnows });
  await checkBigAnswer(page, finderRequestText);
  await checkEmptySection(page);
  await checkConflict(page, finderRequestText);
  await checkFinderLanguageSwitch(page);
  fs.mkdirSync(shots, { recursive: true });
  await checkNothingFits(page, finderRequestText, cliKnows);
  await shootBothWidths(page, shots, "alternativen-nichts");
  await page.setViewport({ width: 1280, height: 900 });

  // The regulator's CSV download is `find --csv`; its screenshots.
  await fillFinder(page, engineer[0].state);
  const regulatorCsv = await download(page, downloads);
  const expectedCsv = cliKnows ? native(["find", ...requests.finderArguments(engineer[0].state), "--csv"])
    : (await engineAnswer(page, finderRequestText, engineer[0].state)).split("\ncsv\n")[1];
  check(regulatorCsv === expectedCsv, "the regulator's CSV download equals find --csv");
  await checkCopy(page, finderRequestText, engineer[0].state);
  await shootBothWidths(page, shots, "alternativen-regler");
  await page.setViewport({ width: 1280, height: 900 });
  await checkLayout(page, shots, check, { fillFinder: (state) => fillFinder(page, state), formState,
    finderUpdate: (change) => finderUpdate(page, change) });
  await page.setViewport({ width: 1280, height: 900 });

  // The design sheet and parts list of the first row.
  const sheetState = formState({ u1: "12", u2: "3.3", rges: "10k" }, { pairs: true });
  await fillFinder(page, sheetState);
  await checkSheetOfRow(page, shots, check, { name: "entwurfsblatt", rowIndex: 0, downloads,
    fileName: "stueckliste.csv", title: "Entwurfsblatt: 2 Widerstände, Nr. 1",
    bom: native(["find", ...requests.finderArguments(sheetState), "--bom", "1"]) });
  await page.setViewport({ width: 1280, height: 900 });

  // The screenshots show a design and a search with the tolerance chart.
  await page.select("#calc-series", "12");
  for (const [name, value] of [["u1", "12"], ["u2", "5"], ["r1", "0"], ["r2", "0"], ["rges", "10000"]]) {
    await setField(page, `#calc-${name}`, value);
  }
  if (!(await page.$eval("#calc-pair-r1", (box) => box.checked))) {
    await page.click("#calc-pair-r1");
  }
  await page.keyboard.press("Enter");
  await fillFinder(page, formState({ u1: "12", u2: "3.3", rges: "10k", rows: "3", maxDeviation: "1" }, { pairs: true }));
  await page.$eval("#find-bounds", (details) => { details.open = false; });
  fs.mkdirSync(shots, { recursive: true });
  for (const width of [1280, 375]) {
    await page.setViewport({ width, height: width === 375 ? 812 : 900 });
    await new Promise((resolve) => setTimeout(resolve, 300));
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    check(overflow <= 0, `at ${width} px the page needs no sideways scrolling`, `${overflow} px too wide`);
    for (const part of ["rechner", "alternativen"]) {
      const section = await page.$(`#${part}`);
      await section.screenshot({ path: path.join(shots, `${part}-${width}.png`) });
    }
  }

  // Hostile input in a page of its own: value files, NUL and lone surrogates, a very long entry.
  await checkUserInput(browser, url, shots, check);
  await checkHooksOff(browser, url);
  const english = await launchBrowser("en-US");
  try {
    await checkLanguages(english, url, shots, check);
    // The sheet of a row with a pair, in English: the best of three parts,
    // after the five rows of two.
    const englishPage = await english.newPage();
    const englishSession = await englishPage.createCDPSession();
    await englishSession.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await englishPage.setViewport({ width: 1280, height: 900 });
    await englishPage.goto(url + "?test&lang=en");
    await englishPage.waitForSelector("html[data-ready] #finder[data-ready]", { timeout: 20000 });
    await fillFinder(englishPage, sheetState);
    await checkSheetOfRow(englishPage, shots, check, { name: "design-sheet", rowIndex: 5, downloads,
      fileName: "parts-list.csv", title: "Design sheet: 3 resistors, no. 1",
      bom: native(["find", ...requests.finderArguments(sheetState), "--bom", "3:1"]) });
    await englishPage.close();
    await checkLoadFailure(english, url, check);
  } finally {
    await english.close();
  }
  const linked = await checkLink(browser, url, shots, check);

  // Offline: once loaded, the page comes back with the server gone.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  await page.reload();
  await page.waitForSelector("html[data-ready] #finder[data-ready]", { timeout: 20000 });
  await page.select("#calc-series", "12");
  await setField(page, "#calc-u1", "12");
  await setField(page, "#calc-u2", "5");
  await setField(page, "#calc-r1", "10000");
  await setField(page, "#calc-r2", "0");
  await page.keyboard.press("Enter");
  const offline = await page.$eval("#calc-report", (area) => area.value);
  check(offline.startsWith("Lösung"), "the page works offline once loaded", offline);
  // The language's address is answered from the same kept files.
  await page.goto(url + "?test&lang=en");
  await page.waitForSelector("html[data-ready] #finder[data-ready]", { timeout: 20000 });
  const offlineEnglish = await page.evaluate(() => [document.documentElement.lang,
    document.getElementById("calc-calculate").textContent, document.querySelector("#help-text h3").textContent]);
  check(JSON.stringify(offlineEnglish) === JSON.stringify(["en", "Calculate", "Calculator"]),
    "?lang=en works offline once loaded, its help too", JSON.stringify(offlineEnglish));
  await checkLinkOffline(browser, linked, check);

  check(problems.length === 0, "no console errors and no request to another host", problems.join("\n"));
  await browser.close();
  fs.rmSync(downloads, { recursive: true });
}

serve(site, 0, (server, url) => {
  run(url, server)
    .catch((error) => {
      console.log(`FAIL ${error.stack}`);
      failures += 1;
    })
    .finally(() => {
      server.close();
      console.log(failures === 0 ? "all browser checks passed" : `${failures} browser checks failed`);
      process.exit(failures === 0 ? 0 : 1);
    });
});
