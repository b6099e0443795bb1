// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language, chosen before anything is painted (a classic script
// in <head>, so it runs before the body is shown): "?lang=de|en" in the
// address, else the visitor's earlier choice (page_language.js stores it),
// else the browser's first language, German for German and English for any
// other. It becomes <html lang>, the one place the page's code reads the
// language from. The markup holds the German texts; for English the page
// stays hidden until page_language.js has put the English ones in.
"use strict";
{
  const languages = ["de", "en"];
  const storeKey = "dravelin.lang"; // page_language.js writes it
  const chosen = () => {
    const asked = new URLSearchParams(location.search).get("lang");
    if (languages.includes(asked)) {
      return asked;
    }
    try {
      const stored = localStorage.getItem(storeKey);
      if (languages.includes(stored)) {
        return stored;
      }
    } catch {
      // No storage (blocked by the browser): the browser's language decides.
    }
    const first = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return /^de(-|$)/i.test(first) ? "de" : "en";
  };
  const root = document.documentElement;
  root.lang = chosen();
  if (root.lang !== "de") {
    root.dataset.languagePending = "true";
  }
}
