// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the chosen rows (all when none is chosen) as the window copies
// them, and the CSV download of all rows.
import { tabSeparatedRows } from "./finder_answer.js";
import { chosenRows } from "./finder_selection.js";
import { countedText } from "./finder_view.js";

// Without the clipboard's API (an address that is no secure context): the
// browser's older copy command on a text area of its own.
function copyByCommand(text, focusAfter) {
  const area = document.createElement("textarea");
  area.value = text;
  document.body.appendChild(area);
  area.select();
  document.execCommand("copy");
  area.remove();
  focusAfter.focus();
}

export async function copyRows(finder) {
  const { shown, page } = finder;
  if (!shown || shown.status !== "found" || page.results.classList.contains("greyed")) {
    return;
  }
  const rows = chosenRows(finder);
  const text = tabSeparatedRows(shown.copyHeadings, rows);
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    copyByCommand(text, page.table);
  }
  page.message.textContent = countedText(finder.view, "copiedRows", rows.length);
}

export function saveCsv(finder) {
  const blob = new Blob([finder.shown.csv], { type: "text/csv;charset=utf-8" });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = finder.view.texts.csvFileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
