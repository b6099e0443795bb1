// SPDX-License-Identifier: GPL-3.0-or-later
// The page's form (index.html as built from web/site/index.html.in, with
// the engine's German texts written in) against the engine's one field
// table, as the engine built as WebAssembly gives it to the page
// (dravelin_finder_view_texts, web/bridge/finder_view_texts.h): every
// data-field is a field of the table, every text field of the table has
// exactly one element with the table's label, unit, placeholder, first text
// and mode, and the choices offer the table's values. A field added to the
// table and not to the page, or renamed in one of them, fails here.
//   DRAVELIN_SITE=<site folder> node --test form_contract_test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { parseFinderView } from "../../web/site/finder_view.js";

const site = path.resolve(process.env.DRAVELIN_SITE ?? "build/wasm/site");
// The engine as the page starts it: compiled once, then handed to the site's module.
const { loadEngine } = await import(pathToFileURL(path.join(site, "engine_api.js")).href);
const api = await loadEngine(await WebAssembly.compile(readFileSync(path.join(site, "dravelin_engine.wasm"))));
const html = readFileSync(path.join(site, "index.html"), "utf8");

const lines = api.finderViewTexts().split("\n").filter((line) => line !== "")
  .map((line) => line.split("\t"));
const FIELD_CELLS = ["kind", "name", "type", "mode", "group", "label", "spoken", "unit", "placeholder", "initial", "tip"];
const fields = lines.filter((cells) => cells[0] === "field")
  .map((cells) => Object.fromEntries(FIELD_CELLS.map((key, i) => [key, cells[i]])));
const ofKind = (kind) => lines.filter((cells) => cells[0] === kind);

// The HTML's attribute `name` in `tag`, or "" without it.
function attribute(tag, name) {
  return tag.match(new RegExp(`\\s${name}="([^"]*)"`))?.[1] ?? "";
}

// Each element with a data-field: the name, its tag and the line it stands in.
const elements = [...html.matchAll(/^.*data-field="([^"]*)".*$/gm)]
  .map((match) => ({ name: match[1], line: match[0], tag: match[0].match(/<[a-z]+ [^>]*data-field="[^"]*"[^>]*>/)[0] }));

test("every data-field of the page is a field of the engine's table", () => {
  const names = new Set(fields.map((field) => field.name));
  for (const element of elements) {
    assert.ok(names.has(element.name), `${element.name} is not in the engine's table`);
  }
});

for (const field of fields.filter((f) => f.type === "text")) {
  test(`text field ${field.name}: one element with the table's words`, () => {
    const found = elements.filter((element) => element.name === field.name);
    assert.equal(found.length, 1, `elements with data-field="${field.name}"`);
    const { line, tag } = found[0];
    const id = attribute(tag, "id");
    const label = line.match(new RegExp(`<label for="${id}"[^>]*>([^<]*)</label>`))?.[1];
    assert.equal(label, field.label, "label");
    assert.equal(line.match(/<span class="unit">([^<]*)<\/span>/)?.[1], field.unit, "unit");
    assert.equal(attribute(tag, "placeholder"), field.placeholder, "placeholder");
    assert.equal(attribute(tag, "value"), field.initial, "first text");
    const classes = line.match(/<div class="field([^"]*)">/)?.[1] ?? "";
    const mode = classes.includes("divider-only") ? "divider" : classes.includes("regulator-only") ? "regulator" : "both";
    assert.equal(mode, field.mode, "mode");
  });
}

test("the group Vorgaben holds the table's constraints and nothing else", () => {
  const bounds = html.match(/<details class="bounds"[\s\S]*?<\/details>/)[0];
  const inBounds = new Set([...bounds.matchAll(/data-field="([^"]*)"/g)].map((match) => match[1]));
  const constraints = new Set(fields.filter((field) => field.group === "constraints").map((field) => field.name));
  assert.deepEqual(inBounds, constraints);
  const heading = ofKind("text").find((cells) => cells[1] === "constraintsHeading")[2];
  assert.match(bounds, new RegExp(`<summary[^>]*>${heading}</summary>`));
});

test("the check boxes carry the table's label and tooltip", () => {
  for (const field of fields.filter((f) => f.type === "check")) {
    const found = elements.filter((element) => element.name === field.name);
    assert.equal(found.length, 1, field.name);
    assert.equal(found[0].line.match(/> (?:<span[^>]*>)?([^<]*)(?:<\/span>)?<\/label>/)?.[1], field.label,
      `${field.name} label`);
    assert.equal(attribute(found[0].line.match(/<label [^>]*>/)[0], "title"), field.tip, `${field.name} tooltip`);
  }
});

test("the choices offer the table's values with its words, the first chosen at first", () => {
  const options = (name) => {
    const select = html.match(new RegExp(`<select[^>]*data-field="${name}"[^>]*>([\\s\\S]*?)</select>`))[1];
    return [...select.matchAll(/<option value="([^"]*)"( selected)?[^>]*>([^<]*)<\/option>/g)]
      .map((match) => [match[1], match[3], match[2] !== undefined]);
  };
  const initial = (name) => fields.find((field) => field.name === name).initial;
  assert.deepEqual(options("series"), ofKind("series").map(([, size, text]) => [size, text, size === initial("series")]));
  assert.deepEqual(options("reference"),
    ofKind("reference").map(([, value, text]) => [value, text, value === initial("reference")]));
  const radios = [...html.matchAll(
    /<label title="([^"]*)"[^>]*><input type="radio" name="mode"[^>]* value="([^"]*)"[^>]*> (?:<span[^>]*>)?([^<]*)(?:<\/span>)?<\/label>/g)]
    .map((match) => [match[2], match[3], match[1]]);
  assert.deepEqual(radios, ofKind("mode").map(([, value, label, tip]) => [value, label, tip]));
});

// In each language of the page: the same fields, each word in it.
for (const lang of ["de", "en"]) test(`the page's reading of the view (${lang}) finds every field and each word, timer and height it uses`, () => {
  const view = parseFinderView(api.finderViewTexts(lang));
  assert.deepEqual(view.fields.map((field) => [field.name, field.kind, field.mode, field.group]),
    fields.map((field) => [field.name, field.type, field.mode, field.group]));
  for (const side of ["bottom", "top"]) {
    const { pinLabel, pinTooltip } = view.references.get(side);
    assert.ok(pinLabel.length > 0 && pinTooltip.length > 0, `the pin current with the reference at the ${side}`);
  }
  for (const key of ["fixMarkedFields", "searching", "cannotSearch", "nothingFound", "numberHeading", "numberTitle",
    "csvFileName", "chartRowAxis", "chartEmpty", "chartName", "detailsAction", "detailsName"]) {
    assert.ok(view.texts[key]?.length > 0, `text ${key}`);
  }
  for (const slot of ["{number}", "{section}"]) {
    assert.ok(view.texts.detailsName.includes(slot), `the details button's name has ${slot} for the page to fill`);
  }
  for (const key of ["copiedRows", "ownValuesChoice"]) {
    assert.ok(view.counted[key]?.more.includes("{n}"), `counted text ${key}`);
  }
  assert.ok(view.timers.typingPause > 0 && view.timers.busyAfter > 0, "timers");
  assert.ok(view.chartLine.min > 0 && view.chartLine.max >= view.chartLine.min, "chart line heights");
});
