// SPDX-License-Identifier: GPL-3.0-or-later
// The check for German left in English output, and the English catalogue
// held to it: every English text reads without a German word.
#include "tests/solver/texts/german_words.h"

#include "solver/texts/catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dravelin::texts {
namespace {

struct WordCase {
    const char* text;
    std::optional<std::string> german;
};

TEST(GermanWords, FindsWholeGermanWordsAndLetters) {
    const WordCase cases[] = {
        {"Solution:\r\nR1 = 5.6 kOhm", std::nullopt},
        {"Lösung:", "ö"},
        {"2 Widerstande", std::nullopt}, // only whole listed words count
        {"2 Widerstand", "Widerstand"},
        {"found und", "und"},
        {"found, under", std::nullopt},
        {"Die Suche", "Suche"},
        {"R1 max (Teil)", "Teil"},
        {"", std::nullopt},
    };
    for (const WordCase& c : cases) {
        EXPECT_EQ(testing::GermanWordIn(c.text), c.german) << c.text;
    }
}

TEST(GermanWords, NoneInTheEnglishCatalogue) {
    for (std::size_t index = 0; index < kTextCount; ++index) {
        const auto id = static_cast<TextId>(index);
        EXPECT_EQ(testing::GermanWordIn(Text(Language::kEnglish, id)), std::nullopt)
            << TextKey(id) << ": " << Text(Language::kEnglish, id);
    }
}

} // namespace
} // namespace dravelin::texts
