// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's table in the form its box has room for: its columns side by
// side where they fit (headings wrap, legs of two parts take two lines), else
// each row compact: the parts on one line, the output and its deviation on
// the next, and a button that opens the row's other figures. Which cell goes
// where is the engine's (each column's place, compact_row.h); whether the
// columns fit is measured, so that more columns or longer words need no new
// width here.
import { paintDetails } from "./finder_table.js";

// The table's form after a new answer or a new width, once the rows to
// measure are drawn (of a long answer, those in view): the class "compact"
// on the box when the columns side by side are wider than it. Returns
// whether the form changed, which changes the rows' heights.
export function fitTable(finder) {
  const { tableScroll: box } = finder.page;
  const { fitPending, rowElements } = finder.table;
  const waitsForRows = finder.shown !== null && finder.shown.rows.length > 0 && !rowElements.some(Boolean);
  if (!fitPending || box.clientWidth === 0 || waitsForRows) {
    return false;
  }
  finder.table.fitPending = false;
  const was = box.classList.contains("compact");
  box.classList.remove("compact");
  const compact = box.scrollWidth > box.clientWidth;
  box.classList.toggle("compact", compact);
  return compact !== was;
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
