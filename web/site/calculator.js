// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: the main dialog's fields, its transfer rules and its
// report. Fields are read in the dialog's order; the first one that is no
// number is refused with the dialog's message, and the calculation goes on
// with the values as they stood, which puts the refused field's old value
// back. The report is in the page's language (<html lang>) and follows it
// when the page switches.
const SERIES_KEY = "dravelin.series"; // the list position, kept like the program's profile

const NUMBER_FIELDS = ["u1", "u2", "r1", "r2", "rges"];

// The calculator's one state: its elements, the engine and the values last read.
function createCalculator(api) {
  const form = document.getElementById("calculator");
  return {
    api, form,
    fields: Object.fromEntries(NUMBER_FIELDS.map((name) => [name, form.elements[name]])),
    pairR1: form.elements.pairR1,
    pairR2: form.elements.pairR2,
    series: form.elements.series,
    report: document.getElementById("calc-report"),
    refusal: document.getElementById("refusal"),
    values: { u1: 0, u2: 0, r1: 0, r2: 0, rges: 0, pairR1: false, pairR2: false },
    calculated: null, // the series and values of the report shown, if one is
  };
}

// The values back into the fields, as the dialog writes them.
function writeBack(calc) {
  for (const name of NUMBER_FIELDS) {
    const text = calc.api.writeField(calc.values[name]);
    if (calc.fields[name].value !== text) {
      calc.fields[name].value = text;
    }
  }
  calc.pairR1.checked = calc.values.pairR1;
  calc.pairR2.checked = calc.values.pairR2;
}

// The fields into the values, in the dialog's order; the refused field or null.
function readFields(calc) {
  for (const name of NUMBER_FIELDS) {
    const value = calc.api.readField(calc.fields[name].value);
    if (Number.isNaN(value)) {
      return calc.fields[name];
    }
    calc.values[name] = value;
  }
  calc.values.pairR1 = calc.pairR1.checked;
  calc.values.pairR2 = calc.pairR2.checked;
  return null;
}

// The report of `request` in the page's language.
function showReport(calc, request) {
  const { series, u1, u2, r1, r2, rges, pairR1, pairR2 } = request;
  calc.report.value = calc.api.calculate(series, u1, u2, r1, r2, rges, pairR1, pairR2,
    document.documentElement.lang);
}

function calculate(calc) {
  calc.calculated = { series: Number(calc.series.value), ...calc.values };
  showReport(calc, calc.calculated);
  writeBack(calc);
}

// A switch of the page's language shows the last report again in the new
// language; the fields stay as they are.
function followLanguage(calc) {
  document.addEventListener("pagelanguage", () => {
    if (calc.calculated) {
      showReport(calc, calc.calculated);
    }
  });
}

// "Berechnen": a refused field says so first, then gets its old value back.
function onSubmit(calc, event) {
  event.preventDefault();
  const refused = readFields(calc);
  if (!refused) {
    calculate(calc);
    return;
  }
  calc.refusal.addEventListener("close", () => {
    refused.focus();
    calculate(calc);
    refused.select();
  }, { once: true });
  calc.refusal.showModal();
}

// The series list keeps its position between visits.
function rememberSeries(series) {
  const stored = Number(localStorage.getItem(SERIES_KEY));
  if (Number.isInteger(stored) && stored >= 0 && stored < series.options.length) {
    series.selectedIndex = stored;
  }
  series.addEventListener("change", () => localStorage.setItem(SERIES_KEY, String(series.selectedIndex)));
}

// What the dialog hands to the window "Alternativen"; read from the
// fields without refusing or rewriting any of them.
function finderValues(calc) {
  const { api, fields } = calc;
  return {
    u1: api.fieldForFinder(fields.u1.value),
    u2: api.fieldForFinder(fields.u2.value),
    rges: api.fieldForFinder(fields.rges.value),
    series: Number(calc.series.value),
    pairs: calc.pairR1.checked || calc.pairR2.checked,
  };
}

// "Alternativen suchen" and Ctrl+F in the calculator.
function watchFind(calc, onFind) {
  document.getElementById("calc-find").addEventListener("click", () => onFind(finderValues(calc)));
  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey && !event.altKey && !event.shiftKey && event.key.toLowerCase() === "f" &&
        calc.form.contains(document.activeElement)) {
      event.preventDefault();
      onFind(finderValues(calc));
    }
  });
}

// Sets up the calculator on the page's engine; `onFind(values)` takes
// what it hands to the finder.
export function setUpCalculator(api, onFind) {
  const calc = createCalculator(api);
  calc.form.addEventListener("submit", (event) => onSubmit(calc, event));
  rememberSeries(calc.series);
  watchFind(calc, onFind);
  followLanguage(calc);
  writeBack(calc);
}
