// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's static texts into its markup, so that the page paints
// in German with no script, from the engine's catalogue and no copy of it:
//   node fill_page_texts.mjs <site folder> <source folder>
// In <site>/index.html each data-text="key" gets the German text as its
// content (the element is empty in the source), so does each
// data-text-first="key" (a text its part of the page sets itself once
// running, such as the pin current's name), each data-text-<attribute>
// ="key" that attribute, the element with data-failure="key" the text in
// both languages (data-failure-de, data-failure-en: main.js shows it when
// the engine itself could not be loaded), and <!-- @HELP@ --> the German
// help. The English help goes beside it as help.en.html. A key the engine
// does not know in either language stops the build.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [site, source] = process.argv.slice(2);
const { loadEngine } = await import(pathToFileURL(path.join(site, "engine_api.js")).href);
const { readPageTexts, TEXT_ATTRIBUTES } = await import(pathToFileURL(path.join(site, "page_texts.js")).href);
const api = await loadEngine(await WebAssembly.compile(readFileSync(path.join(site, "dravelin_engine.wasm"))));
const german = readPageTexts(api.pageTexts("de"));
const english = readPageTexts(api.pageTexts("en"));

function escaped(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// The text of `key` in `texts`, escaped for the markup.
function textOf(texts, key) {
  if (!german.has(key) || !english.has(key)) {
    throw new Error(`the page names the text "${key}", which the engine does not give in both languages`);
  }
  return escaped(texts.get(key));
}

// An opening tag with its texts' attributes put in, after its name.
function filledTag(tag, name, rest) {
  let added = "";
  for (const attribute of TEXT_ATTRIBUTES) {
    const key = rest.match(new RegExp(`\\sdata-text-${attribute}="([^"]*)"`))?.[1];
    if (key !== undefined) {
      added += ` ${attribute}="${textOf(german, key)}"`;
    }
  }
  const failure = rest.match(/\sdata-failure="([^"]*)"/)?.[1];
  if (failure !== undefined) {
    added += ` data-failure-de="${textOf(german, failure)}" data-failure-en="${textOf(english, failure)}"`;
  }
  return added === "" ? tag : `<${name}${added}${rest}>`;
}

// A fragment of help without its licence line.
function help(lang) {
  return readFileSync(path.join(source, `help.${lang}.html`), "utf8").replace(/^<!--[^\n]*-->\n/, "");
}

const page = path.join(site, "index.html");
let html = readFileSync(page, "utf8");
html = html.replace(/<([a-z][a-z0-9]*)(\s[^>]*)?>/g, (tag, name, rest = "") => filledTag(tag, name, rest));
html = html.replace(/(<[a-z][a-z0-9]*[^>]*\sdata-text(?:-first)?="([^"]*)"[^>]*>)[^<]*/g,
  (all, tag, key) => tag + textOf(german, key));
html = html.replace("<!-- @HELP@ -->\n", () => help("de"));
writeFileSync(page, html);
writeFileSync(path.join(site, "help.en.html"), help("en"));
