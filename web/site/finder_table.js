// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's table: the headings, each section in a body of its own with
// its heading, its note and its rows; an answer of many rows gets spacers
// for the rows out of view (finder_table_view.js draws those in view).
import { WHOLE_TABLE_ROWS } from "./table_window.js";

// A heading is a button that sorts by its column (the direction the
// engine gives for a click); "Nr." brings back the rank order. The column
// the rows stand in the order of carries aria-sort.
function heading(text, title, sortBy) {
  const th = document.createElement("th");
  th.scope = "col";
  th.title = title;
  const button = document.createElement("button");
  button.type = "button";
  button.className = "sort";
  button.textContent = text;
  button.addEventListener("click", sortBy);
  th.appendChild(button);
  return th;
}

function fillHeadings(finder) {
  const { table } = finder.page;
  const { texts } = finder.view;
  const sort = finder.shown.sort;
  table.tHead?.remove();
  const row = table.createTHead().insertRow();
  row.appendChild(heading(texts.numberHeading, `${texts.numberTitle}\n${texts.sortByRankHint}`,
    () => finder.sortBy(null)));
  finder.shown.columns.forEach((column, i) => {
    const th = heading(column.heading, `${column.title}\n${texts.sortHint}`,
      () => finder.sortBy({ key: column.key, direction: column.next }));
    th.className = column.number ? "figure" : "text";
    th.dataset.sortKey = column.key;
    th.dataset.col = String(i);
    if (column.fold !== null) {
      th.dataset.fold = String(column.fold); // folds, lowest first, where the columns do not fit
    }
    th.hidden = finder.table.folded.has(i);
    if (sort?.key === column.key) {
      th.setAttribute("aria-sort", sort.direction === "desc" ? "descending" : "ascending");
    }
    row.appendChild(th);
  });
}

function sectionBody(table, section, width) {
  const body = table.createTBody();
  const heading = body.insertRow();
  const th = document.createElement("th");
  th.colSpan = width;
  th.scope = "rowgroup";
  th.textContent = section.heading;
  heading.appendChild(th);
  if (section.note !== "") {
    const note = body.insertRow().insertCell();
    note.colSpan = width;
    note.className = "note";
    note.textContent = section.note;
  }
  return body;
}

function spacer(body, width) {
  const tr = body.insertRow();
  tr.className = "spacer";
  tr.setAttribute("aria-hidden", "true");
  tr.insertCell().colSpan = width;
  return tr;
}

// The table for the answer on screen. A short answer is drawn whole; of a
// long one each section gets a view (its body, spacers before and after the
// drawn rows, the range drawn and the rows' height) and no rows yet.
export function fillTable(finder) {
  const { table } = finder.page;
  const shown = finder.shown;
  finder.table.folded = new Set();
  fillHeadings(finder);
  for (const body of [...table.tBodies]) {
    body.remove();
  }
  finder.table.rowElements = [];
  finder.table.openRows = new Set();
  finder.table.folded = new Set();
  finder.table.fitPending = true;
  // The number, the columns, and the cell of the compact row's button.
  const width = shown.columns.length + 2;
  const windowed = shown.rows.length > WHOLE_TABLE_ROWS;
  finder.table.sectionViews = shown.sections.map((section) => {
    const body = sectionBody(table, section, width);
    if (!windowed) {
      section.rows.forEach((row) => drawRow(finder, body, null, row));
      return null;
    }
    return { section, body, before: spacer(body, width), after: spacer(body, width), first: -1, last: -1,
      rowHeight: 0 };
  }).filter((view) => view !== null);
}

// Shows row `index` selected and current as it is; the current row's
// button is the one Tab reaches (the rows' others stay out of the way).
export function paintRow(finder, tr, index) {
  const { selected, current } = finder.selection;
  tr.setAttribute("aria-selected", String(selected.has(index)));
  tr.classList.toggle("current", index === current);
  tr.querySelector("button.more").tabIndex = index === current ? 0 : -1;
}

// Shows whether the details of a compact row are open.
export function paintDetails(finder, tr, index) {
  const open = finder.table.openRows.has(index);
  tr.classList.toggle("open", open);
  tr.querySelector("button.more").setAttribute("aria-expanded", String(open));
}

// The button that opens a compact row's other figures, named for the row.
function detailsButton(finder, row, section) {
  const { detailsAction, detailsName } = finder.view.texts;
  const button = document.createElement("button");
  button.type = "button";
  button.className = "more";
  button.textContent = detailsAction;
  button.setAttribute("aria-label", detailsName.replace("{number}", String(row.number))
    .replace("{section}", section.heading));
  return button;
}

// Draws `row` into `body` before the row `before` (null: at the end).
export function drawRow(finder, body, before, row) {
  const tr = document.createElement("tr");
  tr.className = row.marked ? "row not-better" : "row";
  tr.dataset.index = String(row.index);
  const number = tr.insertCell();
  number.className = "number";
  number.textContent = String(row.number);
  finder.shown.columns.forEach((column, i) => {
    const td = tr.insertCell();
    // A value keeps its unit on its line when a leg of two parts wraps.
    td.textContent = column.number ? row.cells[i] : row.cells[i].replace(/(\d) (?=\S*Ohm)/g, "$1\u00a0");
    // Its place in a compact row, where the cell names its column itself.
    td.className = `${column.number ? "figure" : "text"} ${column.place}`;
    td.dataset.heading = column.heading;
    td.dataset.col = String(i);
    td.hidden = finder.table.folded.has(i);
  });
  tr.insertCell().className = "more";
  tr.cells[tr.cells.length - 1].appendChild(detailsButton(finder, row, finder.shown.sections[row.section]));
  paintRow(finder, tr, row.index); // a row chosen before it is drawn (by key or in the chart) shows so
  paintDetails(finder, tr, row.index);
  body.insertBefore(tr, before);
  finder.table.rowElements[row.index] = tr;
}
