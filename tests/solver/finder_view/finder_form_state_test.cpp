// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_form_state.h"

#include "solver/finder_view/finder_form.h"
#include "solver/value_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// Compares every member the form holds, field by field, so a failure names
// the field that was lost.
void ExpectSameForm(const FinderFieldTexts& got, const FinderFieldTexts& want) {
    // The table drives the comparison: an entry with a text pointer is compared as text, one with
    // a flag pointer as a flag. An entry with neither passes through untouched, and SCOPED_TRACE
    // adds its request name to a failure message.
    for (const FormField& field : FormFields()) {
        SCOPED_TRACE(field.requestName);
        if (field.text != nullptr) {
            EXPECT_EQ(got.*field.text, want.*field.text);
        }
        if (field.flag != nullptr) {
            EXPECT_EQ(got.*field.flag, want.*field.flag);
        }
    }
    // Mode, series and reference have table entries without a text or flag pointer, and the own
    // values are no text or flag either, so the loop above cannot reach them. A new form member of
    // that sort needs its own line here, or its loss goes unnoticed.
    EXPECT_EQ(got.mode, want.mode);
    EXPECT_EQ(got.seriesSize, want.seriesSize);
    EXPECT_EQ(got.reference, want.reference);
    EXPECT_EQ(got.ownValues, want.ownValues);
}

// A text no field would start with: blanks around it, markup, every
// character the query and an INI line give a meaning, and UTF-8.
std::string AwkwardText(const char* name) {
    // Each part catches one mistake. Trimming would eat the outer blanks, an unescaped '+' would
    // come back as a blank, and '&' or '=' would split the query. Decoding twice would turn
    // "%2541" into "%41". The name makes each text different, so two swapped fields are noticed
    // too.
    return std::string("  ") + name + " <b>x</b> &amp; a=b%2541+c;#[s]\"' µ\u00a0Ω ";
}

// A form whose every entry differs from the default.
FinderFieldTexts EveryFieldChanged() {
    FinderFieldTexts texts;
    for (const FormField& field : FormFields()) {
        if (field.text != nullptr) {
            texts.*field.text = AwkwardText(field.requestName);
        }
        if (field.flag != nullptr) {
            // Negating the value of a fresh form changes the flag whichever way its default
            // stands.
            texts.*field.flag = !(FinderFieldTexts{}.*field.flag);
        }
    }
    // These values must stay different from the defaults. If one became the default, a store that
    // drops it would still pass.
    texts.mode = FinderMode::kRegulator;
    texts.reference = ReferenceSide::kTop;
    texts.seriesSize = kOwnValuesSeries;
    // The list is compared exactly, so the stored text must carry enough digits: 0.1 + 0.2 is
    // 0.30000000000000004, and writing 0.3 would fail. The others try a very small exponent, the
    // largest finite double and a whole number. All are positive and finite, since the reader
    // drops a list with a value that is not.
    texts.ownValues = {0.1 + 0.2, 4.7e3, 1e-300, 1.7976931348623157e308, 33.0};
    return texts;
}

// The window's way: each entry as its own INI value, escaped.
FinderFieldTexts ThroughEntries(const FinderFieldTexts& texts) {
    // The transparent comparator lets find() below take a string_view without first building a
    // string.
    std::map<std::string, std::string, std::less<>> stored;
    for (const FormStateEntry& entry : FormStateEntries(texts)) {
        // Two entries under the same key would overwrite each other here, as they would in an INI
        // file, and the comparison then reports the field that was lost.
        stored[entry.key] = EscapeStateValue(entry.value);
    }
    return FormStateFromEntries([&stored](std::string_view key) -> std::optional<std::string> {
        const auto found = stored.find(key);
        if (found == stored.end()) {
            // A missing key must differ from a stored empty value: the first leaves the default in
            // place, the second is a field the user emptied.
            return std::nullopt;
        }
        return UnescapeStateValue(found->second);
    });
}

// The page's way: one query.
FinderFieldTexts ThroughText(const FinderFieldTexts& texts) {
    // No escaping is added here, because FormStateText already escapes the values it joins, and
    // FormStateFromText undoes it.
    return FormStateFromText(FormStateText(texts));
}

using RoundTrip = FinderFieldTexts (*)(const FinderFieldTexts&);

// The parameter is a function that stores a form and reads it back, so each test below runs once
// for each way of storing.
class FormStateRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(FormStateRoundTrip, KeepsEveryFieldChangedAtOnce) {
    const FinderFieldTexts texts = EveryFieldChanged();
    ExpectSameForm(GetParam()(texts), texts);
}

