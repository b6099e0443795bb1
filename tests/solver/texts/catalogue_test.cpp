// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/texts/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace dravelin::texts {
namespace {

std::vector<TextId> AllTexts() {
    std::vector<TextId> ids;
    for (std::size_t index = 0; index < kTextCount; ++index) {
        ids.push_back(static_cast<TextId>(index));
    }
    return ids;
}

// The slot names of a text, in order.
std::vector<std::string> SlotsOf(std::string_view text) {
    std::vector<std::string> slots;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string_view::npos) {
            slots.emplace_back(text.substr(open + 1, close - open - 1));
        }
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

TEST(Catalogue, EveryTextHasAKeyAndWordsInEachLanguage) {
    std::set<std::string_view> keys;
    for (const TextId id : AllTexts()) {
        const std::string_view key = TextKey(id);
        EXPECT_TRUE(keys.insert(key).second) << "key given twice: " << key;
        EXPECT_EQ(TextOfKey(key), id) << key;
        for (const Language language : kLanguages) {
            EXPECT_FALSE(Text(language, id).empty()) << key << " in " << LanguageCode(language);
        }
    }
    EXPECT_EQ(TextOfKey("no.such.text"), std::nullopt);
}

// A text's slots and keyboard shortcut are the program's, not the language's.
TEST(Catalogue, LanguagesAgreeOnSlotsAndShortcuts) {
    for (const TextId id : AllTexts()) {
        const std::string_view german = Text(Language::kGerman, id);
        const std::string_view english = Text(Language::kEnglish, id);
        EXPECT_EQ(SlotsOf(german), SlotsOf(english)) << TextKey(id);
        EXPECT_EQ(std::count(german.begin(), german.end(), '&'),
                  std::count(english.begin(), english.end(), '&'))
            << TextKey(id);
        EXPECT_EQ(german.starts_with('\n'), english.starts_with('\n')) << TextKey(id);
    }
}

struct FillCase {
    const char* text;
    std::vector<Slot> slots;
    const char* expected;
};

TEST(FillSlots, ReplacesTheSlotsGiven) {
    const FillCase cases[] = {
        {"{count} Zeilen kopiert.", {{"count", "3"}}, "3 Zeilen kopiert."},
        {"{a} and {b}, {a}", {{"a", "1"}, {"b", "2"}}, "1 and 2, 1"},
        {"no slots", {{"a", "1"}}, "no slots"},
        {"{missing} stays", {{"a", "1"}}, "{missing} stays"},
        {"open { without close", {{"a", "1"}}, "open { without close"},
        {"{a}", {{"a", "{a}"}}, "{a}"}, // a value is not filled again
        {"", {}, ""},
        {"ends with {a}", {{"a", "µ"}}, "ends with µ"},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(FillSlots(c.text, c.slots), c.expected) << c.text;
    }
}

} // namespace
} // namespace dravelin::texts
