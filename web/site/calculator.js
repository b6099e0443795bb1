// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: the main dialog's fields, its transfer rules and its
// report. Fields are read in the dialog's order; the first one that is no
// number is refused with the dialog's message, and the calculation goes on
// with the values as they stood, which puts the refused field's old value
// back.
const SERIES_KEY = "dravelin.series"; // the list position, kept like the program's profile

const NUMBER_FIELDS = ["u1", "u2", "r1", "r2", "rges"];

export function setUpCalculator(api, onFind) {
  const form = document.getElementById("calculator");
  const fields = Object.fromEntries(NUMBER_FIELDS.map((name) => [name, form.elements[name]]));
  const pairR1 = form.elements.pairR1;
  const pairR2 = form.elements.pairR2;
  const series = form.elements.series;
  const report = document.getElementById("calc-report");
  const refusal = document.getElementById("refusal");

  const values = { u1: 0, u2: 0, r1: 0, r2: 0, rges: 0, pairR1: false, pairR2: false };

  function writeBack() {
    for (const name of NUMBER_FIELDS) {
      const text = api.writeField(values[name]);
      if (fields[name].value !== text) {
        fields[name].value = text;
      }
    }
    pairR1.checked = values.pairR1;
    pairR2.checked = values.pairR2;
  }

  // The fields into the values, in the dialog's order; the refused field or null.
  function readFields() {
    for (const name of NUMBER_FIELDS) {
      const value = api.readField(fields[name].value);
      if (Number.isNaN(value)) {
        return fields[name];
      }
      values[name] = value;
    }
    values.pairR1 = pairR1.checked;
    values.pairR2 = pairR2.checked;
    return null;
  }

  function calculate() {
    report.value = api.calculate(Number(series.value), values.u1, values.u2, values.r1, values.r2,
      values.rges, values.pairR1, values.pairR2);
    writeBack();
  }

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const refused = readFields();
    if (!refused) {
      calculate();
      return;
    }
    refusal.addEventListener("close", () => {
      refused.focus();
      calculate();
      refused.select();
    }, { once: true });
    refusal.showModal();
  });

  const stored = Number(localStorage.getItem(SERIES_KEY));
  if (Number.isInteger(stored) && stored >= 0 && stored < series.options.length) {
    series.selectedIndex = stored;
  }
  series.addEventListener("change", () => localStorage.setItem(SERIES_KEY, String(series.selectedIndex)));

  document.getElementById("calc-find").addEventListener("click", () => onFind(finderValues()));
  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey && !event.altKey && !event.shiftKey && event.key.toLowerCase() === "f" &&
        form.contains(document.activeElement)) {
      event.preventDefault();
      onFind(finderValues());
    }
  });

  // What the dialog hands to the window "Alternativen"; read from the
  // fields without refusing or rewriting any of them.
  function finderValues() {
    return {
      u1: api.fieldForFinder(fields.u1.value),
      u2: api.fieldForFinder(fields.u2.value),
      rges: api.fieldForFinder(fields.rges.value),
      series: Number(series.value),
      pairs: pairR1.checked || pairR2.checked,
    };
  }

  writeBack();
}
