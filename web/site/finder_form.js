// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the finder's form that need no page: which fields a mode
// shows, what the pin current is called on each side of the reference, and
// the request text the engine reads (web/bridge/finder_fields.h).

// The text fields in the order the request lists them.
export const FINDER_TEXT_FIELDS = ["u1", "u2", "vout", "vref", "pinCurrent", "vrefTolerance", "rges", "window",
  "tolerance", "load", "maxDeviation", "rows", "r1Fixed", "r1Min", "r1Max", "r2Fixed", "r2Min", "r2Max", "minCurrent",
  "maxCurrent", "maxPower", "maxOutputResistance"];

// Fields only one mode has; every other field belongs to both. A load makes
// no sense on a regulator's feedback divider.
const ONLY_IN_MODE = {
  divider: ["u1", "u2", "load"],
  regulator: ["vout", "vref", "reference", "pinCurrent", "vrefTolerance"],
};

// The fields that pin a leg or limit the dividers: the page keeps them in a
// group that may be folded away.
export const BOUND_FIELDS = ["r1Fixed", "r1Min", "r1Max", "r2Fixed", "r2Min", "r2Max", "minCurrent", "maxCurrent", "maxPower",
  "maxOutputResistance"];

// Whether the field `name` is shown (and sent) in `mode` ("divider" or "regulator").
export function fieldInMode(name, mode) {
  const other = mode === "regulator" ? "divider" : "regulator";
  return !ONLY_IN_MODE[other].includes(name);
}

// The pin current's name: the feedback pin's current with the reference at
// the bottom (switching regulators), the adjust pin's with it at the top.
export function pinCurrentName(reference) {
  return reference === "top" ? "Iadj" : "Ifb";
}

// The engine's request for the form's state: one "name<TAB>value" a line.
// `state` holds `texts` (field name to text as typed), `mode`, `reference`,
// `series` (its option value, "0" for own values), `pairs`, `showAll` and
// `ownValues` (numbers). Only the fields of the mode are sent, so a field
// the page hides can never hold the request back.
export function finderRequestText(state) {
  const mode = state.mode === "regulator" ? "regulator" : "divider";
  const lines = ["mode\t" + mode];
  for (const name of FINDER_TEXT_FIELDS) {
    if (fieldInMode(name, mode)) {
      lines.push(name + "\t" + String(state.texts[name] ?? "").replace(/[\t\n\r]/g, " "));
    }
  }
  if (mode === "regulator") {
    lines.push("reference\t" + (state.reference === "top" ? "top" : "bottom"));
  }
  lines.push("series\t" + state.series);
  lines.push("pairs\t" + (state.pairs ? "1" : "0"));
  lines.push("showAll\t" + (state.showAll ? "1" : "0"));
  if (state.series === "0") {
    for (const value of state.ownValues) {
      lines.push("value\t" + String(value));
    }
  }
  return lines.join("\n");
}
