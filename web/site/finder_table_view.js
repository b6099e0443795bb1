// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a long answer that the table draws: those in its scroll box
// (table_window.js), following the scroll once a frame, and a row that a
// key or the chart chooses brought into view.
import { drawRow } from "./finder_table.js";
import { fitTable } from "./finder_table_fit.js";
import { scrollToRow, visibleRows } from "./table_window.js";

// Draws the rows of each section that lie in the scroll box (and a few
// more), removing those that left it. A view at the end stays there,
// though the rows drawn there may be higher than estimated.
function drawRowsInView(finder) {
  const box = finder.page.tableScroll;
  const atEnd = () => box.scrollTop + box.clientHeight >= box.scrollHeight - 1;
  const wasAtEnd = box.scrollTop > 0 && atEnd();
  drawSectionsInView(finder);
  if (wasAtEnd && !atEnd()) {
    box.scrollTop = box.scrollHeight;
    drawSectionsInView(finder);
  }
}

// Sections are done from the top, as each one's position depends on the
// heights of those above. A section not drawn yet takes the row height of
// the one above; the first one measures its height on its first rows and
// then draws again.
function drawSectionsInView(finder) {
  const box = finder.page.tableScroll;
  let estimate = 0;
  for (const view of finder.table.sectionViews) {
    for (let pass = 0; pass < 2; ++pass) {
      const range = visibleRows({ count: view.section.rows.length, rowsTop: view.before.offsetTop,
        rowHeight: view.rowHeight || estimate, viewTop: box.scrollTop, viewHeight: box.clientHeight });
      if (range.first === view.first && range.last === view.last) {
        break;
      }
      drawSectionRows(finder, view, range, estimate);
    }
    estimate = view.rowHeight || estimate;
  }
}

// Replaces the drawn rows of a section by those of `range`, measures them
// and sizes the spacers for the rest.
function drawSectionRows(finder, view, { first, last }, estimate) {
  const rowElements = finder.table.rowElements;
  for (const row of view.section.rows.slice(Math.max(0, view.first), Math.max(0, view.last))) {
    rowElements[row.index]?.remove();
    delete rowElements[row.index];
  }
  for (const row of view.section.rows.slice(first, last)) {
    drawRow(finder, view.body, view.after, row);
  }
  view.first = first;
  view.last = last;
  if (last > first) {
    // The rows' mean height: a leg of two parts may wrap to two lines.
    const top = rowElements[view.section.rows[first].index];
    const bottom = rowElements[view.section.rows[last - 1].index];
    view.rowHeight = (bottom.offsetTop + bottom.offsetHeight - top.offsetTop) / (last - first);
  }
  const height = view.rowHeight || estimate;
  view.before.cells[0].style.height = `${first * height}px`;
  view.after.cells[0].style.height = `${(view.section.rows.length - last) * height}px`;
}

// A long answer's rows follow the scroll box, once a frame (the first time
// in the frame after the table was filled, so that its layout is not added
// to the task that read the answer).
export function followView(finder) {
  const table = finder.table;
  if (!table.windowPending && table.sectionViews.length > 0) {
    table.windowPending = true;
    requestAnimationFrame(() => {
      table.windowPending = false;
      drawRowsInView(finder);
      fitToBox(finder);
    });
  }
}

// The table's form fitted to its box (finder_table_fit.js). A new form
// gives the rows new heights: a long answer's rows are drawn and measured
// again.
export function fitToBox(finder) {
  if (fitTable(finder) && finder.table.sectionViews.length > 0) {
    for (const view of finder.table.sectionViews) {
      for (const row of view.section.rows.slice(Math.max(0, view.first), Math.max(0, view.last))) {
        finder.table.rowElements[row.index]?.remove();
        delete finder.table.rowElements[row.index];
      }
      Object.assign(view, { first: -1, last: -1, rowHeight: 0 });
    }
    drawRowsInView(finder);
  }
}

function sectionOfRow(finder, index) {
  return finder.table.sectionViews.find((v) => v.section.rows.length > 0 &&
    index >= v.section.rows[0].index && index <= v.section.rows[v.section.rows.length - 1].index);
}

// Brings row `index` into the scroll box, drawing it first if it is not.
export function revealRow(finder, index) {
  const { tableScroll: box, table } = finder.page;
  const view = sectionOfRow(finder, index);
  if (view && !finder.table.rowElements[index]) {
    box.scrollTop = scrollToRow({ at: index - view.section.rows[0].index, rowsTop: view.before.offsetTop,
      rowHeight: view.rowHeight, viewTop: box.scrollTop, viewHeight: box.clientHeight,
      headHeight: table.tHead.offsetHeight });
    drawRowsInView(finder);
  }
  finder.table.rowElements[index]?.scrollIntoView({ block: "nearest" });
}
