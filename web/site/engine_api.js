// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's exports as plain JavaScript: texts in and out as strings,
// numbers as numbers. Shared by the page, its workers and the tests under
// node.
import createDravelinEngine from "./dravelin_engine.js";

// The API over a started engine (the object createDravelinEngine resolves to).
export function engineApi(engine) {
  // Texts cross as UTF-8 bytes with their count (web/bridge/engine_exports.cpp):
  // a NUL stays a character, and a lone surrogate, which UTF-8 cannot hold,
  // becomes U+FFFD in its own text instead of swallowing the next character.
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  function checked(pointer) {
    if (pointer === 0) {
      throw new Error("the engine is out of memory");
    }
    return pointer;
  }
  // Calls `call(pointer, size)` with `text` (a string, or bytes as read from a file) in the engine's memory.
  function withText(text, call) {
    const bytes = typeof text === "string" ? encoder.encode(text) : text;
    const pointer = checked(engine._malloc(Math.max(1, bytes.length)));
    engine.HEAPU8.set(bytes, pointer);
    try {
      return call(pointer, bytes.length);
    } finally {
      engine._free(pointer);
    }
  }
  // A text the engine returned: its length (4 bytes, little endian), then its bytes.
  function takeText(pointer) {
    checked(pointer);
    try {
      const heap = engine.HEAPU8;
      const size = (heap[pointer] | (heap[pointer + 1] << 8) | (heap[pointer + 2] << 16) | (heap[pointer + 3] << 24)) >>> 0;
      return decoder.decode(heap.subarray(pointer + 4, pointer + 4 + size));
    } finally {
      engine._free(pointer);
    }
  }
  const api = {
    // The report or message, as the dialog shows it (LF line ends), in `lang`
    // ("en" English; anything else German).
    calculate: (series, u1, u2, r1, r2, rges, pairR1, pairR2, lang) =>
      takeText(engine._dravelin_calculate(series, u1, u2, r1, r2, rges, pairR1 ? 1 : 0, pairR2 ? 1 : 0,
        lang === "en" ? 1 : 0)),
    // A calculator field as the dialog reads it: a number, or NaN when refused.
    readField: (text) => withText(text, (p, n) => engine._dravelin_read_field(p, n)),
    // A number as the dialog writes it into its field.
    writeField: (value) => takeText(engine._dravelin_write_field(value)),
    // A calculator field's text as the dialog hands it to "Alternativen".
    fieldForFinder: (text) => withText(text, (p, n) => takeText(engine._dravelin_field_for_finder(p, n))),
    // The finder's texts are in `lang` ("en" English; anything else German).
    // The finder's answer for the field texts ("name\tvalue" lines).
    find: (request, lang) =>
      withText(request, (p, n) => takeText(engine._dravelin_find(p, n, lang === "en" ? 1 : 0))),
    // The finder's readable report for the same request, as `dravelin-cli find` prints it.
    findReport: (request, lang) =>
      withText(request, (p, n) => takeText(engine._dravelin_find_report(p, n, lang === "en" ? 1 : 0))),
    // The design sheet and parts list of row `number` of the section of
    // `parts` parts for the same request (web/bridge/design_sheet_answer.h).
    designSheet: (request, parts, number, lang) =>
      withText(request, (p, n) => takeText(engine._dravelin_design_sheet(p, n, parts, number, lang === "en" ? 1 : 0))),
    // The finder's form and words as the engine decides them (web/bridge/finder_view_texts.h).
    finderViewTexts: (lang) => takeText(engine._dravelin_finder_view_texts(lang === "en" ? 1 : 0)),
    // The form's state for the address: "v=1&mode=…" for a request of every
    // field ("name\tvalue" lines, both modes), and back: the request lines
    // for a state (an address' query, or what the browser kept); "" when the
    // text holds none.
    finderStateText: (request) => withText(request, (p, n) => takeText(engine._dravelin_finder_state_text(p, n))),
    finderStateFields: (text) => withText(text, (p, n) => takeText(engine._dravelin_finder_state_fields(p, n))),
    // Why a file of own values (its name and size in bytes) is not read, before
    // reading any of it: too large, or with `unreadable` the browser failed
    // to read it; "" for a file to read.
    valueFileRefusal: (name, size, unreadable = false, lang) =>
      withText(name, (p, n) => takeText(engine._dravelin_value_file_refusal(p, n, size, unreadable ? 1 : 0,
        lang === "en" ? 1 : 0))),
    // A file of own values, its bytes (or a text): "ok\n<value>..." or "error\n<reason>".
    readOwnValues: (bytes, lang) =>
      withText(bytes, (p, n) => takeText(engine._dravelin_read_own_values(p, n, lang === "en" ? 1 : 0))),
    // The page's static texts in `lang` ("en"; anything else is German): "key\ttext" lines (web/bridge/page_texts.h).
    pageTexts: (lang) => takeText(engine._dravelin_page_texts(lang === "en" ? 1 : 0)),
  };
  // A file of own values (a File) as the window reads one: refused by its
  // size before any of it is read, else its bytes as they are, which the
  // engine reads up to the value after the most a list may hold. { values }
  // (numbers) or { error } (the reason in `lang`).
  api.readValueFile = async (file, lang) => {
    const refusal = api.valueFileRefusal(file.name, file.size, false, lang);
    if (refusal !== "") {
      return { error: refusal };
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      return { error: api.valueFileRefusal(file.name, file.size, true, lang) };
    }
    const [status, ...lines] = api.readOwnValues(bytes, lang).split("\n");
    return status === "ok" ? { values: lines.map(Number) } : { error: lines.join("\n") };
  };
  return api;
}

// The API of an engine started from an already compiled WebAssembly.Module,
// so that a new worker starts without compiling again; the engine reads no
// file of its own.
export function loadEngine(wasmModule) {
  return createDravelinEngine({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasmModule, imports).then((instance) => receive(instance, wasmModule));
      return {};
    },
  }).then(engineApi);
}
