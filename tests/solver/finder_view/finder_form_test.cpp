// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace dravelin::finder {
namespace {

// This holds only while kRankWorst is the last enumerator and the values run from 0 without gaps.
// A field added behind it would not be looked for in the table.
constexpr int kFieldCount = static_cast<int>(FinderField::kRankWorst) + 1;

// A divider and a regulator request that read without a fault.
FinderFieldTexts GoodTexts(FinderMode mode) {
    // The same entries are filled for both modes. Those the chosen mode does not read do no harm,
    // so a test can switch the mode or spoil a single entry and know where a fault comes from.
    FinderFieldTexts texts;
    texts.mode = mode;
    texts.u1 = "12";
    texts.u2 = "5";
    texts.vout = "5";
    texts.vref = "1.25";
    texts.rges = "10k";
    return texts;
}

TEST(FinderForm, ListsEveryFinderFieldOnce) {
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<FinderField>(f);
        // An entry that has no finder field compares unequal to each value, so the entry for the
        // pairs is not counted here.
        EXPECT_EQ(std::count_if(FormFields().begin(), FormFields().end(),
                                [field](const FormField& entry) { return entry.field == field; }),
                  1)
            << "field " << f;
    }
    // The loop proves that each field is present once; the total then rules out a further entry
    // without a field besides the pairs.
    EXPECT_EQ(FormFields().size(), static_cast<std::size_t>(kFieldCount) + 1); // and the pairs
}

TEST(FinderForm, NamesEachFieldUniquely) {
    // The names are copied into strings so that they are compared by their characters, not by
    // address. insert() reports false in .second when the name was already there.
    std::set<std::string> requestNames;
    std::set<std::string> objectNames;
    for (const FormField& entry : FormFields()) {
        EXPECT_TRUE(requestNames.insert(entry.requestName).second) << entry.requestName;
        EXPECT_TRUE(objectNames.insert(entry.objectName).second) << entry.objectName;
    }
}

TEST(FinderForm, GivesEveryFieldTheMemberItsKindNeeds) {
    for (const FormField& entry : FormFields()) {
        SCOPED_TRACE(entry.requestName);
        // Comparing two truth values checks both directions: a text field must have its text
        // member, and an entry of another kind must not. Code that picks the member by testing the
        // pointer, as the form state tests do, relies on this.
        EXPECT_EQ(entry.text != nullptr, entry.kind == FieldKind::kText);
        EXPECT_EQ(entry.flag != nullptr, entry.kind == FieldKind::kCheck);
        EXPECT_TRUE(entry.kind == FieldKind::kText || std::string(entry.unit).empty());
        // Columns run from 0 to kFormColumns - 1. Rows have no upper bound here.
        EXPECT_TRUE(entry.row >= 0 && entry.column >= 0 && entry.column < kFormColumns);
    }
}

// Two fields share a place in the grid only when they belong to different
// modes, so the window never shows both.
TEST(FinderForm, PlacesNoTwoFieldsOfOneModeOnTheSameSpot) {
    for (const FinderMode mode : {FinderMode::kDivider, FinderMode::kRegulator}) {
        // The set starts empty for each mode, so a divider field and a regulator field may meet on
        // one spot, while a field of both modes claims its spot in both.
        std::set<std::pair<int, int>> taken;
        for (const FormField& entry : FormFields()) {
            if (FieldInMode(entry, mode)) {
                EXPECT_TRUE(taken.insert({entry.row, entry.column}).second) << entry.requestName;
            }
        }
    }
}

struct DefaultCase {
    FinderField field;
    const char* text;
};

class DefaultTextTest : public ::testing::TestWithParam<DefaultCase> {};

