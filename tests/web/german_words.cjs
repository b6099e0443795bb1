// SPDX-License-Identifier: GPL-3.0-or-later
// Words and letters that only German has: an English text of the page that
// holds one still has a German piece in it. One list for every JavaScript
// test; the C++ tests have theirs in tests/solver/texts/german_words.h.
"use strict";

const GERMAN_WORDS = ["Lösung", "Abweichung", "Widerstand", "Teiler", "Reihe", "Strom", "Leistung",
  "Ausgangswiderstand", "bitte", "für", "über", "Berechnen", "Rechner", "Hilfe", "Bericht", "Schaltung",
  "Hinweis", "Alternativen", "Eigene", "Werte", "keine", "frei", "oben", "unten", "Vorgaben", "Grenzen",
  "Kopieren", "speichern", "Zeilen", "Toleranz", "Fenster", "Sprache", "Bereiche", "Suche", "Regler",
  "zulassen", "Dravelinsteiler", "Dravelinen", "ä", "ö", "ü", "ß", "Ä", "Ö", "Ü"];

// The German words in `text`: whole words, the letters anywhere ("Strom"
// is found in "Strom max", not in "Stromboli"; "für" anywhere).
function germanWordsIn(text) {
  return GERMAN_WORDS.filter((word) => (word.length === 1 ? text.includes(word)
    : new RegExp(`(^|[^\\p{L}])${word}($|[^\\p{L}])`, "iu").test(text)));
}

module.exports = { GERMAN_WORDS, germanWordsIn };
