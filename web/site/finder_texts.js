// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the finder's page shows of its own (the engine's answer brings
// the rest), gathered here so that a change of wording is one edit.

export const FIX_FIELDS = "Bitte die rot markierten Felder korrigieren.";
export const SEARCHING = "Suche läuft …";
export const NOTHING_FOUND = "Kein Teiler gefunden.";
export const NOT_SEARCHABLE = "Diese Anfrage kann nicht gesucht werden.";
export const NO_DIVIDERS = "Keine Teiler";
export const DIVIDER_NUMBER = "Teiler Nr.";
export const NUMBER_HEADING = "Nr.";
export const NUMBER_TITLE = "Nummer im Abschnitt, wie im Diagramm";

// The quantity on the chart's axis, its title and the chart's label for
// a screen reader.
export function chartTexts(regulator) {
  return regulator
    ? { axisTitle: "Vout / V", label: "Toleranzdiagramm: Vout jedes Teilers" }
    : { axisTitle: "U2 bei U1 / V", label: "Toleranzdiagramm: U2 jedes Teilers" };
}

export function rowsCopied(count) {
  return count === 1 ? "1 Zeile kopiert." : `${count} Zeilen kopiert.`;
}

// The series' choice of own values once a file of `count` values is read.
export function ownValuesChoice(count) {
  return `Eigene Werte (${count})…`;
}
