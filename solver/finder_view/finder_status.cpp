// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_status.h"

#include "solver/texts/catalogue.h"

namespace dravelin::finder {

// Only exactly one row takes the singular text; zero goes through the counted one.
std::string CopiedRowsText(texts::Language language, std::size_t rows) {
    if (rows == 1) {
        return std::string(texts::Text(language, texts::TextId::kFinderCopiedOneRow));
    }
    return texts::FillSlots(texts::Text(language, texts::TextId::kFinderCopiedRows),
                            {{"count", std::to_string(rows)}});
}

// A running search forces the pause whatever the start mode; without one, only kAfterTypingPause
// waits.
bool WaitsForTypingPause(SearchStart start, bool searchRunning) {
    return start == SearchStart::kAfterTypingPause || searchRunning;
}

} // namespace dravelin::finder
