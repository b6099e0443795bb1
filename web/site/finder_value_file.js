// SPDX-License-Identifier: GPL-3.0-or-later
// "Eigene Werte…" in the series: a file of own values, refused by its size
// at once, as the window refuses it, before any of it is read; else read in
// a worker of its own (finder_protocol.js). A refused or cancelled file puts
// the series back.
import { startValueFileWorker } from "./finder_protocol.js";
import { pageLanguage } from "./finder_state.js";
import { countedText } from "./finder_view.js";

function readValueFile(finder, file) {
  const { api, wasmModule } = finder;
  const lang = pageLanguage();
  const refusal = api.valueFileRefusal(file.name, file.size, false, lang);
  if (refusal !== "") {
    return Promise.resolve({ error: refusal });
  }
  return new Promise((resolve) => {
    const reader = startValueFileWorker(wasmModule, file, lang);
    const done = (reading) => {
      reader.terminate();
      resolve(reading);
    };
    const unreadable = { error: api.valueFileRefusal(file.name, file.size, true, lang) };
    reader.onmessage = (event) => done(event.data.failed ? unreadable : event.data);
    reader.onerror = () => done(unreadable);
  });
}

function restoreSeries(finder) {
  finder.page.series.selectedIndex = finder.form.lastSeriesIndex;
}

async function takeValueFile(finder, onChange) {
  const { series, valuesFile } = finder.page;
  const file = valuesFile.files[0];
  if (!file) {
    restoreSeries(finder);
    return;
  }
  const reading = await readValueFile(finder, file);
  if (reading.error !== undefined) {
    alert(reading.error);
    restoreSeries(finder);
    return;
  }
  finder.form.ownValues = reading.values;
  labelOwnValues(finder);
  finder.form.lastSeriesIndex = series.selectedIndex;
  onChange();
}

// The series' choice of own values once a file is read: "Eigene Werte (12)…".
export function labelOwnValues(finder) {
  const { series } = finder.page;
  const choice = [...series.options].find((option) => option.value === "0");
  if (choice && finder.form.ownValues.length > 0) {
    choice.textContent = countedText(finder.view, "ownValuesChoice", finder.form.ownValues.length);
  }
}

// A series is a new request at once; own values ask for their file first.
export function watchSeries(finder, onChange) {
  const { series, valuesFile } = finder.page;
  series.addEventListener("change", () => {
    if (series.value !== "0") {
      finder.form.lastSeriesIndex = series.selectedIndex;
      onChange();
      return;
    }
    valuesFile.value = "";
    valuesFile.click();
  });
  valuesFile.addEventListener("change", () => takeValueFile(finder, onChange));
  valuesFile.addEventListener("cancel", () => restoreSeries(finder));
}
