// SPDX-License-Identifier: GPL-3.0-or-later
import { chartFrame } from "./finder_chart_view.js";
import { parseFinderView } from "./finder_view.js";

// The page's language ("de" or "en"), which the page sets on <html lang>;
// every text the finder asks the engine for is in it.
export function pageLanguage() {
  return document.documentElement.lang;
}

// The finder's one state object, shared by its modules: the page's elements,
// the engine, the form's own values, the search that runs, the answer on
// screen with its chart, the engine's view of the finder, the selection and the table's drawn rows.

function elements() {
  const form = document.getElementById("finder");
  const inputs = [...form.querySelectorAll("[data-field]")];
  const byName = Object.fromEntries(inputs.map((input) => [input.dataset.field, input]));
  return {
    form, inputs, byName, series: byName.series,
    modeButtons: [...form.querySelectorAll('input[name="mode"]')],
    pinCurrentLabel: document.getElementById("find-pin-current-label"),
    bounds: document.getElementById("find-bounds"),
    faults: document.getElementById("find-faults"),
    valuesFile: document.getElementById("find-values-file"),
    message: document.getElementById("find-message"),
    busy: document.getElementById("find-busy"),
    copyButton: document.getElementById("find-copy"),
    csvButton: document.getElementById("find-csv"),
    linkButton: document.getElementById("find-link"),
    linkNote: document.getElementById("find-link-note"),
    linkField: document.getElementById("find-link-field"),
    printButton: document.getElementById("find-print-sheet"),
    partsButton: document.getElementById("find-parts-list"),
    sheet: document.getElementById("design-sheet"),
    results: document.querySelector(".results"),
    table: document.getElementById("find-table"),
    tableScroll: document.querySelector(".results .table-scroll"),
    nothing: document.getElementById("find-nothing"),
    svg: document.getElementById("find-chart"),
  };
}

// `wasmModule` is the compiled engine (for the workers), `api` the page's
// own (engine_api.js).
export function createFinderState(wasmModule, api) {
  const page = elements();
  const view = parseFinderView(api.finderViewTexts(pageLanguage()));
  return {
    page, wasmModule, api,
    view, // the fields, words, timers and chart lines as the engine describes them (finder_view.js)
    // What the form holds beyond its fields.
    form: { ownValues: [], lastSeriesIndex: page.series.selectedIndex },
    // The worker and its timers (finder_search.js); `nextId` is the latest
    // request, the only one whose answer is shown.
    // `text` is the request of the latest.
    search: { worker: null, running: false, nextId: 0, text: "", pause: 0, busyTimer: 0,
      onAnswer: () => {} },
    shown: null, // the answer on screen (finder_answer.js)
    sort: null, // the order asked for: { key, direction } (finder_answer.js' columns), null for the rank order
    chosenBeforeSort: null, // the rows chosen when the order changed, to choose again
    sortBy: () => {}, // set by finder.js
    shownText: "", // the request it answers
    chart: chartFrame(view), // its chart: the engine's model and the view's words (finder_chart_view.js)
    selection: { selected: new Set(), current: -1, anchor: -1, painted: new Set() },
    // The drawn rows by row index; per section of a long answer its spacers and range.
    table: { rowElements: [], sectionViews: [], windowPending: false, folded: new Set() },
  };
}
