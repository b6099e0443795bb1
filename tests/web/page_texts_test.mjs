// SPDX-License-Identifier: GPL-3.0-or-later
// The page's static texts as the engine built as WebAssembly gives them
// (dravelin_page_texts, web/bridge/page_texts.h) against the markup that
// names them (web/site/index.html.in): every key the markup names is given
// in both languages, each once, shown as the page shows it (no mnemonic
// marker, one line), and no English text holds a German word.
//   DRAVELIN_SITE=<site folder> node --test page_texts_test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const { germanWordsIn } = createRequire(import.meta.url)("./german_words.cjs");
const site = path.resolve(process.env.DRAVELIN_SITE ?? "build/wasm/site");
const { loadEngine } = await import(pathToFileURL(path.join(site, "engine_api.js")).href);
const api = await loadEngine(await WebAssembly.compile(readFileSync(path.join(site, "dravelin_engine.wasm"))));
const source = readFileSync(path.join(here, "../../web/site/index.html.in"), "utf8");
const named = new Set([...source.matchAll(/\sdata-(?:text(?:-[a-z-]+)?|failure)="([^"]*)"/g)].map((match) => match[1]));

// The engine's lines in `lang` as [key, text] pairs.
function lines(lang) {
  return api.pageTexts(lang).split("\n").filter((line) => line !== "").map((line) => {
    const cells = line.split("\t");
    assert.equal(cells.length, 2, `one key and one text: ${JSON.stringify(line)}`);
    return cells;
  });
}

for (const lang of ["de", "en"]) {
  test(`${lang}: each key once, every key of the markup, no mnemonic marker`, () => {
    const pairs = lines(lang);
    const keys = pairs.map(([key]) => key);
    assert.equal(new Set(keys).size, keys.length, "a key given twice");
    for (const key of named) {
      assert.ok(keys.includes(key), `the markup names ${key}`);
    }
    for (const [key, text] of pairs) {
      assert.ok(text.length > 0 && !text.includes("&"), `${key}: ${JSON.stringify(text)}`);
    }
  });
}

test("the languages give the same keys, and anything else is German", () => {
  assert.deepEqual(lines("en").map(([key]) => key), lines("de").map(([key]) => key));
  assert.equal(api.pageTexts("fr"), api.pageTexts("de"));
});

// Worked examples: the German as the page showed it before it had English.
const EXAMPLES = [
  ["page.title", "Dravelin – Spannungsteiler mit Normwerten", "Dravelin – Voltage divider with standard values"],
  ["dialog.calculate", "Berechnen", "Calculate"],
  ["finder.form.window", "Fenster ±", "Window ±"],
  ["dialog.notANumber", "Geben Sie bitte eine Zahl ein.", "Please enter a number."],
  ["page.finder.referenceTip",
    "unten: Vref über R2, vom Feedback-Pin nach Masse (Schaltregler, Shunt-Referenzen); " +
    "oben: Vref über R1, vom Ausgang zum Adjust-Pin (einstellbare Dreibein-Regler)",
    "bottom: Vref across R2, from the feedback pin to ground (switching regulators, shunt references); " +
    "top: Vref across R1, from the output to the adjust pin (adjustable three-terminal regulators)"],
];

test("worked examples in both languages", () => {
  const german = new Map(lines("de"));
  const english = new Map(lines("en"));
  for (const [key, de, en] of EXAMPLES) {
    assert.equal(german.get(key), de, key);
    assert.equal(english.get(key), en, key);
  }
});

test("no English text holds a German word, nor does the English help", () => {
  const help = readFileSync(path.join(here, "../../web/site/help.en.html"), "utf8");
  const found = [...lines("en").map(([, text]) => text), help]
    .flatMap((text) => germanWordsIn(text).map((word) => `${word} in ${JSON.stringify(text.slice(0, 80))}`));
  assert.deepEqual(found, []);
});
