// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the engine (web/site/engine_api.js) with the engine
// as WebAssembly, under node --test: every character of a text arrives and
// stays in its own text, and a value file is refused by its size or read as
// the bytes it holds.
//   DRAVELIN_SITE=<site folder> node --test engine_api_test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { finderRequestText } from "../../web/site/finder_form.js";
import { parseFinderView } from "../../web/site/finder_view.js";

const site = path.resolve(process.env.DRAVELIN_SITE ?? "build/wasm/site");
// The engine as the page starts it: compiled once, then handed to the site's module.
const { loadEngine } = await import(pathToFileURL(path.join(site, "engine_api.js")).href);
const api = await loadEngine(await WebAssembly.compile(readFileSync(path.join(site, "dravelin_engine.wasm"))));

const view = parseFinderView(api.finderViewTexts());

const NOT_A_VALUE = " ist kein Wert. Erlaubt sind Zahlen mit Dezimalpunkt, Exponent und Vorsatz, z. B. 12, 3.3, 4k7, 2.2M, 100n.";

// The faults of the finder's answer: field name to reason.
function faults(answer) {
  return Object.fromEntries(answer.split("\n").filter((line) => line.startsWith("fault\t"))
    .map((line) => line.split("\t").slice(1)));
}

function finderAnswer(texts) {
  return api.find(finderRequestText(view, { texts: { u1: "12", u2: "3.3", rges: "10k", window: "10", tolerance: "1",
    rows: "5", ...texts }, mode: "divider", reference: "bottom", series: "24", pairs: false, showAll: false,
  ownValues: [] }));
}

// A text in one field is refused there alone, the engine's reason showing
// what it holds: a NUL neither ends the request nor the text, a lone
// surrogate neither joins the line after it nor takes its place.
const HOSTILE_FIELDS = [
  // field, text, the text as the reason shows it
  ["u1", "\u0000", "\\x00"],
  ["u1", "12\u00005", "12\\x005"],
  ["u1", "\uD800", "\uFFFD"],
  ["u1", "1\uDBFF", "1\uFFFD"],
  ["u2", "\uDC00", "\uFFFD"],
  ["rges", "10k\u0000", "10k\\x00"],
  ["window", "\uD83D", "\uFFFD"],
];

for (const [field, text, shown] of HOSTILE_FIELDS) {
  test(`finder: ${JSON.stringify(text)} in ${field} is refused there alone`, () => {
    assert.deepEqual(faults(finderAnswer({ [field]: text })), { [field]: `"${shown}"${NOT_A_VALUE}` });
  });
}

test("finder: a 100,000-character entry comes back shortened as the command line does", () => {
  const reason = faults(finderAnswer({ u1: "7".repeat(50000) + "x".repeat(50000) })).u1;
  assert.equal(reason, `"${"7".repeat(200)}..."${NOT_A_VALUE}`);
});

// The calculator reads a field as the dialog does: the whole text, or nothing.
const CALCULATOR_FIELDS = [
  // text, the number read (NaN: refused)
  [" 5 ", 5],
  ["5\u0000", NaN],
  ["\u00005", NaN],
  ["\u0000", NaN],
  ["5\uD800", NaN],
  ["\uDC005", NaN],
  ["4.7e3", 4700],
];

for (const [text, number] of CALCULATOR_FIELDS) {
  test(`calculator field ${JSON.stringify(text)} reads as ${number}`, () => {
    assert.ok(Object.is(api.readField(text), number), `read ${api.readField(text)}`);
  });
}

test("a refused calculator field goes to the finder whole, a NUL included", () => {
  assert.equal(api.fieldForFinder(" 5\u0000x "), "5\u0000x");
  assert.equal(api.fieldForFinder("Wert\u00e4"), "Wert\u00e4");
});

// The calculator hands its fields over as the dialog hands them to the
// window: blanks around the text go, Unicode ones too, and a number comes in
// plain digits that read back as the same double.
const HAND_OVER = [
  // typed in the calculator, what the finder's field receives
  ["\u300012\u3000", "12"],
  ["\u00a0Wert\u2003", "Wert"],
  [" 1e23 ", "100000000000000000000000"],
  ["4.7e-7", "0.00000047"],
];

for (const [typed, handed] of HAND_OVER) {
  test(`the calculator's ${JSON.stringify(typed)} reaches the finder as ${JSON.stringify(handed)}`, () => {
    assert.equal(api.fieldForFinder(typed), handed);
  });
}

