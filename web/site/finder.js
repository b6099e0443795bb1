// SPDX-License-Identifier: GPL-3.0-or-later
// The finder, the window "Alternativen" on the page: its fields search live
// (finder_search.js), the answer shows in the table (finder_table.js, of a
// long one only the rows in view: finder_table_view.js) and the chart
// (finder_chart_view.js), rows are chosen (finder_selection.js) and copied
// or saved (finder_copy.js), the chosen one printed as a design sheet or
// saved as a parts list (finder_sheet.js). Its state is one object (finder_state.js).
import { drawChart } from "./chart.js";
import { chartFrame, showChart, watchChartSize } from "./finder_chart_view.js";
import { copyRows, saveCsv } from "./finder_copy.js";
import { fieldsRequest, markFields, showMode, watchFields } from "./finder_fields_view.js";
import { parseAnswer } from "./finder_answer.js";
import { keepState, restoreState, watchLinkButton } from "./finder_link.js";
import { searchMessage, startFinderWorker } from "./finder_protocol.js";
import { prepareWorker, scheduleSearch, searchNow, stopBusy } from "./finder_search.js";
import { choose, clearSelection, selectAll, step } from "./finder_selection.js";
import { createFinderState, pageLanguage } from "./finder_state.js";
import { enableSheetButtons, printSheet, saveSheetParts } from "./finder_sheet.js";
import { fillTable } from "./finder_table.js";
import { isCompact, refitOnResize, toggleDetails } from "./finder_table_fit.js";
import { fitToBox, followView, revealRow } from "./finder_table_view.js";
import { labelOwnValues, watchSeries } from "./finder_value_file.js";
import { parseFinderView } from "./finder_view.js";
import { announceFinderReady, announceShown } from "./test_hooks.js";

function setGreyed(finder, greyed) {
  const { results, table, csvButton, copyButton } = finder.page;
  results.classList.toggle("greyed", greyed);
  table.setAttribute("aria-disabled", String(greyed));
  const found = finder.shown !== null && finder.shown.status === "found";
  csvButton.disabled = greyed || !found;
  copyButton.disabled = greyed || !found;
  enableSheetButtons(finder);
}

// Nothing found: the engine's reason (what each limit removed) stands
// where the table and the chart would be.
function showNothingOrRows(finder, answer) {
  const { nothing, tableScroll, svg, message } = finder.page;
  const none = answer.status === "none";
  nothing.textContent = none ? answer.message : "";
  nothing.hidden = !none;
  tableScroll.hidden = none;
  svg.closest("figure").hidden = none;
  const { nothingFound, cannotSearch } = finder.view.texts;
  message.textContent = answer.status === "found" ? "" : none ? nothingFound : cannotSearch;
}

// The rows chosen, by their copied cells, which name a divider.
function chosenDividers(finder) {
  const { selected, current } = finder.selection;
  const copyOf = (index) => finder.shown.rows[index]?.copy.join("\t");
  return { selected: [...selected].map(copyOf), current: copyOf(current) };
}

// After the rows were sorted: the dividers chosen before, at their new places.
function chooseAgain(finder, chosen) {
  const selection = finder.selection;
  for (const row of finder.shown.rows) {
    const copy = row.copy.join("\t");
    if (chosen.selected.includes(copy)) {
      selection.selected.add(row.index);
    }
    if (copy === chosen.current) {
      selection.current = row.index;
      selection.anchor = row.index;
    }
  }
  // Drawn chosen, so painted: the next choice repaints them.
  selection.painted = new Set(selection.selected);
  if (selection.current >= 0) {
    selection.painted.add(selection.current);
  }
}

// The answer's table, chart and reason in place of the one before.
function showAnswer(finder, answer) {
  finder.shown = answer;
  finder.sort = answer.sort; // an order by a column the request lost ends with it
  clearSelection(finder);
  if (finder.chosenBeforeSort) {
    chooseAgain(finder, finder.chosenBeforeSort);
    finder.chosenBeforeSort = null;
  }
  fillTable(finder);
  followView(finder);
  showChart(finder, answer);
  showNothingOrRows(finder, answer);
  if (finder.selection.current >= 0) {
    revealRow(finder, finder.selection.current);
  }
  fitToBox(finder); // once the box is shown, with the rows of a short answer
}

function show(finder, answer) {
  stopBusy(finder);
  markFields(finder, answer.faults);
  if (answer.status === null) {
    // The last result stays visible, greyed, until the fields are fixed.
    setGreyed(finder, true);
    finder.page.message.textContent = finder.view.texts.fixMarkedFields;
    announceShown(finder.page.form, "invalid", false);
    return;
  }
  showAnswer(finder, answer);
  finder.shownText = finder.search.text;
  setGreyed(finder, false);
  announceShown(finder.page.form, answer.status, true);
}

function onTableKey(finder, event) {
  if (!finder.shown || finder.shown.rows.length === 0) {
    return;
  }
  const command = event.ctrlKey || event.metaKey;
  if (event.key === "ArrowDown" || event.key === "ArrowUp") {
    event.preventDefault();
    step(finder, event.key === "ArrowDown", event.shiftKey);
  } else if (command && event.key.toLowerCase() === "a") {
    event.preventDefault();
    selectAll(finder);
  } else if (command && event.key.toLowerCase() === "c") {
    event.preventDefault();
    copyRows(finder);
  } else if (event.key === "Enter" && event.target === finder.page.table && isCompact(finder) &&
    finder.selection.current >= 0) {
    event.preventDefault(); // the current compact row's details, as its button opens them
    toggleDetails(finder, finder.selection.current);
  }
}

