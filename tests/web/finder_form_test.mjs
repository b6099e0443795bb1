// SPDX-License-Identifier: GPL-3.0-or-later
// The finder form's rules without a page (node --test).
import assert from "node:assert/strict";
import { test } from "node:test";
import { BOUND_FIELDS, FINDER_TEXT_FIELDS, fieldInMode, finderRequestText, pinCurrentName }
  from "../../web/site/finder_form.js";

// The request text as a map, and the order of its names.
function readRequest(text) {
  const lines = text.split("\n").map((line) => line.split("\t"));
  for (const line of lines) {
    assert.equal(line.length, 2, `one tab a line: ${JSON.stringify(line)}`);
  }
  return { names: lines.map(([name]) => name), values: lines };
}

function every(texts) {
  return Object.fromEntries(FINDER_TEXT_FIELDS.map((name) => [name, `<${name}>`]).concat(Object.entries(texts)));
}

const MODE_TABLE = [
  // field, shown in divider mode, shown in regulator mode
  ["u1", true, false], ["u2", true, false], ["load", true, false],
  ["vout", false, true], ["vref", false, true], ["reference", false, true], ["pinCurrent", false, true],
  ["vrefTolerance", false, true],
  ["rges", true, true], ["window", true, true], ["tolerance", true, true], ["maxDeviation", true, true],
  ["rows", true, true], ["series", true, true], ["pairs", true, true], ["showAll", true, true],
  ...BOUND_FIELDS.map((name) => [name, true, true]),
];

test("each field belongs to its mode", () => {
  for (const [name, divider, regulator] of MODE_TABLE) {
    assert.equal(fieldInMode(name, "divider"), divider, `${name} in divider mode`);
    assert.equal(fieldInMode(name, "regulator"), regulator, `${name} in regulator mode`);
  }
});

test("the pin current is named after the side of the reference", () => {
  for (const [reference, name] of [["bottom", "Ifb"], ["top", "Iadj"], ["", "Ifb"]]) {
    assert.equal(pinCurrentName(reference), name);
  }
});

test("the request sends the fields of its mode and no others", () => {
  for (const mode of ["divider", "regulator"]) {
    const { names, values } = readRequest(finderRequestText({ texts: every({}), mode, reference: "top",
      series: "24", pairs: false, showAll: false, ownValues: [] }));
    assert.equal(values[0].join("\t"), `mode\t${mode}`);
    for (const name of FINDER_TEXT_FIELDS) {
      assert.equal(names.includes(name), fieldInMode(name, mode), `${name} sent in ${mode} mode`);
    }
    assert.equal(names.includes("reference"), mode === "regulator");
    for (const [name, value] of values) {
      if (FINDER_TEXT_FIELDS.includes(name)) {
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
    const text = finderRequestText({ texts: {}, ...state }).split("\n");
    for (const line of lines) {
      assert.ok(text.includes(line), `${line} in ${JSON.stringify(state)}`);
    }
    assert.deepEqual(text.filter((line) => line.startsWith("value\t")).map((line) => line.slice(6)), values);
  }
});

test("a tab or line end typed in a field cannot start another line", () => {
  const text = finderRequestText({ texts: { u1: "1\t2", u2: "3\nseries\t3", rges: "4\r\n5" }, mode: "divider",
    series: "24", pairs: false, showAll: false, ownValues: [] });
  const { values } = readRequest(text);
  const get = (name) => values.filter(([n]) => n === name).map(([, v]) => v);
  assert.deepEqual(get("u1"), ["1 2"]);
  assert.deepEqual(get("u2"), ["3 series 3"]);
  assert.deepEqual(get("rges"), ["4  5"]);
  assert.deepEqual(get("series"), ["24"]);
});
