// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/text_id.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace dravelin::texts {

// One text of a catalogue: which it is and its words.
struct CatalogueEntry {
    TextId id;
    std::string_view text;
};

// A catalogue in the order of TextId.
using Catalogue = std::array<std::string_view, kTextCount>;

// The catalogue of `entries`, checked while compiling: a text given twice
// or not at all stops the build (a throw in a constant expression).
template <std::size_t N>
consteval Catalogue CatalogueOf(const std::array<CatalogueEntry, N>& entries) {
    Catalogue catalogue{};
    std::array<bool, kTextCount> given{};
    for (const CatalogueEntry& entry : entries) {
        const std::size_t index = IndexOf(entry.id);
        if (index >= kTextCount || given[index]) {
            throw "a text is given twice";
        }
        given[index] = true;
        catalogue[index] = entry.text;
    }
    for (const bool isGiven : given) {
        if (!isGiven) {
            throw "a text is missing";
        }
    }
    return catalogue;
}

// The catalogues, one per language, and the keys.
extern const Catalogue kGermanTexts;
extern const Catalogue kEnglishTexts;
extern const Catalogue kTextKeys;

} // namespace dravelin::texts
