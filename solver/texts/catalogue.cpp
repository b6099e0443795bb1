// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/texts/catalogue.h"

#include "solver/texts/catalogue_entries.h"

namespace dravelin::texts {

std::string_view Text(Language language, TextId id) {
    const Catalogue& catalogue = language == Language::kEnglish ? kEnglishTexts : kGermanTexts;
    return catalogue[IndexOf(id)];
}

std::string_view TextKey(TextId id) {
    return kTextKeys[IndexOf(id)];
}

std::optional<TextId> TextOfKey(std::string_view key) {
    for (std::size_t index = 0; index < kTextCount; ++index) {
        if (kTextKeys[index] == key) {
            return static_cast<TextId>(index);
        }
    }
    return std::nullopt;
}

std::string FillSlots(std::string_view text, const std::vector<Slot>& slots) {
    std::string filled;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        filled.append(text, at, open - at);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const Slot* slot = nullptr;
        for (const Slot& given : slots) {
            if (given.first == name) {
                slot = &given;
            }
        }
        if (slot) {
            filled += slot->second;
        } else {
            filled.append(text, open, close + 1 - open);
        }
        at = close + 1;
    }
    filled.append(text.substr(std::min(at, text.size())));
    return filled;
}

} // namespace dravelin::texts
