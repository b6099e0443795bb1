// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's exports as plain JavaScript: texts in and out as strings,
// numbers as numbers. Shared by the page, the finder's worker and the tests
// under node, so it is a classic script that sets two globals.
"use strict";

globalThis.dravelinApi = function (engine) {
  function withText(text, call) {
    const size = engine.lengthBytesUTF8(text) + 1;
    const pointer = engine._malloc(size);
    engine.stringToUTF8(text, pointer, size);
    try {
      return call(pointer);
    } finally {
      engine._free(pointer);
    }
  }
  function takeText(pointer) {
    try {
      return engine.UTF8ToString(pointer);
    } finally {
      engine._free(pointer);
    }
  }
  return {
    // The report or message, as the dialog shows it (LF line ends).
    calculate: (series, u1, u2, r1, r2, rges, pairR1, pairR2) =>
      takeText(engine._dravelin_calculate(series, u1, u2, r1, r2, rges, pairR1 ? 1 : 0, pairR2 ? 1 : 0)),
    // A calculator field as the dialog reads it: a number, or NaN when refused.
    readField: (text) => withText(text, (p) => engine._dravelin_read_field(p)),
    // A number as the dialog writes it into its field.
    writeField: (value) => takeText(engine._dravelin_write_field(value)),
    // A calculator field's text as the dialog hands it to "Alternativen".
    fieldForFinder: (text) => withText(text, (p) => takeText(engine._dravelin_field_for_finder(p))),
    // The finder's answer for the field texts ("name\tvalue" lines).
    find: (request) => withText(request, (p) => takeText(engine._dravelin_find(p))),
    // The finder's readable report for the same request, as `dravelin-cli find` prints it.
    findReport: (request) => withText(request, (p) => takeText(engine._dravelin_find_report(p))),
    // A file of own values: "ok\n<value>..." or "error\n<reason>".
    readOwnValues: (text) => withText(text, (p) => takeText(engine._dravelin_read_own_values(p))),
  };
};

// The engine from an already compiled WebAssembly.Module, so that a new
// worker starts without compiling again.
globalThis.loadDravelinEngine = function (wasmModule) {
  return createDravelinEngine({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasmModule, imports).then((instance) => receive(instance, wasmModule));
      return {};
    },
  }).then(globalThis.dravelinApi);
};
