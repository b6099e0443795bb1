// SPDX-License-Identifier: GPL-3.0-or-later
// The page's reading of the engine's answer (web/bridge/finder_answer.h)
// without a page (node --test): rows numbered within their sections as the
// chart numbers its bars, the marks, notes and message, the copy text, and
// the engine's chart model (axis, band, ticks, headings and bars) as chart.js
// draws it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { parseAnswer, tabSeparatedRows } from "../../web/site/finder_answer.js";

const row = (parts, low, nominal, high, cells) => ["row", parts, low, nominal, high, ...cells].join("\t");

const ANSWER = [
  "fault\tr1Min\tR1 min liegt über R1 max.",
  "status\tfound",
  "chart\t5\t0.01",
  "chartaxis\t4.7\t5.2\tVout / V",
  "chartband\t4.95\t5.05",
  "charttick\t4.8\t4.8",
  "charttick\t5\t5.0",
  "charttick\t5.2\t5.2",
  "chartheading\t2 Widerstände (keiner innerhalb max. Abweichung)",
  "chartheading\t3 Widerstände",
  "chartbar\t4.9\t5\t5.1\t1",
  "chartbar\t4.8\t4.95\t5.05\t2",
  "chartheading\t4 Widerstände",
  "chartbar\t4.99\t5.001\t5.02\t1",
  "column\tR1\tR1 aus einem oder zwei Teilen\t0\tr1\tasc\tparts\t",
  "column\tVout\tAusgangsspannung\t1\tvoltage\tdesc\toutput\t",
  "column\tI\tStrom\t1\tcurrent\tasc\tdetails\t6",
  "sorted\tvoltage\tasc",
  "copyheadings\tTeile\tR1 (Ohm)\tVout (V)",
  "section\t2\t2 Widerstände",
  "note\tkeiner innerhalb max. Abweichung",
  "section\t3\t3 Widerstände",
  row(3, 4.9, 5, 5.1, ["120 Ohm", "5.0 V", "1 mA"]),
  "copy\t3\t120\t5",
  row(3, 4.8, 4.95, 5.05, ["130 Ohm", "4.95 V", "1 mA"]),
  "copy\t3\t130\t4.95",
  "mark",
  "section\t4\t4 Widerstände",
  "note\t1 Teiler mit mehr Teilen, aber nicht genauer, ausgelassen.",
  row(4, 4.99, 5.001, 5.02, ["120 Ohm in Reihe zu 1 Ohm", "5.001 V", "1 mA"]),
  "copy\t4\t121\t5.001",
  "csv",
  "parts,rank\n3,1\n",
].join("\n");

test("rows are numbered within their sections, marks and notes kept", () => {
  const answer = parseAnswer(ANSWER);
  assert.equal(answer.status, "found");
  assert.deepEqual([...answer.faults], [["r1Min", "R1 min liegt über R1 max."]]);
  assert.equal(answer.wanted, 5);
  assert.equal(answer.maxDeviation, 0.01);
  assert.deepEqual(answer.columns.map((c) => [c.heading, c.number, c.place, c.fold]),
    [["R1", false, "parts", null], ["Vout", true, "output", null], ["I", true, "details", 6]]);
  // Each column's sort key and the direction a click on it gives; the order shown.
  assert.deepEqual(answer.columns.map((c) => [c.key, c.next]), [["r1", "asc"], ["voltage", "desc"], ["current", "asc"]]);
  assert.deepEqual(answer.sort, { key: "voltage", direction: "asc" });
  assert.equal(parseAnswer("status\tfound").sort, null);
  assert.deepEqual(answer.sections.map((s) => [s.parts, s.note, s.rows.length]), [
    [2, "keiner innerhalb max. Abweichung", 0], [3, "", 2],
    [4, "1 Teiler mit mehr Teilen, aber nicht genauer, ausgelassen.", 1]]);
  assert.deepEqual(answer.rows.map((r) => [r.index, r.number, r.marked, r.parts]),
    [[0, 1, false, 3], [1, 2, true, 3], [2, 1, false, 4]]);
  assert.deepEqual(answer.rows[1].bar, { low: 4.8, nominal: 4.95, high: 5.05 });
  assert.deepEqual(answer.rows[2].cells, ["120 Ohm in Reihe zu 1 Ohm", "5.001 V", "1 mA"]);
  assert.equal(answer.csv, "parts,rank\n3,1\n");
});

test("the chart is the engine's model: axis, band, ticks with their texts, lines top to bottom", () => {
  const { chart, rows } = parseAnswer(ANSWER);
  assert.deepEqual([chart.axisLow, chart.axisHigh, chart.axisTitle], [4.7, 5.2, "Vout / V"]);
  assert.deepEqual(chart.band, { low: 4.95, high: 5.05 });
  assert.deepEqual(chart.ticks, [4.8, 5, 5.2]);
  assert.deepEqual(chart.tickTexts, ["4.8", "5.0", "5.2"]);
  assert.deepEqual(chart.lines, [{ heading: "2 Widerstände (keiner innerhalb max. Abweichung)" },
    { heading: "3 Widerstände" }, { bar: 0 }, { bar: 1 }, { heading: "4 Widerstände" }, { bar: 2 }]);
  assert.deepEqual(chart.bars.map((bar) => bar.number), rows.map((r) => r.number), "numbered as the table");
  assert.deepEqual(chart.bars.map(({ low, nominal, high }) => ({ low, nominal, high })), rows.map((r) => r.bar),
    "a bar per row, in the rows' order");
});

test("without a band the chart has none", () => {
  const { chart } = parseAnswer("status\tfound\nchart\t3\t\nchartaxis\t2\t4\tU2 bei U1 / V\n" +
    "charttick\t3\t3\nchartheading\t2 Widerstände\nchartbar\t3\t3\t3\t1");
  assert.equal(chart.band, null);
  assert.deepEqual(chart.bars, [{ low: 3, nominal: 3, high: 3, number: 1 }]);
});

test("nothing found: the message, no rows", () => {
  const answer = parseAnswer("status\tnone\nmessage\tStrom höchstens 1 µA schließt 7 von 7 Teilern aus.\nchart\t3\t");
  assert.equal(answer.status, "none");
  assert.equal(answer.message, "Strom höchstens 1 µA schließt 7 von 7 Teilern aus.");
  assert.equal(answer.maxDeviation, null);
  assert.deepEqual(answer.rows, []);
  assert.equal(answer.chart, null);
  assert.equal(answer.csv, "");
});

test("the copy holds the heading row and the chosen rows' copied cells", () => {
  const answer = parseAnswer(ANSWER);
  const cases = [
    [answer.rows, "Teile\tR1 (Ohm)\tVout (V)\n3\t120\t5\n3\t130\t4.95\n4\t121\t5.001\n"],
    [[answer.rows[2]], "Teile\tR1 (Ohm)\tVout (V)\n4\t121\t5.001\n"],
    [[], "Teile\tR1 (Ohm)\tVout (V)\n"],
  ];
  for (const [rows, text] of cases) {
    assert.equal(tabSeparatedRows(answer.copyHeadings, rows), text);
  }
});
