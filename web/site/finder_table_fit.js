// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's table in the form its box has room for: its columns side by
// side where they fit (headings wrap, legs of two parts take two lines), else
// each row compact: the parts on one line, the output and its deviation on
// the next, and a button that opens the row's other figures. Which cell goes
// where is the engine's (each column's place, compact_row.h); whether the
// columns fit is measured, so that more columns or longer words need no new
// width here.
import { paintDetails } from "./finder_table.js";

// Hides the columns in `finder.table.folded` (their headings and drawn
// cells; rows drawn later hide them as they are drawn).
function showFolds(finder) {
  for (const cell of finder.page.table.querySelectorAll("[data-col]")) {
    cell.hidden = finder.table.folded.has(Number(cell.dataset.col));
  }
}

// Whether the columns side by side fit the box once the columns of the
// engine's fold ranks are folded, the lowest rank first, as many ranks as
// needed (as the window folds them, column_fold.h); `folded` holds them.
function fitsFolded(finder, box) {
  const ranks = [...new Set(finder.shown.columns.map((c) => c.fold).filter((r) => r !== null))]
    .sort((a, b) => a - b);
  for (const rank of ranks) {
    if (box.scrollWidth <= box.clientWidth) {
      return true;
    }
    finder.shown.columns.forEach((column, i) => {
      if (column.fold === rank) {
        finder.table.folded.add(i);
      }
    });
    showFolds(finder);
  }
  return box.scrollWidth <= box.clientWidth;
}

// The table's form after a new answer or a new width, once the rows to
// measure are drawn (of a long answer, those in view): side by side, with
// the fewest fold ranks of columns folded that let it fit its box, else
// compact (the class "compact" on the box, nothing folded). Returns whether
// the form changed, which changes the rows' heights.
export function fitTable(finder) {
  const { tableScroll: box } = finder.page;
  const { fitPending, rowElements } = finder.table;
  const waitsForRows = finder.shown !== null && finder.shown.rows.length > 0 && !rowElements.some(Boolean);
  if (!fitPending || box.clientWidth === 0 || waitsForRows || finder.shown === null) {
    return false;
  }
  finder.table.fitPending = false;
  const was = box.classList.contains("compact");
  const wasFolded = finder.table.folded.size;
  box.classList.remove("compact");
  finder.table.folded = new Set();
  showFolds(finder);
  const compact = !fitsFolded(finder, box);
  if (compact) {
    finder.table.folded = new Set();
    showFolds(finder);
  }
  box.classList.toggle("compact", compact);
  return compact !== was || finder.table.folded.size !== wasFolded;
}

// The table's box has a new size: its form is measured again when its width changed.
export function refitOnResize(finder) {
  const width = finder.page.tableScroll.clientWidth;
  if (width !== finder.table.fitWidth) {
    finder.table.fitWidth = width;
    finder.table.fitPending = true;
  }
}

export function isCompact(finder) {
  return finder.page.tableScroll.classList.contains("compact");
}

// Opens or closes the details of row `index`.
export function toggleDetails(finder, index) {
  const open = finder.table.openRows;
  if (!open.delete(index)) {
    open.add(index);
  }
  const tr = finder.table.rowElements[index];
  if (tr) {
    paintDetails(finder, tr, index);
  }
}
