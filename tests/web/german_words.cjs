// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text meant to be English still holds German, for the tests in
// JavaScript: the words and letters of the one list the C++ tests use
// (tests/solver/texts/german_words.h), read from there, compared the same
// way (whole words, with their case; the letters anywhere).
"use strict";
const fs = require("fs");
const path = require("path");

const header = fs.readFileSync(path.join(__dirname, "../solver/texts/german_words.h"), "utf8");

// The text of the string literals between `name` and the next ";".
function literals(name) {
  const from = header.indexOf(name);
  const part = header.slice(from, header.indexOf(";", from));
  return [...part.matchAll(/"([^"]*)"/g)].map((match) => match[1]);
}

const GERMAN_WORDS = literals("kGermanOnlyWords =").join("").split(" ").filter((word) => word !== "");
const GERMAN_LETTERS = literals("kGermanLetters =");
if (GERMAN_WORDS.length < 10 || GERMAN_LETTERS.length === 0) {
  throw new Error("german_words.h: the list of German words was not found");
}
const listed = new Set(GERMAN_WORDS);

// The German words and letters in `text`, in the order found.
function germanWordsIn(text) {
  const found = GERMAN_LETTERS.filter((letter) => text.includes(letter));
  for (const word of text.match(/[A-Za-z\u0080-\uffff]+/g) ?? []) {
    if (listed.has(word)) {
      found.push(word);
    }
  }
  return found;
}

module.exports = { GERMAN_WORDS, GERMAN_LETTERS, germanWordsIn };
