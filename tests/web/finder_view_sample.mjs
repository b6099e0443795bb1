// SPDX-License-Identifier: GPL-3.0-or-later
// A sample of the finder's view in the engine's format (web/bridge/
// finder_view_texts.h) for the page's tests under node: fields of each kind,
// mode and group, both sides of the reference, words, timers, the search's
// start and the chart's lines. The real text is checked against the page's
// form by form_contract_test.mjs.

const row = (...cells) => cells.join("\t");

export const SAMPLE_VIEW = [
  row("field", "mode", "mode", "both", "main", "Art:", "Art", "", "", "divider", ""),
  row("field", "series", "series", "both", "main", "Reihe:", "Reihe", "", "", "24", ""),
  row("field", "pairs", "check", "both", "main", "Paare zulassen", "Paare zulassen", "", "", "0", "Paare"),
  row("field", "u1", "text", "divider", "main", "U1:", "U1", "V", "", "", ""),
  row("field", "vout", "text", "regulator", "main", "Vout:", "Vout", "V", "", "", ""),
  row("field", "reference", "reference", "regulator", "main", "Referenz:", "Referenz", "", "", "bottom", "Seite"),
  row("field", "pinCurrent", "text", "regulator", "main", "Ifb:", "Ifb", "A", "0", "", ""),
  row("field", "load", "text", "divider", "main", "Last RL:", "Last RL", "Ohm", "keine", "", ""),
  row("field", "rows", "text", "both", "main", "Zeilen:", "Zeilen", "", "", "5", ""),
  row("field", "r1Min", "text", "both", "constraints", "R1 min:", "R1 min", "Ohm", "frei", "", ""),
  row("field", "showAll", "check", "both", "main", "Alle zeigen", "Alle zeigen", "", "", "0", "Alle"),
  row("mode", "divider", "Teiler", "Ein Spannungsteiler.", "Teiler"),
  row("series", "24", "E24"),
  row("series", "0", "Eigene Werte…"),
  row("reference", "bottom", "unten", "Vref über R2", "Ifb:", "Strom in den Feedback-Pin, positiv hinein."),
  row("reference", "top", "oben", "Vref über R1", "Iadj:", "Strom aus dem Adjust-Pin durch R2, typisch 50 µA."),
  row("text", "searching", "Suche läuft …"),
  row("text", "chartEmpty", "Keine Teiler"),
  row("timer", "typingPause", "150"),
  row("timer", "busyAfter", "500"),
  row("searchstart", "0", "1"),
  row("chartline", "8", "22"),
  row("counted", "copiedRows", "1 Zeile kopiert.", "{n} Zeilen kopiert."),
  row("counted", "ownValuesChoice", "Eigene Werte (1)…", "Eigene Werte ({n})…"),
  "",
].join("\n");
