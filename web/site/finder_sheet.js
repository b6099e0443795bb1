// SPDX-License-Identifier: GPL-3.0-or-later
// The design sheet and the parts list of the chosen row: the engine's sheet
// (web/bridge/design_sheet_answer.h) drawn into the page's printable
// section, which alone prints while the sheet is asked for ("Drucken…"),
// and the parts list as a CSV download.
import { drawChart } from "./chart.js";
import { parseAnswer } from "./finder_answer.js";
import { chartFrame } from "./finder_chart_view.js";
import { pageLanguage } from "./finder_state.js";

// The one row chosen in a result that is not greyed; null otherwise.
export function chosenRow(finder) {
  const { shown, page, selection } = finder;
  if (!shown || shown.status !== "found" || page.results.classList.contains("greyed") ||
      selection.selected.size !== 1) {
    return null;
  }
  return shown.rows[[...selection.selected][0]] ?? null;
}

export function enableSheetButtons(finder) {
  const none = chosenRow(finder) === null;
  finder.page.printButton.disabled = none;
  finder.page.partsButton.disabled = none;
}

// The sheet's lines as an object; its chart and CSV as the answer reads them.
export function parseSheet(text) {
  const csvAt = text.indexOf("\ncsv\n");
  const lines = (csvAt < 0 ? text : text.slice(0, csvAt)).split("\n");
  // The chart's lines and the CSV read as in the finder's answer, whose
  // other keys ("note") mean something else there.
  const { chart, csv } = parseAnswer(lines.filter((line) => line.startsWith("chart")).join("\n") +
    (csvAt < 0 ? "" : text.slice(csvAt)));
  const sheet = { title: "", headings: {}, request: [], partColumns: [], parts: [], figures: [], notes: [],
    fileName: "", chart, csv };
  for (const line of lines) {
    const cells = line.split("\t");
    switch (cells[0]) {
      case "title": sheet.title = cells[1]; break;
      case "heading": sheet.headings[cells[1]] = cells[2]; break;
      case "request": sheet.request.push(cells[1]); break;
      case "partcolumns": sheet.partColumns = cells.slice(1); break;
      case "part": sheet.parts.push(cells.slice(1)); break;
      case "figure": sheet.figures.push({ label: cells[1], value: cells[2] }); break;
      case "note": sheet.notes.push(cells[1]); break;
      case "filename": sheet.fileName = cells[1]; break;
      default: break;
    }
  }
  return sheet;
}

// The sheet of the chosen row, asked of the page's engine for the request
// the shown result answers; null without a row.
function chosenSheet(finder) {
  const row = chosenRow(finder);
  if (row === null) {
    return null;
  }
  const text = finder.api.designSheet(finder.shownText, row.parts, row.number, pageLanguage());
  return text === "" ? null : parseSheet(text);
}

function add(parent, name, text, className) {
  const node = document.createElement(name);
  if (text !== undefined) {
    node.textContent = text; // never markup
  }
  if (className) {
    node.className = className;
  }
  parent.appendChild(node);
  return node;
}

function tableOf(parent, headings, rows, numberFrom) {
  const table = add(parent, "table");
  if (headings.length > 0) {
    const head = add(add(table, "thead"), "tr");
    headings.forEach((heading) => add(head, "th", heading));
  }
  const body = add(table, "tbody");
  for (const row of rows) {
    const tr = add(body, "tr");
    row.forEach((cell, i) => add(tr, "td", cell, i >= numberFrom ? "number" : ""));
  }
  return table;
}

// Draws `sheet` into the printable section.
export function drawSheet(finder, sheet) {
  const section = finder.page.sheet;
  section.replaceChildren();
  add(section, "h1", sheet.title);
  add(section, "h2", sheet.headings.request);
  sheet.request.forEach((line) => add(section, "p", line));
  add(section, "h2", sheet.headings.parts);
  tableOf(section, sheet.partColumns, sheet.parts, 1).className = "sheet-parts";
  add(section, "h2", sheet.headings.figures);
  tableOf(section, [], sheet.figures.map((f) => [f.label, f.value]), 1).className = "sheet-figures";
  sheet.notes.forEach((note) => add(section, "p", note, "sheet-note"));
  add(section, "h2", sheet.headings.chart);
  // In a figure of the finder's chart class, so that it is drawn in the same colours.
  const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", finder.view.texts.chartName);
  add(section, "figure", undefined, "chart sheet-chart").appendChild(svg);
  drawChart(svg, chartFrame(finder.view, { chart: sheet.chart, wanted: finder.shown.wanted }), -1, () => {});
}

// Shows the sheet of the chosen row for print: only it prints until the
// browser's print ends.
export function printSheet(finder) {
  const sheet = chosenSheet(finder);
  if (sheet === null) {
    return;
  }
  document.body.classList.add("printing-sheet");
  finder.page.sheet.hidden = false;
  drawSheet(finder, sheet);
  window.addEventListener("afterprint", () => endSheetPrint(finder), { once: true });
  window.print();
}

export function endSheetPrint(finder) {
  document.body.classList.remove("printing-sheet");
  finder.page.sheet.hidden = true;
}

export function saveSheetParts(finder) {
  const sheet = chosenSheet(finder);
  if (sheet === null) {
    return;
  }
  const blob = new Blob([sheet.csv], { type: "text/csv;charset=utf-8" });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = sheet.fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
