// SPDX-License-Identifier: GPL-3.0-or-later
// The page's static texts as the engine gives them (web/bridge/page_texts.h)
// and where the markup names them: an element's text by data-text="key",
// an attribute by data-text-<attribute>="key" (data-text-first="key": the
// text the page starts with, which its own part then keeps up to date, such as
// the pin current's name after the reference's side). Shared by the page
// (page_language.js) and the build, which writes the German ones into the
// markup (web/fill_page_texts.mjs).

export const TEXT_ATTRIBUTES = ["title", "aria-label", "placeholder", "alt"];

// "key<TAB>text" lines into a Map from key to text.
export function readPageTexts(lines) {
  const texts = new Map();
  for (const line of lines.split("\n")) {
    const tab = line.indexOf("\t");
    if (tab > 0) {
      texts.set(line.slice(0, tab), line.slice(tab + 1));
    }
  }
  return texts;
}
