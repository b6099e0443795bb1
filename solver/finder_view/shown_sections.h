// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/find_dividers.h"
#include "solver/texts/language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::finder {

// The sections the table and the chart show, in order of parts: every
// section the finder searched for the request (SearchedSectionParts), also
// one that came back empty, when its note says why ("keiner innerhalb max.
// Abweichung"). Texts in UTF-8, in the language asked for.
struct ShownSection {
    int parts = 2;
    std::optional<std::size_t> found; // index into FinderResult::sections; none without rows
    std::string heading;              // "3 Widerstände"
    std::string note;                 // ShownSectionNote; may be empty
    std::string headingLine;          // "3 Widerstände – note", or the heading alone
    // The section's rows in the numbering of the result's rows (every
    // divider of every section in order, as the copy counts them).
    std::size_t firstRow = 0;
    std::size_t rows = 0;
};

std::vector<ShownSection> ShownSections(const FinderRequest& request, const FinderResult& result,
                                        texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
