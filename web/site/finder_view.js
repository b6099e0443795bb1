// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's view as the engine describes it once (web/bridge/
// finder_view_texts.h, read through api.finderViewTexts()): its fields with
// their mode and group, the pin current's name on each side of the
// reference, the words around the result, the timers, the rule for starting
// a search, the chart's line heights and the texts with a count. The page reads it once and draws it.

function emptyView() {
  return { fields: [], byName: new Map(), references: new Map(), texts: {}, counted: {}, timers: {},
    searchStart: { idle: false, busy: true }, chartLine: { min: 0, max: 0 } };
}

function readField(view, cells) {
  const [, name, kind, mode, group, label, spokenName, unit, placeholder, initial, tooltip] = cells;
  const field = { name, kind, mode, group, label, spokenName, unit, placeholder, initial, tooltip };
  view.fields.push(field);
  view.byName.set(name, field);
}

// One line of the view, its cells split at the tabs, into `view`.
function readLine(view, cells) {
  switch (cells[0]) {
    case "field":
      readField(view, cells);
      break;
    case "reference":
      view.references.set(cells[1], { text: cells[2], tooltip: cells[3], pinLabel: cells[4], pinTooltip: cells[5] });
      break;
    case "text":
      view.texts[cells[1]] = cells[2];
      break;
    case "timer":
      view.timers[cells[1]] = Number(cells[2]);
      break;
    case "searchstart":
      view.searchStart = { idle: cells[1] === "1", busy: cells[2] === "1" };
      break;
    case "counted":
      view.counted[cells[1]] = { one: cells[2], more: cells[3] };
      break;
    case "chartline":
      view.chartLine = { min: Number(cells[1]), max: Number(cells[2]) };
      break;
    default:
      break; // the modes' and series' lines: the static form holds them
  }
}

// The view as an object: fields (in Tab order) and byName, references by
// value, texts by key, counted texts by key ({ one, more }), timers by key in milliseconds, searchStart { idle,
// busy } (whether a change waits the typing pause), chartLine { min, max }.
export function parseFinderView(text) {
  const view = emptyView();
  for (const line of text.split("\n")) {
    readLine(view, line.split("\t"));
  }
  return view;
}

// Whether the field `name` is shown and sent in `mode` ("divider" or
// "regulator"); a name the engine does not know belongs to no mode.
export function fieldInMode(view, name, mode) {
  const field = view.byName.get(name);
  return field !== undefined && (field.mode === "both" || field.mode === mode);
}

// Whether the field `name` is one of the group "Vorgaben" (pinned legs and
// limits), which the page may fold away.
export function isConstraint(view, name) {
  return view.byName.get(name)?.group === "constraints";
}

// The pin current's label and tooltip with the reference on side `reference`
// ("bottom" or "top"; the bottom for anything else).
export function pinCurrentOf(view, reference) {
  const side = view.references.get(reference) ?? view.references.get("bottom");
  return { label: side.pinLabel, tooltip: side.pinTooltip };
}

// Whether a change waits the typing pause before its search, with a search
// running or not.
export function waitsForTypingPause(view, running) {
  return running ? view.searchStart.busy : view.searchStart.idle;
}

// The counted text `key` for `count` as the engine words it: its own for 1,
// else the count where "{n}" stands.
export function countedText(view, key, count) {
  const { one, more } = view.counted[key];
  return count === 1 ? one : more.replace("{n}", String(count));
}
