// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_status.h"

namespace dravelin::finder {

std::string CopiedRowsText(std::size_t rows) {
    return rows == 1 ? std::string("1 Zeile kopiert.") : std::to_string(rows) + " Zeilen kopiert.";
}

bool WaitsForTypingPause(SearchStart start, bool searchRunning) {
    return start == SearchStart::kAfterTypingPause || searchRunning;
}

} // namespace dravelin::finder
