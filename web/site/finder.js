// SPDX-License-Identifier: GPL-3.0-or-later
// The finder: the fields of the window "Alternativen", searching live (at
// once when no search runs, after a short pause in typing while one does),
// in a worker that a newer request replaces; the result in sections (of a
// long answer only the rows in view are drawn), the chart, copying and the
// CSV download.
import { chartModel, drawChart } from "./chart.js";
import { BOUND_FIELDS, fieldInMode, finderRequestText, pinCurrentName } from "./finder_form.js";
import { WHOLE_TABLE_ROWS, scrollToRow, visibleRows } from "./table_window.js";

const TYPING_PAUSE_MS = 150;
const BUSY_AFTER_MS = 500;
const FIX_FIELDS = "Bitte die rot markierten Felder korrigieren.";

// The answer of the engine (web/bridge/finder_answer.h) as an object.
export function parseAnswer(text) {
  const answer = { faults: new Map(), status: null, message: "", wanted: 0, maxDeviation: null, columns: [],
    copyHeadings: [], sections: [], rows: [], csv: "" };
  const csvAt = text.indexOf("\ncsv\n");
  let lines = text;
  if (text.startsWith("csv\n")) {
    answer.csv = text.slice(4);
    lines = "";
  } else if (csvAt >= 0) {
    answer.csv = text.slice(csvAt + 5);
    lines = text.slice(0, csvAt);
  }
  for (const line of lines.split("\n")) {
    const cells = line.split("\t");
    switch (cells[0]) {
      case "fault":
        answer.faults.set(cells[1], cells[2]);
        break;
      case "status":
        answer.status = cells[1];
        break;
      case "chart":
        answer.wanted = Number(cells[1]);
        answer.maxDeviation = cells[2] === "" ? null : Number(cells[2]);
        break;
      case "message":
        answer.message = cells[1];
        break;
      case "column":
        answer.columns.push({ heading: cells[1], title: cells[2], number: cells[3] === "1" });
        break;
      case "copyheadings":
        answer.copyHeadings = cells.slice(1);
        break;
      case "section":
        answer.sections.push({ parts: Number(cells[1]), heading: cells[2], note: "", rows: [] });
        break;
      case "mark":
        answer.rows[answer.rows.length - 1].marked = true;
        break;
      case "note":
        answer.sections[answer.sections.length - 1].note = cells[1];
        break;
      case "row": {
        const section = answer.sections[answer.sections.length - 1];
        const row = { parts: Number(cells[1]), cells: cells.slice(5), copy: [], index: answer.rows.length,
          number: section.rows.length + 1, marked: false,
          bar: { low: Number(cells[2]), nominal: Number(cells[3]), high: Number(cells[4]) } };
        section.rows.push(row);
        answer.rows.push(row);
        break;
      }
      case "copy":
        answer.rows[answer.rows.length - 1].copy = cells.slice(1);
        break;
      default:
        break;
    }
  }
  return answer;
}

// The rows as the engine copies them (plain numbers in base units for a
// spreadsheet): the heading row, then the copied cells of each row,
// tab-separated, LF line ends, as the window copies them.
export function tabSeparatedRows(copyHeadings, rows) {
  let text = copyHeadings.join("\t") + "\n";
  for (const row of rows) {
    text += row.copy.join("\t") + "\n";
  }
  return text;
}

