// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <cstddef>
#include <string>

namespace dravelin::finder {

// When a change of the fields starts a search, and the status after a copy.
// The words around the finder's result that the window "Alternativen" and
// the page both show are in the catalogue (solver/texts/, TextId::kFinder...).

// "1 Zeile kopiert." or "N Zeilen kopiert.", in the language.
std::string CopiedRowsText(texts::Language language, std::size_t rows);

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