// One field at a time against defaults everywhere else: a field whose key
// clashes with another's, or is left out of the text as a default when it
// is not one, shows here.
TEST_P(FormStateRoundTrip, KeepsEachFieldAlone) {
    const FinderFieldTexts changed = EveryFieldChanged();
    for (const FormField& field : FormFields()) {
        SCOPED_TRACE(field.requestName);
        FinderFieldTexts texts;
        if (field.text != nullptr) {
            texts.*field.text = changed.*field.text;
        } else if (field.flag != nullptr) {
            // A flag is tested on its own as well; the branches below handle the entries that have
            // no member pointer.
            texts.*field.flag = changed.*field.flag;
        } else if (field.kind == FieldKind::kModeSwitch) {
            texts.mode = changed.mode;
        } else if (field.kind == FieldKind::kReference) {
            texts.reference = changed.reference;
        } else {
            // Whatever kind is left is taken to be the series, so a new kind needs its own branch
            // above or it would merely test the series again. The series becomes own values while
            // the list stays empty, and that pairing has to survive as well.
            texts.seriesSize = changed.seriesSize;
        }
        ExpectSameForm(GetParam()(texts), texts);
    }
}

TEST_P(FormStateRoundTrip, KeepsEachSeriesAndEmptiedDefaults) {
    // The choices include own values as the last one, so that series is also stored here without a
    // list.
    for (const SeriesChoice& choice : SeriesChoices()) {
        FinderFieldTexts texts;
        texts.seriesSize = choice.size;
        texts.window.clear(); // a default emptied by the user stays empty
        // Rows start as "5" and the window as "10". An emptied one has to be written as an empty
        // value, because leaving it out would bring the default back on reading.
        texts.rows.clear();
        ExpectSameForm(GetParam()(texts), texts);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, FormStateRoundTrip,
                         ::testing::Values(&ThroughEntries, &ThroughText));

TEST(FormStateText, LeavesDefaultsOutAndStartsWithTheVersion) {
    // A form at its defaults still writes the version, so its text is not empty and can be told
    // from a query that holds no form.
    EXPECT_EQ(FormStateText(FinderFieldTexts{}), "v=1");
    FinderFieldTexts texts;
    texts.u1 = "12 V";
    texts.seriesSize = 96;
    // The order is that of the writer, not of the assignments: the series comes before u1 although
    // it was set later. Size 96 is written as "E96" and the blank as "%20", not as '+'.
    EXPECT_EQ(FormStateText(texts), "v=1&series=E96&u1=12%20V");
    EXPECT_TRUE(HoldsFormState(FormStateText(texts)));
    EXPECT_FALSE(HoldsFormState("lang=en"));
}

TEST(FormStateText, ReadsAQueryAsTheBrowserRewritesIt) {
    // URLSearchParams writes a blank as '+', and the page's own "lang" stands beside.
    const FinderFieldTexts texts = FormStateFromText("?lang=en&v=1&u1=4k7+%C2%B5&mode=regulator");
    // The leading '?' and the unknown "lang" are passed over, '+' becomes a blank, and the two
    // bytes C2 B5 become one µ.
    EXPECT_EQ(texts.u1, "4k7 µ");
    EXPECT_EQ(texts.mode, FinderMode::kRegulator);
}

struct HostileCase {
    // This becomes the end of the test's name, so it must be unique and made of ASCII letters and
    // digits.
    const char* name;
    // A std::string, not a char pointer, because one case holds a zero byte in the middle.
    std::string text;
    std::string u1;       // what U1 reads as
    int seriesSize;       // what the series reads as
    std::size_t ownCount; // how many own values are kept
};

class FormStateHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(FormStateHostile, ReadsWhatItCanAndKeepsDefaultsForTheRest) {
    const FinderFieldTexts texts = FormStateFromText(GetParam().text);
    EXPECT_EQ(texts.u1, GetParam().u1);
    EXPECT_EQ(texts.seriesSize, GetParam().seriesSize);
    EXPECT_EQ(texts.ownValues.size(), GetParam().ownCount);
    // What no key set keeps its default.
    EXPECT_EQ(texts.window, FinderFieldTexts{}.window);
    // This and the window check hold for all cases together, so a new case must not set the window
    // or a known mode.
    EXPECT_EQ(texts.mode, FinderMode::kDivider);
}

std::string ManyValues(std::size_t count) {
    // The first value is written before the loop, so a count of 3 gives "values=1,1,1" and a count
    // of 0 would still give one value.
    std::string text = "values=1";
    for (std::size_t i = 1; i < count; ++i) {
        text += ",1";
    }
    return text;
}

// The explicit length 7 keeps the bytes after the zero byte. Control characters read as blanks, so
// "1%0A2%09%00" gives "1 2" and two blanks. Of a repeated key the first counts. An own list is
// kept whole or dropped whole, and it is read independently of the series: the longest list is
// kept while the series stays at its default.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormStateHostile,
    ::testing::Values(
        HostileCase{"Empty", "", "", kDefaultSeries, 0},
        HostileCase{"Garbage", "&&==&%%%=%zz&=x&u1", "", kDefaultSeries, 0},
        HostileCase{"BinaryBytes", std::string("u1=\x01\xff\x00z", 7), " \xff z", kDefaultSeries,
                    0},
        HostileCase{"ControlCharactersAsBlanks", "u1=1%0A2%09%00", "1 2  ", kDefaultSeries, 0},
        HostileCase{"MarkupStaysText", "u1=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E",
                    "<img src=x onerror=alert(1)>", kDefaultSeries, 0},
        HostileCase{"BrokenEscapesStayThemselves", "u1=5%&x=%4", "5%", kDefaultSeries, 0},
        HostileCase{"UnknownKeysAndModes", "zz=1&mode=both&series=E7&reference=left&u1=3", "3",
                    kDefaultSeries, 0},
        HostileCase{"FirstOfTwoCounts", "u1=1&u1=2&series=E12&series=E6", "1", 12, 0},
        HostileCase{"NewerVersionReadAsFarAsKnown", "v=99&u1=7&future=x", "7", kDefaultSeries, 0},
        HostileCase{"HugeValue", "u1=" + std::string(1 << 20, '9'), std::string(1 << 20, '9'),
                    kDefaultSeries, 0},
        HostileCase{"OwnValues", "series=own&values=1,2.2,4.7e3", "", kOwnValuesSeries, 3},
        HostileCase{"OwnValueNotANumberDropsTheList", "series=own&values=1,x,3", "",
                    kOwnValuesSeries, 0},
        HostileCase{"OwnValueNotPositiveDropsTheList", "values=1,0,3", "", kDefaultSeries, 0},
        HostileCase{"OwnValueInfiniteDropsTheList", "values=1,inf", "", kDefaultSeries, 0},
        HostileCase{"EmptyOwnValueDropsTheList", "values=1,,3", "", kDefaultSeries, 0},
        HostileCase{"LongestOwnList", ManyValues(kMaxListValues), "", kDefaultSeries,
                    kMaxListValues},
        HostileCase{"TooLongOwnListDropped", ManyValues(kMaxListValues + 1), "", kDefaultSeries,
                    0}),
    [](const ::testing::TestParamInfo<HostileCase>& test) { return test.param.name; });

