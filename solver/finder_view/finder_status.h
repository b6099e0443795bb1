// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace dravelin::finder {

// The words around the finder's result that the window "Alternativen" and
// the page both show (UTF-8), and when a change of the fields starts a
// search.

inline constexpr const char* kFinderTitle = "Alternativen";
inline constexpr const char* kFixMarkedFieldsText = "Bitte die rot markierten Felder korrigieren.";
inline constexpr const char* kSearchingText = "Suche läuft …";
inline constexpr const char* kCannotSearchText = "Diese Anfrage kann nicht gesucht werden.";
inline constexpr const char* kNothingFoundText = "Kein Teiler gefunden.";

// The result table: its name for screen readers, the number column in front
// of the engine's columns (finder_table.h), and the hint every heading's
// tooltip ends with where the header has a menu.
inline constexpr const char* kResultTableName = "Gefundene Teiler";
inline constexpr const char* kNumberHeading = "Nr.";
inline constexpr const char* kNumberTitle = "Nummer im Abschnitt, wie im Diagramm";
inline constexpr const char* kColumnMenuHint = "\nRechtsklick: Spalten zeigen oder ausblenden";
// What takes the table's place when no divider is left.
inline constexpr const char* kNothingFitsName = "Warum kein Teiler passt";

// The actions on the result.
inline constexpr const char* kSaveCsvAction = "Als &CSV speichern…";
inline constexpr const char* kCopyAction = "&Kopieren";
inline constexpr const char* kCsvFileName = "alternativen.csv";

// "1 Zeile kopiert." or "N Zeilen kopiert.".
std::string CopiedRowsText(std::size_t rows);

// A change of a field searches again once typing pauses for kTypingPauseMs;
// the busy mark shows only when a search takes longer than kBusyAfterMs, so
// a quick answer does not flicker.
inline constexpr int kTypingPauseMs = 150;
inline constexpr int kBusyAfterMs = 500;

// How a front end starts a search after a change. The window always waits
// for the typing pause (its search runs beside the fields, and a result per
// keystroke would redraw the table while the user types); the page answers
// at once when no search runs and waits only while one does, so a burst of
// keystrokes does not restart its worker for every character.
enum class SearchStart { kAfterTypingPause, kAtOnceWhenIdle };

// Whether a change waits kTypingPauseMs before its search.
bool WaitsForTypingPause(SearchStart start, bool searchRunning);

} // namespace dravelin::finder
