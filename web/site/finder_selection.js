// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing rows in the table or the chart: a click, Ctrl and Shift with it,
// the arrow keys and Ctrl+A; the chosen rows shown in both.
import { drawChart } from "./chart.js";
import { paintRow } from "./finder_table.js";
import { revealRow } from "./finder_table_view.js";

// A new answer has nothing chosen.
export function clearSelection(finder) {
  finder.selection = { selected: new Set(), current: -1, anchor: -1, painted: new Set() };
}

// The chart with the chosen row (the one chosen, else the current one).
export function redrawChart(finder) {
  const { selected, current } = finder.selection;
  drawChart(finder.page.svg, finder.chart, selected.size === 1 ? [...selected][0] : current, (row) => {
    choose(finder, row, false, false);
    revealRow(finder, row);
  });
}

// Repaints only the drawn rows whose state changes, and the chart.
function updateSelection(finder) {
  const selection = finder.selection;
  const now = new Set(selection.selected);
  if (selection.current >= 0) {
    now.add(selection.current);
  }
  for (const index of new Set([...selection.painted, ...now])) {
    const tr = finder.table.rowElements[index];
    if (tr) {
      paintRow(finder, tr, index);
    }
  }
  selection.painted = now;
  redrawChart(finder);
  finder.onSelection?.();
}

// Chooses row `index`: alone, added or taken away (`toggle`), or the rows
// from the last one chosen to it (`range`).
export function choose(finder, index, toggle, range) {
  const selection = finder.selection;
  if (range && selection.anchor >= 0) {
    selection.selected = new Set();
    for (let i = Math.min(selection.anchor, index); i <= Math.max(selection.anchor, index); ++i) {
      selection.selected.add(i);
    }
  } else if (toggle) {
    if (!selection.selected.delete(index)) {
      selection.selected.add(index);
    }
    selection.anchor = index;
  } else {
    selection.selected = new Set([index]);
    selection.anchor = index;
  }
  selection.current = index;
  updateSelection(finder);
}

export function selectAll(finder) {
  finder.selection.selected = new Set(finder.shown.rows.map((row) => row.index));
  updateSelection(finder);
}

// The rows to copy: those chosen, or all when none is.
export function chosenRows(finder) {
  const shown = finder.shown;
  if (!shown) {
    return [];
  }
  const selected = finder.selection.selected;
  return selected.size === 0 ? shown.rows : shown.rows.filter((row) => selected.has(row.index));
}

// An arrow key moves the current row by one, with Shift widening the choice.
export function step(finder, down, widen) {
  const last = finder.shown.rows.length - 1;
  const current = finder.selection.current;
  const next = current < 0 ? 0 : Math.min(last, Math.max(0, current + (down ? 1 : -1)));
  choose(finder, next, false, widen);
  revealRow(finder, next);
}