export function setUpFinder(wasmModule) {
  const form = document.getElementById("finder");
  const inputs = [...form.querySelectorAll("[data-field]")];
  const byName = Object.fromEntries(inputs.map((input) => [input.dataset.field, input]));
  const series = byName.series;
  const modeButtons = [...form.querySelectorAll('input[name="mode"]')];
  const pinCurrentLabel = document.getElementById("find-pin-current-label");
  const bounds = document.getElementById("find-bounds");
  const valuesFile = document.getElementById("find-values-file");
  const message = document.getElementById("find-message");
  const busy = document.getElementById("find-busy");
  const copyButton = document.getElementById("find-copy");
  const csvButton = document.getElementById("find-csv");
  const results = document.querySelector(".results");
  const table = document.getElementById("find-table");
  const tableScroll = document.querySelector(".results .table-scroll");
  const nothing = document.getElementById("find-nothing");
  const svg = document.getElementById("find-chart");

  let ownValues = [];
  let searchedMode = "divider"; // the mode of the latest request
  let lastSeriesIndex = series.selectedIndex;
  let worker = null;
  let running = false;
  let nextId = 0;
  let pause = 0;
  let busyTimer = 0;
  let shown = null; // the answer on screen
  let model = null;
  let selected = new Set();
  let current = -1;
  let anchor = -1;
  let rowElements = []; // the drawn rows of the table, by row index
  let painted = new Set(); // the rows last drawn as selected or current
  let sectionViews = []; // per section of a long answer: its spacers and drawn rows
  let windowPending = false;

  function startWorker() {
    worker = new Worker("finder_worker.js");
    worker.postMessage({ module: wasmModule });
    worker.onmessage = (event) => {
      if (event.data.id === nextId) {
        running = false;
        show(parseAnswer(event.data.answer));
        // Settled when no keystroke waits for its search (tests and bench wait for this).
        form.dataset.searching = String(pause !== 0);
      }
    };
  }

  function mode() {
    return modeButtons.find((button) => button.checked)?.value ?? "divider";
  }

  function requestText() {
    const texts = {};
    for (const input of inputs) {
      texts[input.dataset.field] = input.value;
    }
    return finderRequestText({ texts, mode: mode(), reference: byName.reference.value, series: series.value,
      pairs: byName.pairs.checked, showAll: byName.showAll.checked, ownValues });
  }

  // The fields of the mode, the pin current named after the side of the reference.
  function showMode() {
    form.dataset.mode = mode();
    pinCurrentLabel.textContent = pinCurrentName(byName.reference.value) + ":";
  }

  // An idle finder answers a keystroke at once; while a search runs, only the
  // last keystroke of a burst replaces it, so fast typing does not restart
  // the worker for every character.
  function schedule() {
    clearTimeout(pause);
    if (running) {
      pause = setTimeout(searchNow, TYPING_PAUSE_MS);
    } else {
      searchNow();
    }
  }

  function searchNow() {
    clearTimeout(pause);
    pause = 0;
    form.dataset.searching = "true";
    if (!worker) {
      startWorker();
    } else if (running) {
      worker.terminate(); // a newer request stops the older one
      startWorker();
    }
    nextId += 1;
    running = true;
    searchedMode = mode();
    worker.postMessage({ id: nextId, request: requestText() });
    if (!busyTimer && busy.hidden) {
      busyTimer = setTimeout(() => {
        busyTimer = 0;
        if (running) {
          busy.hidden = false;
          message.textContent = "Suche läuft …";
        }
      }, BUSY_AFTER_MS);
    }
  }

  // Marks each field without a usable value and says why: in its tooltip, as
  // the window does, and in a list under the fields for touch screens and
  // screen readers.
  function markFields(faults) {
    const list = document.getElementById("find-faults");
    list.replaceChildren();
    for (const input of inputs) {
      const reason = fieldInMode(input.dataset.field, mode()) ? faults.get(input.dataset.field) : undefined;
      if (reason) {
        const item = document.createElement("li");
        item.id = `fault-${input.dataset.field}`;
        const label = input.labels[0]?.textContent.replace(/[:\s±]+$/, "").trim() || input.dataset.field;
        item.textContent = `${label}: ${reason}`;
        list.appendChild(item);
        input.setAttribute("aria-invalid", "true");
        input.setAttribute("aria-describedby", item.id);
        input.title = reason;
        if (BOUND_FIELDS.includes(input.dataset.field)) {
          bounds.open = true; // a folded field would hide its red frame
        }
      } else {
        input.removeAttribute("aria-invalid");
        input.removeAttribute("aria-describedby");
        input.removeAttribute("title");
      }
    }
  }

  function setGreyed(greyed) {
    results.classList.toggle("greyed", greyed);
    table.setAttribute("aria-disabled", String(greyed));
    const found = shown !== null && shown.status === "found";
    csvButton.disabled = greyed || !found;
    copyButton.disabled = greyed || !found;
  }

  function show(answer) {
    clearTimeout(busyTimer);
    busyTimer = 0;
    busy.hidden = true;
    markFields(answer.faults);
    if (answer.status === null) {
      // The last result stays visible, greyed, until the fields are fixed.
      setGreyed(true);
      message.textContent = FIX_FIELDS;
      form.dataset.state = "invalid";
      return;
    }
    shown = answer;
    selected = new Set();
    current = -1;
    anchor = -1;
    painted = new Set();
    fillTable();
    const regulator = searchedMode === "regulator";
    model = chartModel(answer.wanted, answer.maxDeviation,
      answer.sections.map((section) => ({ heading: section.heading, bars: section.rows.map((row) => row.bar) })),
      regulator ? "Vout / V" : "U2 bei U1 / V");
    svg.setAttribute("aria-label", `Toleranzdiagramm: ${regulator ? "Vout" : "U2"} jedes Teilers`);
    redrawChart();
    // Nothing found: the engine's reason (what each limit removed) stands
    // where the table would be.
    const none = answer.status === "none";
    nothing.textContent = none ? answer.message : "";
    nothing.hidden = !none;
    tableScroll.hidden = none;
    svg.closest("figure").hidden = none;
    message.textContent = answer.status === "found" ? ""
      : none ? "Kein Teiler gefunden."
        : "Diese Anfrage kann nicht gesucht werden.";
    setGreyed(false);
    form.dataset.state = answer.status;
    form.dataset.updates = String(Number(form.dataset.updates || 0) + 1);
  }

  function fillHeadings() {
    table.tHead?.remove();
    const row = table.createTHead().insertRow();
    const number = document.createElement("th");
    number.scope = "col";
    number.textContent = "Nr.";
    number.title = "Nummer im Abschnitt, wie im Diagramm";
    row.appendChild(number);
    for (const column of shown.columns) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = column.heading;
      th.title = column.title;
      th.className = column.number ? "figure" : "text";
      row.appendChild(th);
    }
  }

  // Each section in a body of its own: its heading, its note and its rows;
  // in a long answer spacers stand for the rows out of view.
  function fillTable() {
    fillHeadings();
    for (const body of [...table.tBodies]) {
      body.remove();
    }
    rowElements = [];
    const width = shown.columns.length + 1;
    const windowed = shown.rows.length > WHOLE_TABLE_ROWS;
    sectionViews = shown.sections.map((section) => {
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
      if (!windowed) {
        section.rows.forEach((row) => drawRow(body, null, row));
        return null;
      }
      return { section, body, before: spacer(body, width), after: spacer(body, width), first: -1, last: -1,
        rowHeight: 0 };
    }).filter((view) => view !== null);
    // In the next frame: its layout then is not added to the task that
    // read the answer.
    followView();
  }

  function spacer(body, width) {
    const tr = body.insertRow();
    tr.className = "spacer";
    tr.setAttribute("aria-hidden", "true");
    tr.insertCell().colSpan = width;
    return tr;
  }

  // Draws the rows of each section that lie in the scroll box (and a few
  // more), removing those that left it. A view at the end stays there,
  // though the rows drawn there may be higher than estimated.
  function drawRowsInView() {
    const atEnd = () => tableScroll.scrollTop + tableScroll.clientHeight >= tableScroll.scrollHeight - 1;
    const wasAtEnd = tableScroll.scrollTop > 0 && atEnd();
    drawSectionsInView();
    if (wasAtEnd && !atEnd()) {
      tableScroll.scrollTop = tableScroll.scrollHeight;
      drawSectionsInView();
    }
  }

  // Sections are done from the top, as each one's position depends on the
  // heights of those above. A section not drawn yet takes the row height of
  // the one above; the first one measures its height on its first rows and
  // then draws again.
  function drawSectionsInView() {
    let estimate = 0;
    for (const view of sectionViews) {
      for (let pass = 0; pass < 2; ++pass) {
        const range = visibleRows({ count: view.section.rows.length, rowsTop: view.before.offsetTop,
          rowHeight: view.rowHeight || estimate, viewTop: tableScroll.scrollTop,
          viewHeight: tableScroll.clientHeight });
        if (range.first === view.first && range.last === view.last) {
          break;
        }
        drawSectionRows(view, range.first, range.last, estimate);
      }
      estimate = view.rowHeight || estimate;
    }
  }

  function drawSectionRows(view, first, last, estimate) {
    for (const row of view.section.rows.slice(Math.max(0, view.first), Math.max(0, view.last))) {
      rowElements[row.index]?.remove();
      delete rowElements[row.index];
    }
    for (const row of view.section.rows.slice(first, last)) {
      drawRow(view.body, view.after, row);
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

  // A long answer's rows follow the scroll box, once a frame.
  function followView() {
    if (!windowPending && sectionViews.length > 0) {
      windowPending = true;
      requestAnimationFrame(() => {
        windowPending = false;
        drawRowsInView();
      });
    }
  }

  // Brings row `index` into the scroll box, drawing it first if it is not.
  function revealRow(index) {
    const view = sectionViews.find((v) => v.section.rows.length > 0 &&
      index >= v.section.rows[0].index && index <= v.section.rows[v.section.rows.length - 1].index);
    if (view && !rowElements[index]) {
      tableScroll.scrollTop = scrollToRow({ at: index - view.section.rows[0].index, rowsTop: view.before.offsetTop,
        rowHeight: view.rowHeight, viewTop: tableScroll.scrollTop, viewHeight: tableScroll.clientHeight,
        headHeight: table.tHead.offsetHeight });
      drawRowsInView();
    }
    rowElements[index]?.scrollIntoView({ block: "nearest" });
  }

  function drawRow(body, before, row) {
    const tr = document.createElement("tr");
    tr.className = row.marked ? "row not-better" : "row";
    tr.dataset.index = String(row.index);
    paintRow(tr, row.index); // a row chosen before it is drawn (by key or in the chart) shows so
    const number = tr.insertCell();
    number.className = "number";
    number.textContent = String(row.number);
    shown.columns.forEach((column, i) => {
      const td = tr.insertCell();
      // A value keeps its unit on its line when a leg of two parts wraps.
      td.textContent = column.number ? row.cells[i] : row.cells[i].replace(/(\d) (?=\S*Ohm)/g, "$1\u00a0");
      td.className = column.number ? "figure" : "text";
    });
    body.insertBefore(tr, before);
    rowElements[row.index] = tr;
  }

  function paintRow(tr, index) {
    tr.setAttribute("aria-selected", String(selected.has(index)));
    tr.classList.toggle("current", index === current);
  }

  function redrawChart() {
    drawChart(svg, model, selected.size === 1 ? [...selected][0] : current, (row) => {
      choose(row, false, false);
      revealRow(row);
    });
  }

  // Repaints only the drawn rows whose state changes.
  function updateSelection() {
    const now = new Set(selected);
    if (current >= 0) {
      now.add(current);
    }
    for (const index of new Set([...painted, ...now])) {
      if (rowElements[index]) {
        paintRow(rowElements[index], index);
      }
    }
    painted = now;
    redrawChart();
  }

  function choose(index, toggle, range) {
    if (range && anchor >= 0) {
      selected = new Set();
      for (let i = Math.min(anchor, index); i <= Math.max(anchor, index); ++i) {
        selected.add(i);
      }
    } else if (toggle) {
      if (selected.has(index)) {
        selected.delete(index);
      } else {
        selected.add(index);
      }
      anchor = index;
    } else {
      selected = new Set([index]);
      anchor = index;
    }
    current = index;
    updateSelection();
  }

  function chosenRows() {
    if (!shown) {
      return [];
    }
    return selected.size === 0 ? shown.rows : shown.rows.filter((row) => selected.has(row.index));
  }

  async function copyRows() {
    if (!shown || shown.status !== "found" || results.classList.contains("greyed")) {
      return;
    }
    const text = tabSeparatedRows(shown.copyHeadings, chosenRows());
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      const area = document.createElement("textarea");
      area.value = text;
      document.body.appendChild(area);
      area.select();
      document.execCommand("copy");
      area.remove();
      table.focus();
    }
    message.textContent = chosenRows().length === 1 ? "1 Zeile kopiert." : `${chosenRows().length} Zeilen kopiert.`;
  }

  function saveCsv() {
    const blob = new Blob([shown.csv], { type: "text/csv;charset=utf-8" });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = "alternativen.csv";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  table.addEventListener("click", (event) => {
    const tr = event.target.closest("tr.row");
    if (tr && !results.classList.contains("greyed")) {
      choose(Number(tr.dataset.index), event.ctrlKey || event.metaKey, event.shiftKey);
    }
  });
  table.addEventListener("keydown", (event) => {
    if (!shown || shown.rows.length === 0) {
      return;
    }
    const last = shown.rows.length - 1;
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const next = current < 0 ? 0 : Math.min(last, Math.max(0, current + (event.key === "ArrowDown" ? 1 : -1)));
      choose(next, false, event.shiftKey);
      revealRow(next);
    } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "a") {
      event.preventDefault();
      selected = new Set(shown.rows.map((row) => row.index));
      updateSelection();
    } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "c") {
      event.preventDefault();
      copyRows();
    }
  });
  copyButton.addEventListener("click", copyRows);
  csvButton.addEventListener("click", saveCsv);

  for (const input of inputs) {
    if (input === series) {
      continue;
    }
    input.addEventListener(input.type === "checkbox" || input.tagName === "SELECT" ? "change" : "input", schedule);
  }
  for (const button of [...modeButtons, byName.reference]) {
    button.addEventListener("change", showMode);
  }
  for (const button of modeButtons) {
    button.addEventListener("change", schedule);
  }
  series.addEventListener("change", () => {
    if (series.value !== "0") {
      lastSeriesIndex = series.selectedIndex;
      schedule();
      return;
    }
    valuesFile.value = "";
    valuesFile.click();
  });
  valuesFile.addEventListener("change", async () => {
    const file = valuesFile.files[0];
    if (!file) {
      series.selectedIndex = lastSeriesIndex;
      return;
    }
    const reading = await readValueFile(file);
    if (reading.error !== undefined) {
      alert(reading.error);
      series.selectedIndex = lastSeriesIndex;
      return;
    }
    ownValues = reading.values;
    series.options[series.selectedIndex].textContent = `Eigene Werte (${ownValues.length})…`;
    lastSeriesIndex = series.selectedIndex;
    schedule();
  });
  valuesFile.addEventListener("cancel", () => {
    series.selectedIndex = lastSeriesIndex;
  });
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    searchNow();
  });
  new ResizeObserver(() => model && redrawChart()).observe(svg);
  tableScroll.addEventListener("scroll", followView, { passive: true });
  new ResizeObserver(followView).observe(tableScroll);

  let api = null;

  // A file of own values: refused by its size at once, as the window refuses
  // it, before any of it is read; else read in a worker of its own.
  function readValueFile(file) {
    const refusal = api.valueFileRefusal(file.name, file.size);
    if (refusal !== "") {
      return Promise.resolve({ error: refusal });
    }
    return new Promise((resolve) => {
      const reader = new Worker("value_file_worker.js");
      const done = (reading) => {
        reader.terminate();
        resolve(reading);
      };
      const unreadable = { error: api.valueFileRefusal(file.name, file.size, true) };
      reader.onmessage = (event) => done(event.data.failed ? unreadable : event.data);
      reader.onerror = () => done(unreadable);
      reader.postMessage({ module: wasmModule, file });
    });
  }

  showMode();
  drawChart(svg, null, -1, () => {});
  // The worker starts once the calculator is ready, not competing with it.
  setTimeout(() => {
    if (!worker) {
      startWorker();
    }
  }, 0);

  return {
    // The calculator's values, as the dialog hands them to the window.
    prefill(values) {
      modeButtons.find((button) => button.value === "divider").checked = true;
      showMode();
      byName.u1.value = values.u1;
      byName.u2.value = values.u2;
      byName.rges.value = values.rges;
      const option = [...series.options].findIndex((o) => o.value === String(values.series));
      if (option >= 0) {
        series.selectedIndex = option;
        lastSeriesIndex = option;
      }
      byName.pairs.checked = values.pairs;
      searchNow();
    },
    useApi(loaded) {
      api = loaded;
    },
  };
}
