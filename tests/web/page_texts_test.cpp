// SPDX-License-Identifier: GPL-3.0-or-later
// The page's static texts for each language: one "key<TAB>text" a line,
// each key a key of the catalogue and given once, the same keys in both
// languages, labels without their mnemonic marker, and no German left in
// the English ones.
#include "web/bridge/page_texts.h"

#include "solver/texts/catalogue.h"
#include "tests/solver/texts/german_words.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace dravelin::web {
namespace {

using texts::Language;
using Pair = std::pair<std::string, std::string>;

std::vector<Pair> Pairs(Language language) {
    std::vector<Pair> pairs;
    std::istringstream in(PageTexts(language));
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.find('\t', tab + 1), std::string::npos) << line;
        pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return pairs;
}

class PageTextsTest : public ::testing::TestWithParam<Language> {};

TEST_P(PageTextsTest, EachKeyOnceFromTheCatalogueAsThePageShowsIt) {
    std::set<std::string> keys;
    for (const auto& [key, text] : Pairs(GetParam())) {
        EXPECT_TRUE(keys.insert(key).second) << key << " twice";
        EXPECT_TRUE(texts::TextOfKey(key).has_value()) << key;
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(text.find('&'), std::string::npos) << key << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PageTextsTest,
                         ::testing::Values(Language::kGerman, Language::kEnglish),
                         [](const ::testing::TestParamInfo<Language>& param) {
                             return std::string(texts::LanguageCode(param.param));
                         });

TEST(PageTexts, TheSameKeysInBothLanguagesAndNoGermanInTheEnglish) {
    const std::vector<Pair> german = Pairs(Language::kGerman);
    const std::vector<Pair> english = Pairs(Language::kEnglish);
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(german[i].first, english[i].first);
        EXPECT_FALSE(testing::HoldsGermanWord(english[i].second))
            << english[i].first << ": " << english[i].second << " holds "
            << testing::GermanWordIn(english[i].second).value_or("");
    }
}

// The reference's tooltip names both sides, as the page showed it in German.
TEST(PageTexts, TheReferenceTooltipNamesBothSides) {
    for (const auto& [key, text] : Pairs(Language::kGerman)) {
        if (key == "page.finder.referenceTip") {
            EXPECT_EQ(text, "unten: Vref über R2, vom Feedback-Pin nach Masse (Schaltregler, "
                            "Shunt-Referenzen); oben: Vref über R1, vom Ausgang zum Adjust-Pin "
                            "(einstellbare Dreibein-Regler)");
            return;
        }
    }
    ADD_FAILURE() << "no page.finder.referenceTip";
}

} // namespace
} // namespace dravelin::web
