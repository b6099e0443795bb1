// SPDX-License-Identifier: GPL-3.0-or-later
// The request text the page builds from the engine's field table (node --test).
import assert from "node:assert/strict";
import { test } from "node:test";
import { finderRequestText } from "../../web/site/finder_form.js";
import { fieldInMode, parseFinderView } from "../../web/site/finder_view.js";
import { SAMPLE_VIEW } from "./finder_view_sample.mjs";

const view = parseFinderView(SAMPLE_VIEW);
const TEXT_FIELDS = view.fields.filter((field) => field.kind === "text").map((field) => field.name);

// The request text as a map, and the order of its names.
function readRequest(text) {
  const lines = text.split("\n").map((line) => line.split("\t"));
  for (const line of lines) {
    assert.equal(line.length, 2, `one tab a line: ${JSON.stringify(line)}`);
  }
  return { names: lines.map(([name]) => name), values: lines };
}

function every(texts) {
  return Object.fromEntries(TEXT_FIELDS.map((name) => [name, `<${name}>`]).concat(Object.entries(texts)));
}

// A search sends the fields of its mode; the state the page keeps, every field.
test("the request sends the fields of its mode and no others, the kept state every field", () => {
  for (const [mode, everyField] of [["divider", false], ["regulator", false], ["divider", true], ["regulator", true]]) {
    const { names, values } = readRequest(finderRequestText(view, { texts: every({}), mode, reference: "top",
      series: "24", pairs: false, showAll: false, ownValues: [] }, { everyField }));
    assert.equal(values[0].join("\t"), `mode\t${mode}`);
    assert.equal(names.filter((name) => name === "mode").length, 1, "one mode line");
    for (const name of TEXT_FIELDS) {
      assert.equal(names.includes(name), everyField || fieldInMode(view, name, mode), `${name} sent in ${mode} mode`);
    }
    assert.equal(names.includes("reference"), everyField || mode === "regulator");
    for (const [name, value] of values) {
      if (TEXT_FIELDS.includes(name)) {
        assert.equal(value, `<${name}>`, `${name} carries its own text`);
      }
    }
  }
});

test("choices and own values become their lines", () => {
  const cases = [
    { state: { mode: "regulator", reference: "top", series: "96", pairs: true, showAll: true, ownValues: [1, 2] },
      lines: ["reference\ttop", "series\t96", "pairs\t1", "showAll\t1"], values: [] },
    { state: { mode: "regulator", reference: "bottom", series: "0", pairs: false, showAll: false,
      ownValues: [1000, 4700.5, 2.2e6] },
      lines: ["reference\tbottom", "series\t0", "pairs\t0", "showAll\t0"], values: ["1000", "4700.5", "2200000"] },
    { state: { mode: "divider", reference: "top", series: "12", pairs: false, showAll: true, ownValues: [5] },
      lines: ["series\t12", "pairs\t0", "showAll\t1"], values: [] },
  ];
  for (const { state, lines, values } of cases) {
    const text = finderRequestText(view, { texts: {}, ...state }).split("\n");
    for (const line of lines) {
      assert.ok(text.includes(line), `${line} in ${JSON.stringify(state)}`);
    }
    assert.deepEqual(text.filter((line) => line.startsWith("value\t")).map((line) => line.slice(6)), values);
  }
});

test("a tab or line end typed in a field cannot start another line", () => {
  const text = finderRequestText(view, { texts: { u1: "1\t2", load: "3\nseries\t3", rows: "4\r\n5" },
    mode: "divider", series: "24", pairs: false, showAll: false, ownValues: [] });
  const { values } = readRequest(text);
  const get = (name) => values.filter(([n]) => n === name).map(([, v]) => v);
  assert.deepEqual(get("u1"), ["1 2"]);
  assert.deepEqual(get("load"), ["3 series 3"]);
  assert.deepEqual(get("rows"), ["4  5"]);
  assert.deepEqual(get("series"), ["24"]);
});

test("the order asked for follows the fields, none without one", () => {
  const base = { texts: {}, mode: "divider", reference: "bottom", series: "24", pairs: false, showAll: false,
    ownValues: [] };
  const cases = [
    { sort: null, lines: [] },
    { sort: { key: "rout", direction: "asc" }, lines: ["sort\trout", "sortdirection\tasc"] },
    { sort: { key: "current", direction: "desc" }, lines: ["sort\tcurrent", "sortdirection\tdesc"] },
  ];
  for (const { sort, lines } of cases) {
    const text = finderRequestText(view, { ...base, sort }).split("\n");
    assert.deepEqual(text.filter((line) => line.startsWith("sort")), lines);
    if (lines.length > 0) {
      assert.deepEqual(text.slice(-2), lines, "after every field");
    }
  }
});
