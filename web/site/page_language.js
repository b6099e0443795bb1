// SPDX-License-Identifier: GPL-3.0-or-later
// The page in German or English. <html lang> holds the language
// (page_language_start.js chose it before the first paint). The static
// texts come from the engine (api.pageTexts), the help from one fragment per
// language (help.<lang>.html; the German one is in the markup). The switch
// "Deutsch | English" keeps every field and result: it rewrites the static
// texts, puts the choice into the address (?lang=) and the browser's storage
// and then tells the calculator and the finder by the event "pagelanguage"
// on document, so that they show their results in the new language.
import { readPageTexts, TEXT_ATTRIBUTES } from "./page_texts.js";

const STORE_KEY = "dravelin.lang"; // page_language_start.js reads it
const helps = new Map();
const root = document.documentElement;

// "de" or "en", as <html lang> says.
export function pageLanguage() {
  return root.lang === "en" ? "en" : "de";
}

// The help's markup in `lang`, fetched once.
function helpOf(lang) {
  if (!helps.has(lang)) {
    helps.set(lang, fetch(`help.${lang}.html`).then((response) => {
      if (!response.ok) {
        throw new Error(`help.${lang}.html: ${response.status}`);
      }
      return response.text();
    }));
  }
  return helps.get(lang);
}

// The English page needs its help with its first paint: fetched as soon as
// this module runs, beside the engine's compilation.
if (pageLanguage() !== "de") {
  helps.set("de", Promise.resolve(document.getElementById("help-text").innerHTML));
  helpOf(pageLanguage()).catch(() => {});
}

function showTexts(texts) {
  for (const element of document.querySelectorAll("[data-text]")) {
    const text = texts.get(element.dataset.text);
    if (text !== undefined) {
      element.textContent = text;
    }
  }
  for (const attribute of TEXT_ATTRIBUTES) {
    for (const element of document.querySelectorAll(`[data-text-${attribute}]`)) {
      const text = texts.get(element.getAttribute(`data-text-${attribute}`));
      if (text !== undefined) {
        element.setAttribute(attribute, text);
      }
    }
  }
}

// The help in `lang`; the one shown stays when the fragment cannot be had
// (offline before the page was kept).
async function showHelp(lang) {
  try {
    const help = await helpOf(lang);
    if (pageLanguage() === lang) {
      document.getElementById("help-text").innerHTML = help;
    }
  } catch {
    helps.delete(lang);
  }
}

function showPressed(lang) {
  for (const button of document.querySelectorAll("[data-language]")) {
    button.setAttribute("aria-pressed", String(button.dataset.language === lang));
  }
}

// The choice in the address (keeping its other parameters and the #part)
// and in the browser's storage, for the next visit.
function remember(lang) {
  const address = new URL(location.href);
  address.searchParams.set("lang", lang);
  history.replaceState(history.state, "", address);
  try {
    localStorage.setItem(STORE_KEY, lang);
  } catch {
    // No storage: the address still holds the choice.
  }
}

// Shows the page in `lang` ("de" or "en"); resolves once the calculator and
// the finder have been told.
export async function switchLanguage(api, lang) {
  if (lang === pageLanguage()) {
    return;
  }
  root.lang = lang;
  showTexts(readPageTexts(api.pageTexts(lang)));
  showPressed(lang);
  remember(lang);
  await showHelp(lang);
  if (pageLanguage() === lang) {
    document.dispatchEvent(new CustomEvent("pagelanguage", { detail: { lang } }));
  }
}

// The page shown again after a load failure: its text says why.
export function revealPage() {
  delete root.dataset.languagePending;
}

// Puts the page's first language in place (the markup is German) and
// makes the switch work; the other help is fetched ahead for a quick switch.
export async function setUpPageLanguage(api) {
  const lang = pageLanguage();
  if (lang !== "de") {
    showTexts(readPageTexts(api.pageTexts(lang)));
    await showHelp(lang);
  } else {
    helps.set("de", Promise.resolve(document.getElementById("help-text").innerHTML));
  }
  showPressed(lang);
  for (const button of document.querySelectorAll("[data-language]")) {
    button.addEventListener("click", () => switchLanguage(api, button.dataset.language));
  }
  revealPage();
  helpOf(lang === "de" ? "en" : "de").catch(() => {});
}
