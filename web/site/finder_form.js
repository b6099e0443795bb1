// SPDX-License-Identifier: GPL-3.0-or-later
// The request text the engine reads (web/bridge/finder_fields.h) for the
// form's state, built from the engine's field table (finder_view.js).
import { fieldInMode } from "./finder_view.js";

// The value a field of kind `kind` sends; `state` as finderRequestText takes it.
function fieldValue(field, state) {
  switch (field.kind) {
    case "text":
      return String(state.texts[field.name] ?? "").replace(/[\t\n\r]/g, " ");
    case "check":
      return state[field.name] ? "1" : "0";
    case "reference":
      return state.reference === "top" ? "top" : "bottom";
    default:
      return String(state[field.name]); // the series' option value
  }
}

// The engine's request for the form's state: one "name<TAB>value" a line.
// `view` is the engine's (finder_view.js); `state` holds `texts` (field name
// to text as typed), `mode`, `reference`, `series` (its option value, "0" for
// own values), the check boxes by their field names (`pairs`, `showAll` ...), `ownValues`
// (numbers), and `sort` ({ key, direction } or null: the rank order). Only
// the fields of the mode are sent, so a field the page hides can never hold
// the request back; with `everyField` (the form's state to keep) the other
// mode's fields too.
export function finderRequestText(view, state, { everyField = false } = {}) {
  const mode = state.mode === "regulator" ? "regulator" : "divider";
  const lines = ["mode\t" + mode];
  for (const field of view.fields) {
    if (field.kind !== "mode" && (everyField || fieldInMode(view, field.name, mode))) {
      lines.push(field.name + "\t" + fieldValue(field, state));
    }
  }
  if (state.series === "0") {
    for (const value of state.ownValues) {
      lines.push("value\t" + String(value));
    }
  }
  if (state.sort) {
    lines.push("sort\t" + state.sort.key, "sortdirection\t" + state.sort.direction);
  }
  return lines.join("\n");
}
