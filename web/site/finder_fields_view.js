// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's fields on the page: the mode they show, the request they
// make and the faults the engine found in them.
import { finderRequestText } from "./finder_form.js";
import { fieldInMode, isConstraint, pinCurrentOf } from "./finder_view.js";

export function currentMode(finder) {
  return finder.page.modeButtons.find((button) => button.checked)?.value ?? "divider";
}

// The request for the fields as they stand: { mode, text }; with
// `everyField` the hidden mode's fields too (finder_form.js).
export function fieldsRequest(finder, everyField = false) {
  const { inputs, byName, series } = finder.page;
  const texts = {};
  const checks = {}; // every check box by its field's name: pairs, showAll, normal
  for (const input of inputs) {
    texts[input.dataset.field] = input.value;
    if (input.type === "checkbox") {
      checks[input.dataset.field] = input.checked;
    }
  }
  const mode = currentMode(finder);
  const state = { texts, mode, reference: byName.reference.value, series: series.value, ...checks,
    ownValues: finder.form.ownValues, sort: finder.sort };
  return { mode, text: finderRequestText(finder.view, state, { everyField }) };
}

// The fields of the mode, the pin current named after the side of the
// reference, its tooltip on its whole field (the input's own title is the
// fault's reason when it has one).
export function showMode(finder) {
  const { form, pinCurrentLabel, byName } = finder.page;
  form.dataset.mode = currentMode(finder);
  const pin = pinCurrentOf(finder.view, byName.reference.value);
  pinCurrentLabel.textContent = pin.label;
  pinCurrentLabel.closest(".field").title = pin.tooltip;
}

function fieldLabel(input) {
  return input.labels[0]?.textContent.replace(/[:\s±]+$/, "").trim() || input.dataset.field;
}

function markField(finder, input, reason) {
  const item = document.createElement("li");
  item.id = `fault-${input.dataset.field}`;
  item.textContent = `${fieldLabel(input)}: ${reason}`;
  finder.page.faults.appendChild(item);
  input.setAttribute("aria-invalid", "true");
  input.setAttribute("aria-describedby", item.id);
  input.title = reason;
  if (isConstraint(finder.view, input.dataset.field)) {
    finder.page.bounds.open = true; // a folded field would hide its red frame
  }
}

// Only a marked field loses its title: a choice keeps the page's own tooltip.
function unmarkField(input) {
  if (input.getAttribute("aria-invalid") !== "true") {
    return;
  }
  input.removeAttribute("aria-invalid");
  input.removeAttribute("aria-describedby");
  input.removeAttribute("title");
}

// Marks each field without a usable value and says why: in its tooltip, as
// the window does, and in a list under the fields for touch screens and
// screen readers.
export function markFields(finder, faults) {
  finder.page.faults.replaceChildren();
  const mode = currentMode(finder);
  for (const input of finder.page.inputs) {
    const reason = fieldInMode(finder.view, input.dataset.field, mode) ? faults.get(input.dataset.field) : undefined;
    if (reason) {
      markField(finder, input, reason);
    } else {
      unmarkField(input);
    }
  }
}

// Calls `onChange` on every change of a field that makes a new request
// (the series has its own handling: it may ask for a file first).
export function watchFields(finder, onChange) {
  const { inputs, series, modeButtons, byName } = finder.page;
  for (const input of inputs) {
    if (input !== series) {
      input.addEventListener(input.type === "checkbox" || input.tagName === "SELECT" ? "change" : "input", onChange);
    }
  }
  for (const button of [...modeButtons, byName.reference]) {
    button.addEventListener("change", () => showMode(finder));
  }
  for (const button of modeButtons) {
    button.addEventListener("change", onChange);
  }
}