function watchTable(finder) {
  const { table, tableScroll, results, copyButton, csvButton } = finder.page;
  table.addEventListener("click", (event) => {
    const tr = event.target.closest("tr.row");
    if (tr && !results.classList.contains("greyed")) {
      if (event.target.closest("button.more")) {
        toggleDetails(finder, Number(tr.dataset.index));
      }
      choose(finder, Number(tr.dataset.index), event.ctrlKey || event.metaKey, event.shiftKey);
    }
  });
  table.addEventListener("keydown", (event) => onTableKey(finder, event));
  copyButton.addEventListener("click", () => copyRows(finder));
  csvButton.addEventListener("click", () => saveCsv(finder));
  finder.page.printButton.addEventListener("click", () => printSheet(finder));
  finder.page.partsButton.addEventListener("click", () => saveSheetParts(finder));
  tableScroll.addEventListener("scroll", () => followView(finder), { passive: true });
  new ResizeObserver(() => {
    refitOnResize(finder);
    fitToBox(finder);
    followView(finder);
  }).observe(tableScroll);
}

// The calculator's values, as the dialog hands them to the window.
function prefill(finder, values) {
  const { modeButtons, byName, series } = finder.page;
  modeButtons.find((button) => button.value === "divider").checked = true;
  showMode(finder);
  byName.u1.value = values.u1;
  byName.u2.value = values.u2;
  byName.rges.value = values.rges;
  const option = [...series.options].findIndex((o) => o.value === String(values.series));
  if (option >= 0) {
    series.selectedIndex = option;
    finder.form.lastSeriesIndex = option;
  }
  byName.pairs.checked = values.pairs;
  searchNow(finder, request(finder));
}

// The request for the fields as they stand, keeping them (finder_link.js)
// each time it is asked for.
function request(finder) {
  return () => {
    keepState(finder);
    return fieldsRequest(finder);
  };
}

// Whether a field was changed before the finder was set up (it comes after
// the calculator is ready), so that the change still searches.
function typedBefore(finder) {
  return finder.page.inputs.some((input) => input.type === "checkbox" ? input.checked !== input.defaultChecked
    : input.tagName === "INPUT" && input.value !== input.defaultValue);
}

// A result greyed because the fields turned bad stands until they are
// fixed: a worker of its own answers its request again in the page's
// language, shown greyed as before unless a newer result came first.
function reshowGreyed(finder) {
  const text = finder.shownText;
  const worker = startFinderWorker(finder.wasmModule);
  worker.onmessage = (event) => {
    worker.terminate();
    if (finder.shownText === text && finder.page.results.classList.contains("greyed")) {
      showAnswer(finder, parseAnswer(event.data.answer));
      setGreyed(finder, true);
      finder.page.message.textContent = finder.view.texts.fixMarkedFields;
    }
  };
  worker.postMessage(searchMessage(0, text, pageLanguage()));
}

// The page has switched its language (and its static texts): the engine's
// words for the finder in the new one, the texts the finder writes itself
// (the pin current's name, the own values' count, the chart's name and the
// status), and the result searched again for the fields as they stand, so
// that its table, notes, chart and marked fields speak the new language (a
// result greyed by bad fields is asked for again as it was).
function speakPageLanguage(finder, request) {
  finder.view = parseFinderView(finder.api.finderViewTexts(pageLanguage()));
  showMode(finder);
  labelOwnValues(finder);
  finder.page.svg.setAttribute("aria-label", finder.view.texts.chartName);
  if (finder.shown !== null) {
    showChart(finder, finder.shown); // the row axis' words until the new answer comes
  } else {
    finder.chart = chartFrame(finder.view);
    drawChart(finder.page.svg, finder.chart, -1, () => {});
  }
  if (finder.shown !== null && finder.page.results.classList.contains("greyed")) {
    reshowGreyed(finder);
  }
  if (finder.shown !== null || finder.page.faults.childElementCount > 0 || finder.search.running) {
    searchNow(finder, request);
  } else {
    finder.page.message.textContent = "";
  }
}

// Sets up the finder with the compiled engine (for its workers) and the
// page's own engine; the returned object takes the calculator's values.
export function setUpFinder(wasmModule, api) {
  const finder = createFinderState(wasmModule, api);
  const restored = restoreState(finder);
  const onChange = () => scheduleSearch(finder, request(finder));
  // A heading's button: the rows in a column's order (null: the rank
  // order), answered by the engine; the chosen rows stay chosen.
  finder.sortBy = (sort) => {
    if (finder.page.results.classList.contains("greyed")) {
      return;
    }
    finder.sort = sort;
    finder.chosenBeforeSort = chosenDividers(finder);
    searchNow(finder, request(finder));
  };
  finder.search.onAnswer = (answer) => show(finder, answer);
  finder.onSelection = () => enableSheetButtons(finder);
  watchFields(finder, onChange);
  watchSeries(finder, onChange);
  watchTable(finder);
  watchChartSize(finder);
  watchLinkButton(finder);
  document.addEventListener("pagelanguage", () => speakPageLanguage(finder, request(finder)));
  finder.page.form.addEventListener("submit", (event) => {
    event.preventDefault();
    searchNow(finder, request(finder));
  });
  showMode(finder);
  finder.page.svg.setAttribute("aria-label", finder.view.texts.chartName);
  drawChart(finder.page.svg, finder.chart, -1, () => {});
  prepareWorker(finder);
  if (restored || typedBefore(finder)) {
    onChange();
  }
  announceFinderReady(finder.page.form);
  return { prefill: (values) => prefill(finder, values) };
}
