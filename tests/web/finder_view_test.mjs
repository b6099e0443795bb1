// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's view as the page reads it from the engine (node --test):
// fields by mode and group, the pin current per side of the reference, the
// words, timers, the search's start and the chart's line heights.
import assert from "node:assert/strict";
import { test } from "node:test";
import { countedText, fieldInMode, isConstraint, parseFinderView, pinCurrentOf, waitsForTypingPause }
  from "../../web/site/finder_view.js";
import { SAMPLE_VIEW } from "./finder_view_sample.mjs";

const view = parseFinderView(SAMPLE_VIEW);

test("the fields stand in the engine's order with their cells", () => {
  assert.deepEqual(view.fields.map((field) => field.name),
    ["mode", "series", "pairs", "u1", "vout", "reference", "pinCurrent", "load", "rows", "r1Min", "showAll"]);
  assert.deepEqual(view.byName.get("load"), { name: "load", kind: "text", mode: "divider", group: "main",
    label: "Last RL:", spokenName: "Last RL", unit: "Ohm", placeholder: "keine", initial: "", tooltip: "" });
});

test("each field belongs to its mode, an unknown one to none", () => {
  const cases = [
    // field, shown in divider mode, shown in regulator mode
    ["u1", true, false], ["load", true, false], ["vout", false, true], ["reference", false, true],
    ["pinCurrent", false, true], ["rows", true, true], ["series", true, true], ["r1Min", true, true],
    ["unknown", false, false],
  ];
  for (const [name, divider, regulator] of cases) {
    assert.equal(fieldInMode(view, name, "divider"), divider, `${name} in divider mode`);
    assert.equal(fieldInMode(view, name, "regulator"), regulator, `${name} in regulator mode`);
  }
});

test("only the constraints belong to the group Vorgaben", () => {
  assert.deepEqual(view.fields.filter((field) => isConstraint(view, field.name)).map((field) => field.name),
    ["r1Min"]);
});

test("the pin current is named after the side of the reference, with its tooltip", () => {
  const cases = [
    ["bottom", "Ifb:", "Strom in den Feedback-Pin, positiv hinein."],
    ["top", "Iadj:", "Strom aus dem Adjust-Pin durch R2, typisch 50 µA."],
    ["", "Ifb:", "Strom in den Feedback-Pin, positiv hinein."],
  ];
  for (const [reference, label, tooltip] of cases) {
    assert.deepEqual(pinCurrentOf(view, reference), { label, tooltip }, reference);
  }
});

test("words, timers, the search's start and the chart's lines", () => {
  assert.equal(view.texts.searching, "Suche läuft …");
  assert.equal(view.texts.chartEmpty, "Keine Teiler");
  assert.deepEqual(view.timers, { typingPause: 150, busyAfter: 500 });
  assert.equal(waitsForTypingPause(view, false), false);
  assert.equal(waitsForTypingPause(view, true), true);
  assert.deepEqual(view.chartLine, { min: 8, max: 22 });
});

test("a counted text has its own wording for one and the count in it for more", () => {
  const cases = [
    ["copiedRows", 1, "1 Zeile kopiert."], ["copiedRows", 2, "2 Zeilen kopiert."],
    ["copiedRows", 3000, "3000 Zeilen kopiert."], ["ownValuesChoice", 1, "Eigene Werte (1)…"],
    ["ownValuesChoice", 12, "Eigene Werte (12)…"],
  ];
  for (const [key, count, text] of cases) {
    assert.equal(countedText(view, key, count), text, `${key} ${count}`);
  }
});
