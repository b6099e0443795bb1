// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modules without their comments (web/compact_modules.cjs) under
// node --test: every module of web/site keeps every token, and the cases
// where a comment's removal could change the code keep it as it was.
//   NODE_PATH=/usr/share/nodejs node --test compact_modules_test.cjs
"use strict";
const acorn = require("acorn");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { test } = require("node:test");
const { compact } = require("../../web/compact_modules.cjs");

const SITE = path.join(__dirname, "../../web/site");

// The tokens of a module with whether a line end comes before each (which
// decides where a statement without a semicolon ends).
function tokens(source) {
  const list = [];
  let end = 0;
  for (const token of acorn.tokenizer(source, { ecmaVersion: "latest", sourceType: "module" })) {
    list.push([token.type.label, token.value === undefined ? null : String(token.value),
      source.slice(end, token.start).includes("\n")]);
    end = token.end;
  }
  return list;
}

test("every module of the page keeps its tokens and loses its comments", () => {
  for (const name of fs.readdirSync(SITE).filter((n) => n.endsWith(".js"))) {
    const source = fs.readFileSync(path.join(SITE, name), "utf8");
    const compacted = compact(source);
    assert.deepEqual(tokens(compacted), tokens(source), name);
    assert.ok(compacted.startsWith("// SPDX-License-Identifier: GPL-3.0-or-later\n"), name);
    assert.ok(compacted.length < source.length, name);
  }
});

const CASES = [
  // what, source, compacted
  ["a comment line with its indentation", "let a = 1;\n  // why\nlet b = 2;\n", "let a = 1;\nlet b = 2;\n"],
  ["a comment after code", "f(); // why\ng();\n", "f();\ng();\n"],
  ["slashes in a string and a pattern", 'const u = "http://x"; const r = /\\/\\//;\n',
    'const u = "http://x"; const r = /\\/\\//;\n'],
  ["a block comment between tokens", "a/* x */+b;\n", "a +b;\n"],
  ["a block comment over a line end, which ends a statement", "let a = b/*\n*/\n(c)\n", "let a = b\n\n(c)\n"],
  ["a template literal with a comment's look", "const t = `a\n// not a comment\n`;\n",
    "const t = `a\n// not a comment\n`;\n"],
];

for (const [what, source, expected] of CASES) {
  test(`compacted: ${what}`, () => {
    assert.equal(compact(source), expected);
  });
}
