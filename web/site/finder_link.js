// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's whole state (every field of both modes, the mode, the series
// with its own values, the check boxes) in the page's address and in the
// browser's storage, in the engine's text form (finder_form_state.h), as the
// address' fragment: "?lang=en#v=1&mode=regulator&vout=5…". A fragment never
// goes to the server, so no server's limit on addresses applies and the
// offline copy serves it alike. Opening such an address fills the form with
// it; without one the page starts as it was last left. Own values travel in
// the link in full, so a link restores exactly the list it was made with (a
// list of 5000 values makes a link of some 40 kB, which browsers open; mail
// may cut it).
import { fieldsRequest, showMode } from "./finder_fields_view.js";
import { pageLanguage } from "./finder_state.js";
import { labelOwnValues } from "./finder_value_file.js";
import { isConstraint } from "./finder_view.js";
import { readPageTexts } from "./page_texts.js";

const STORE_KEY = "dravelin.finder";

function addressWith(state) {
  const address = new URL(location.href);
  address.hash = state;
  return address;
}

// Puts the form's state into the address (replacing it: no new history
// entry) and into the browser's storage.
export function keepState(finder) {
  const state = finder.api.finderStateText(fieldsRequest(finder, true).text);
  history.replaceState(history.state, "", addressWith(state));
  try {
    localStorage.setItem(STORE_KEY, state);
  } catch {
    // No storage: the address still holds the state.
  }
}

// Fills the form from the engine's request lines ("name\tvalue"). Values go
// in as values, never as markup.
function fillForm(finder, lines) {
  const { byName, modeButtons, series, bounds } = finder.page;
  const ownValues = [];
  let constraintGiven = false;
  for (const line of lines.split("\n")) {
    const tab = line.indexOf("\t");
    const [name, value] = [line.slice(0, tab), line.slice(tab + 1)];
    if (tab < 0) {
      continue;
    } else if (name === "value") {
      ownValues.push(Number(value));
    } else if (name === "mode") {
      const button = modeButtons.find((b) => b.value === value);
      if (button) {
        button.checked = true;
      }
    } else if (name === "series") {
      const index = [...series.options].findIndex((option) => option.value === value);
      if (index >= 0) {
        series.selectedIndex = index;
        finder.form.lastSeriesIndex = index;
      }
    } else if (byName[name] !== undefined) {
      const input = byName[name];
      if (input.type === "checkbox") {
        input.checked = value === "1";
      } else {
        input.value = value;
      }
      constraintGiven ||= value !== "" && isConstraint(finder.view, name);
    }
  }
  finder.form.ownValues = ownValues;
  labelOwnValues(finder);
  bounds.open = constraintGiven;
  showMode(finder);
}

// The state of the address, else the one the browser kept; whether there was one.
export function restoreState(finder) {
  const { api } = finder;
  let lines = api.finderStateFields(location.hash.slice(1));
  if (lines === "") {
    try {
      lines = api.finderStateFields(localStorage.getItem(STORE_KEY) ?? "");
    } catch {
      lines = "";
    }
  }
  if (lines === "") {
    return false;
  }
  fillForm(finder, lines);
  return true;
}

// "Link kopieren": the address with the state on the clipboard and a word
// that it is there; when the browser refuses the clipboard, the link shown
// selected in a field of its own to copy by hand.
export function watchLinkButton(finder) {
  const { linkButton, linkNote, linkField } = finder.page;
  const say = (key) => readPageTexts(finder.api.pageTexts(pageLanguage())).get(key);
  linkButton.addEventListener("click", async () => {
    keepState(finder);
    const link = location.href;
    try {
      await navigator.clipboard.writeText(link);
      linkField.hidden = true;
      linkNote.textContent = say("page.link.copied");
    } catch {
      linkField.value = link;
      linkField.hidden = false;
      linkNote.textContent = say("page.link.refused");
      linkField.focus();
      linkField.select();
    }
    linkNote.hidden = false;
  });
  document.addEventListener("pagelanguage", () => {
    linkNote.hidden = true;
    linkField.hidden = true;
  });
}