// A stand-in for a File that tells whether anything read it.
function fileOf(name, size, content = new Uint8Array(0)) {
  const file = { name, size, reads: 0 };
  file.arrayBuffer = async () => {
    file.reads += 1;
    return content.buffer;
  };
  return file;
}

const TOO_LARGE = (name) =>
  `Die Datei ${name} ist größer als 1 MiB (1048576 Bytes), die größte Werteliste, die gelesen wird.`;

const VALUE_FILES = [
  // what, name, size in bytes, content (bytes, or a text), reading, times read
  ["2 MiB", "gross.txt", 2 * 1048576, "", { error: TOO_LARGE("gross.txt") }, 0],
  ["1 GiB", "nullen.bin", 1073741824, "", { error: TOO_LARGE("nullen.bin") }, 0],
  ["one byte above 1 MiB", "knapp.txt", 1048577, "", { error: TOO_LARGE("knapp.txt") }, 0],
  ["a name with a line end", "a\nb.txt", 1048577, "", { error: TOO_LARGE("a\\x0ab.txt") }, 0],
  ["values", "werte.txt", 0, "1k, 4k7\n# Kommentar\n2.2M\n", { values: [1000, 4700, 2.2e6] }, 1],
  ["a NUL between values", "nul.txt", 0, "1k\n\u0000\n2k\n",
    { error: "Zeile 2: \"\\x00\" ist kein positiver Widerstand." }, 1],
  ["a byte that is no UTF-8", "latin1.txt", 0, new Uint8Array([0x31, 0x6b, 0x0a, 0x34, 0xe4]),
    { error: "Zeile 2: \"4\\xe4\" ist kein positiver Widerstand." }, 1],
  ["5,000 values", "voll.txt", 0, "1k\n".repeat(5000), { count: 5000 }, 1],
  ["5,001 values", "zuviel.txt", 0, "1k\n".repeat(5001),
    { error: "Zeile 5001: mehr als 5000 Werte; eine Werteliste enthält höchstens 5000 Werte." }, 1],
];

for (const [what, name, size, content, expected, reads] of VALUE_FILES) {
  test(`value file: ${what}`, async () => {
    const bytes = typeof content === "string" ? new TextEncoder().encode(content) : content;
    const file = fileOf(name, size || bytes.length, bytes);
    const reading = await api.readValueFile(file);
    if (expected.count !== undefined) {
      assert.equal(reading.values?.length, expected.count, JSON.stringify(reading).slice(0, 200));
    } else {
      assert.deepEqual(reading, expected);
    }
    assert.equal(file.reads, reads, "times the file was read");
  });
}

test("value file: one the browser cannot read", async () => {
  const file = { name: "weg.txt", size: 10, arrayBuffer: async () => { throw new Error("NotReadableError"); } };
  assert.deepEqual(await api.readValueFile(file), { error: "Die Datei weg.txt kann nicht gelesen werden." });
});

// The finder's exports in the page's other language: the reasons of a field,
// of a value file and of its refusal by size, and the report, in English.
test("finder: the reasons and the report in English", async () => {
  const request = (texts) => finderRequestText(view, { texts: { u1: "12", u2: "3.3", rges: "10k", window: "10",
    tolerance: "1", rows: "5", ...texts }, mode: "divider", reference: "bottom", series: "24", pairs: false,
  showAll: false, ownValues: [] });
  assert.deepEqual(faults(api.find(request({ u2: "x" }), "en")),
    { u2: "\"x\" is not a value. Numbers with a decimal point, exponent and prefix are allowed, e.g. 12, 3.3, 4k7, "
      + "2.2M, 100n." });
  assert.match(api.findReport(request({}), "en"), /^E24 \(IEC 60063\), U1 = 12 V, U2 = 3.3 V, Resistance 9 kOhm to 11 kOhm\n\n2 resistors\n/);
  const unreadable = { name: "weg.txt", size: 10, arrayBuffer: async () => { throw new Error("NotReadableError"); } };
  assert.deepEqual(await api.readValueFile(unreadable, "en"), { error: "The file weg.txt cannot be read." });
  const bad = fileOf("bad.txt", 6, new TextEncoder().encode("1k\nx\n"));
  assert.deepEqual(await api.readValueFile(bad, "en"), { error: "Line 2: \"x\" is not a positive resistance." });
  assert.match(api.valueFileRefusal("big.txt", 2 ** 21, false, "en"), /^The file big\.txt is larger than 1 MiB/);
});