// The expected texts are written out, so changing a default in the request means changing them
// too. Fields without a default give an empty text, and so does the series, which is a choice and
// not a text.
TEST_P(DefaultTextTest, ComesFromTheRequestDefaults) {
    EXPECT_EQ(DefaultText(FormFieldOf(GetParam().field)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Fields, DefaultTextTest,
                         ::testing::Values(DefaultCase{FinderField::kWindow, "10"},
                                           DefaultCase{FinderField::kTolerance, "1"},
                                           DefaultCase{FinderField::kRows, "5"},
                                           DefaultCase{FinderField::kU1, ""},
                                           DefaultCase{FinderField::kLoad, ""},
                                           DefaultCase{FinderField::kSeries, ""}));

// The table's modes against the reading itself: text that is no value is a
// fault in a field of the mode, and never read in a field of the other.
TEST(FinderForm, FieldInModeMatchesWhatTheReadingReads) {
    for (const FinderMode mode : {FinderMode::kDivider, FinderMode::kRegulator}) {
        // The untouched form must read first. Otherwise a fault below could come from the starting
        // texts and not from the one spoiled entry.
        ASSERT_TRUE(ReadFinderFields(GoodTexts(mode)).request.has_value());
        for (const FormField& entry : FormFields()) {
            if (entry.text == nullptr) {
                continue;
            }
            SCOPED_TRACE(entry.requestName);
            FinderFieldTexts texts = GoodTexts(mode);
            // Only this one entry is spoiled, with words that do not read as a number.
            texts.*entry.text = "kein Wert";
            const FinderFieldReading reading = ReadFinderFields(texts);
            // Faults are kept by field, so the count is 1 or 0. Dereferencing the field needs an
            // entry that has one, which the skip above ensures, as the pairs entry is a flag.
            EXPECT_EQ(reading.faults.count(*entry.field), FieldInMode(entry, mode) ? 1U : 0U);
            // A single fault withholds the whole request, while bad text in a field of the other
            // mode leaves it intact.
            EXPECT_EQ(reading.request.has_value(), !FieldInMode(entry, mode));
        }
    }
}

struct LabelCase {
    const char* label;
    const char* plain;
    const char* spoken;
};

class LabelTest : public ::testing::TestWithParam<LabelCase> {};

// "U&1:" becomes "U1:" as plain text and "U1" for speech. The '&' goes wherever it stands, also
// before a sign such as '±', and a label without a colon is the same in both forms.
TEST_P(LabelTest, DropsTheMnemonicAndForSpeechTheColon) {
    EXPECT_EQ(PlainLabel(GetParam().label), GetParam().plain);
    EXPECT_EQ(SpokenName(GetParam().label), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTest,
                         ::testing::Values(LabelCase{"U&1:", "U1:", "U1"},
                                           LabelCase{"Fenster &±", "Fenster ±", "Fenster ±"},
                                           LabelCase{"&Paare zulassen", "Paare zulassen",
                                                     "Paare zulassen"},
                                           LabelCase{"Iad&j:", "Iadj:", "Iadj"}));

TEST(FinderForm, OffersTheDefaultSeriesAndOwnValuesLast) {
    const auto choices = SeriesChoices();
    // Exactly one choice may carry the default size, so that the list has one clear entry to start
    // on.
    EXPECT_EQ(std::count_if(choices.begin(), choices.end(),
                            [](const SeriesChoice& c) { return c.size == kDefaultSeries; }),
              1);
    // The checks below take the last choice as own values and the first as E3, so the order of the
    // choices matters here.
    EXPECT_EQ(choices.back().size, kOwnValuesSeries);
    // With a count the text shows how many values are held; the plain choice text further down has
    // no number.
    EXPECT_EQ(OwnValuesChoiceText(texts::Language::kGerman, 12), "Eigene Werte (12)…");
    EXPECT_EQ(OwnValuesChoiceText(texts::Language::kEnglish, 12), "Own values (12)…");
    EXPECT_EQ(SeriesChoiceText(texts::Language::kGerman, choices.back()), "Eigene Werte…");
    EXPECT_EQ(SeriesChoiceText(texts::Language::kEnglish, choices.front()), "E3");
}

TEST(FinderForm, NamesThePinCurrentAfterTheReferenceSide) {
    const auto german = [](texts::TextId id) { return texts::Text(texts::Language::kGerman, id); };
    EXPECT_EQ(german(PinCurrentNameOf(ReferenceSide::kBottom).label), "If&b:");
    EXPECT_EQ(german(PinCurrentNameOf(ReferenceSide::kTop).label), "Iad&j:");
    // The table holds one fixed label, while the right one depends on the reference side. The two
    // must agree for the default side, or a fresh form would show the wrong name until the side is
    // changed.
    EXPECT_EQ(FormFieldOf(FinderField::kPinCurrent).label,
              PinCurrentNameOf(FinderFieldTexts{}.reference).label);
}

} // namespace
} // namespace dravelin::finder