TEST(FormStateText, LeavesAFlagThatIsNeitherOneNorZeroAtItsDefault) {
    EXPECT_FALSE(FormStateFromText("pairs=yes").allowPairs);
    EXPECT_TRUE(FormStateFromText("pairs=1").allowPairs);
    // As with texts, the first of two equal keys counts.
    EXPECT_TRUE(FormStateFromText("showAll=1&showAll=0").showAll);
}

// Each pair is checked in both directions, so the escaped side must be exactly what the writer
// produces, with capital hex digits.
struct EscapeCase {
    std::string value;
    std::string escaped;
};

class StateValueEscape : public ::testing::TestWithParam<EscapeCase> {};

// Escaping works on bytes, not characters, so µ becomes "%C2%B5". The '+' of "1e+3" has to become
// "%2B", since a query reader would otherwise return a blank in its place.
TEST_P(StateValueEscape, WritesEveryOtherByteAsHexAndReadsItBack) {
    EXPECT_EQ(EscapeStateValue(GetParam().value), GetParam().escaped);
    EXPECT_EQ(UnescapeStateValue(GetParam().escaped), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StateValueEscape,
    ::testing::Values(EscapeCase{"4k7", "4k7"}, EscapeCase{"1.5e-3_~", "1.5e-3_~"},
                      EscapeCase{"1e+3", "1e%2B3"}, EscapeCase{" a b ", "%20a%20b%20"},
                      EscapeCase{"µ", "%C2%B5"}, EscapeCase{"a=b&c;#%", "a%3Db%26c%3B%23%25"},
                      EscapeCase{"", ""}));

} // namespace
} // namespace dravelin::finder
