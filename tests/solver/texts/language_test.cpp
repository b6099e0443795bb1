// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/texts/language.h"

#include <gtest/gtest.h>

namespace dravelin::texts {
namespace {

struct LocaleCase {
    const char* name;
    LocaleVariables variables;
    Language expected;
};

std::ostream& operator<<(std::ostream& out, const LocaleCase& c) {
    return out << c.name;
}

class LanguageOfLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageOfLocaleTest, FirstSetVariableDecides) {
    EXPECT_EQ(LanguageOfLocale(GetParam().variables), GetParam().expected);
}

constexpr auto kDe = Language::kGerman;
constexpr auto kEn = Language::kEnglish;

INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageOfLocaleTest,
    ::testing::Values(
        LocaleCase{"NothingSet", {}, kDe}, LocaleCase{"AllEmpty", {"", "", "", ""}, kDe},
        LocaleCase{"GermanLang", {{}, {}, {}, "de_DE.UTF-8"}, kDe},
        LocaleCase{"AustrianLang", {{}, {}, {}, "de_AT"}, kDe},
        LocaleCase{"GermanWithModifier", {{}, {}, {}, "de@euro"}, kDe},
        LocaleCase{"PlainC", {{}, {}, {}, "C"}, kDe},
        LocaleCase{"CUtf8", {{}, {}, {}, "C.UTF-8"}, kDe},
        LocaleCase{"Posix", {{}, "POSIX", {}, {}}, kDe},
        LocaleCase{"EnglishLang", {{}, {}, {}, "en_US.UTF-8"}, kEn},
        LocaleCase{"FrenchLang", {{}, {}, {}, "fr_FR.UTF-8"}, kEn},
        // Only "de" itself is German, not a language code that starts with it.
        LocaleCase{"NotGermanThoughStartingWithDe", {{}, {}, {}, "dek_XX"}, kEn},
        LocaleCase{"LcAllBeforeLang", {{}, "en_GB.UTF-8", {}, "de_DE.UTF-8"}, kEn},
        LocaleCase{"LcMessagesBeforeLang", {{}, {}, "de_CH.UTF-8", "en_US.UTF-8"}, kDe},
        LocaleCase{"EmptyLcAllSkipped", {{}, "", {}, "en_US.UTF-8"}, kEn},
        LocaleCase{"LanguageFirst", {"en_US:de", "de_DE.UTF-8", {}, "de_DE.UTF-8"}, kEn},
        LocaleCase{"LanguageFirstEntryOnly", {"de:en", {}, {}, "en_US.UTF-8"}, kDe},
        LocaleCase{"LanguageEmptyEntriesSkipped", {"::en", {}, {}, "de_DE"}, kEn},
        LocaleCase{"LanguageOnlyColons", {":", {}, {}, "en_US"}, kEn}),
    [](const ::testing::TestParamInfo<LocaleCase>& test) { return std::string(test.param.name); });

TEST(LanguageCode, RoundTripsAndRefusesOthers) {
    for (const Language language : kLanguages) {
        EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
    }
    EXPECT_EQ(LanguageCode(Language::kGerman), "de");
    EXPECT_EQ(LanguageCode(Language::kEnglish), "en");
    for (const char* other : {"", "DE", "En", "de_DE", "fr", "english"}) {
        EXPECT_EQ(LanguageOfCode(other), std::nullopt) << other;
    }
}

} // namespace
} // namespace dravelin::texts
