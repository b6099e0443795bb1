// SPDX-License-Identifier: GPL-3.0-or-later
// The page reads the engine's design sheet (web/bridge/design_sheet_answer.h)
// as its print view draws it: the parts, the figures, the notes, the row's
// chart and the parts list's CSV, each in its place, with the engine built as
// WebAssembly.
//   DRAVELIN_SITE=<site folder> node --test sheet_parse_test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { finderRequestText } from "../../web/site/finder_form.js";
import { parseSheet } from "../../web/site/finder_sheet.js";
import { parseFinderView } from "../../web/site/finder_view.js";

const site = path.resolve(process.env.DRAVELIN_SITE ?? "build/wasm/site");
const { loadEngine } = await import(pathToFileURL(path.join(site, "engine_api.js")).href);
const api = await loadEngine(await WebAssembly.compile(readFileSync(path.join(site, "dravelin_engine.wasm"))));
const view = parseFinderView(api.finderViewTexts());

function request(texts, pairs) {
  return finderRequestText(view, { texts: { u1: "12", u2: "3.3", rges: "10k", window: "10", rows: "5", ...texts },
    mode: "divider", reference: "bottom", series: "24", pairs, showAll: false, ownValues: [] });
}

const CASES = [
  // name, field texts, pairs, section, number, language, title, designators, notes
  ["first row, German, with tolerance", { tolerance: "1" }, false, 2, 1, "de",
    "Entwurfsblatt: 2 Widerstände, Nr. 1", ["R1", "R2"], 1],
  ["a pair, English, no tolerance", { tolerance: "" }, true, 3, 1, "en",
    "Design sheet: 3 resistors, no. 1", ["R1", "R2a", "R2b"], 2],
];

for (const [name, texts, pairs, parts, number, lang, title, designators, notes] of CASES) {
  test(`the sheet reads into its parts: ${name}`, () => {
    const text = api.designSheet(request(texts, pairs), parts, number, lang);
    const sheet = parseSheet(text);
    assert.equal(sheet.title, title);
    assert.deepEqual(sheet.parts.map((part) => part[0]), designators);
    assert.equal(sheet.partColumns.length, sheet.parts[0].length);
    assert.equal(sheet.notes.length, notes);
    assert.ok(sheet.figures.length > 0 && sheet.figures.every((f) => f.label !== "" && f.value !== ""));
    // The chart of the row alone: its section's heading and its bar, numbered as the row.
    assert.deepEqual(sheet.chart.lines.map((line) => line.bar ?? "heading"), ["heading", 0]);
    assert.equal(sheet.chart.bars[0].number, number);
    assert.equal(sheet.csv, text.slice(text.indexOf("\ncsv\n") + 5));
    assert.deepEqual(sheet.csv.trim().split("\n").slice(1).map((line) => line.split(",")[0]), designators);
    assert.equal(sheet.fileName, lang === "en" ? "parts-list.csv" : "stueckliste.csv");
  });
}

test("a row the result does not list gives no sheet", () => {
  assert.equal(api.designSheet(request({ tolerance: "1" }, false), 2, 6, "de"), "");
  assert.equal(api.designSheet(request({ tolerance: "1" }, false), 3, 1, "de"), "");
});
