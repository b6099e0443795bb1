// SPDX-License-Identifier: GPL-3.0-or-later
// The fields "Ausgang min", "Ausgang max" and "Nach Worst Case ordnen": how
// they become the request (U2 or Vout left empty beside one bound), which
// fields a refusal of the bounds marks and why, and the note when no
// divider keeps within them.
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_fields.h"
#include "solver/finder_view/finder_notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// Follows the output bounds from the form's texts to the request, the refusal or the search
// result. The cases start from this filled-in form, 24 V down to 3 V at 100 kOhm, and change only
// the fields they are about. ReadFinderFields then returns either a request, whose values are
// checked, or faults, whose fields and wording are checked in both languages. The last test goes
// one step further and hands a valid request to the search, where the bounds leave nothing to
// find.
FinderFieldTexts Valid() {
    FinderFieldTexts texts;
    texts.u1 = "24";
    texts.u2 = "3";
    texts.rges = "100k";
    return texts;
}

// The two functions are plain pointers, so the lambdas of a case can't capture anything; what they
// need comes in through their argument.
struct ReadCase {
    const char* what;
    void (*change)(FinderFieldTexts&);
    bool (*holds)(const FinderRequest&);
};

// GoogleTest finds this overload through the type's namespace and prints the label of the case
// instead of its raw bytes, so it must stay beside the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

class OutputBoundRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OutputBoundRead, PutsTheBoundsIntoTheRequest) {
    FinderFieldTexts texts = Valid();
    GetParam().change(texts);
    const FinderFieldReading reading = ReadFinderFields(texts);
    // Stops the test before the request is dereferenced; the number of faults hints at why it is
    // missing.
    ASSERT_TRUE(reading.request.has_value()) << reading.faults.size();
    EXPECT_TRUE(GetParam().holds(*reading.request));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, OutputBoundRead,
    ::testing::Values(
        ReadCase{"none", [](FinderFieldTexts&) {},
                 [](const FinderRequest& r) {
                     return !r.outMin && !r.outMax && r.rank == RankBy::kNominal;
                 }},
        ReadCase{"both, with U2",
                 [](FinderFieldTexts& f) {
                     // The blanks around the number are there on purpose: reading must ignore
                     // them. Comparing doubles with == works because text and literal are the same
                     // decimal number.
                     f.outMin = " 2.9 ";
                     f.outMax = "3.1";
                 },
                 [](const FinderRequest& r) {
                     return r.outMin == 2.9 && r.outMax == 3.1 && r.u2 == 3.0;
                 }},
        ReadCase{"max alone, U2 empty: the bound stands in",
                 [](FinderFieldTexts& f) {
                     // With U2 empty, the one bound becomes the wanted output as well as the
                     // limit, so 3.0 appears twice in the request.
                     f.u2 = "";
                     f.outMax = "3.0";
                 },
                 [](const FinderRequest& r) { return r.u2 == 3.0 && r.outMax == 3.0; }},
        ReadCase{"min alone, Vout empty",
                 [](FinderFieldTexts& f) {
                     // The form starts without a Vout, so the lower bound 3.25 takes its place, as
                     // the upper one does for U2 above.
                     f.mode = FinderMode::kRegulator;
                     f.vref = "0.8";
                     f.outMin = "3.25";
                 },
                 [](const FinderRequest& r) {
                     return r.regulator && r.regulator->vout == 3.25 && r.outMin == 3.25;
                 }},
        ReadCase{"rank by worst case", [](FinderFieldTexts& f) { f.rankWorst = true; },
                 [](const FinderRequest& r) { return r.rank == RankBy::kWorst; }}));

// One pair of texts serves all marked fields of a case, so a case can't describe fields with
// different reasons.
struct RefusalCase {
    const char* what;
    void (*change)(FinderFieldTexts&);
    std::vector<FinderField> fields;
    const char* german;
    const char* english;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.what;
}

class OutputBoundRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(OutputBoundRefusal, MarksTheFieldsWithTheReason) {
    FinderFieldTexts texts = Valid();
    GetParam().change(texts);
    const FinderFieldReading reading = ReadFinderFields(texts);
    EXPECT_FALSE(reading.request.has_value());
    std::vector<FinderField> marked;
    for (const auto& [field, fault] : reading.faults) {
        // If nothing were marked, the two text checks would not run at all; the comparison of the
        // field lists after the loop catches that.
        marked.push_back(field);
        EXPECT_EQ(FieldFaultReason(fault, texts::Language::kGerman), GetParam().german);
        EXPECT_EQ(FieldFaultReason(fault, texts::Language::kEnglish), GetParam().english);
    }
    std::vector<FinderField> expected = GetParam().fields;
    // The cases may list their fields in any order. Sorting puts them in the order of the enum,
    // which is also the order in which the faults have to arrive.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marked, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, OutputBoundRefusal,
    ::testing::Values(
        RefusalCase{"min above max",
                    [](FinderFieldTexts& f) {
                        // With the bounds crossed, 3 V lies below the minimum and above the
                        // maximum too, yet U2 is not marked: the order of the bounds is judged
                        // first.
                        f.outMin = "3.1";
                        f.outMax = "2.9";
                    },
                    {FinderField::kOutMin, FinderField::kOutMax},
                    "Ausgang min muss unter Ausgang max liegen.",
                    "Output min must lie below output max."},
        RefusalCase{"U2 above max",
                    [](FinderFieldTexts& f) { f.outMax = "2.9"; },
                    {FinderField::kU2, FinderField::kOutMax},
                    "Die gewünschte Ausgangsspannung liegt außerhalb von Ausgang min/max.",
                    "The wanted output lies outside output min/max."},
        RefusalCase{"Vout below min",
                    [](FinderFieldTexts& f) {
                        f.mode = FinderMode::kRegulator;
                        f.vout = "3.3";
                        f.vref = "0.8";
                        f.outMin = "3.4";
                    },
                    {FinderField::kVout, FinderField::kOutMin},
                    "Die gewünschte Ausgangsspannung liegt außerhalb von Ausgang min/max.",
                    "The wanted output lies outside output min/max."},
        RefusalCase{"U2 empty beside two bounds",
                    [](FinderFieldTexts& f) {
                        // A single bound may stand in for U2, but two leave open which output is
                        // wanted; no midpoint of 3.0 V is assumed, and the empty field itself is
                        // marked.
                        f.u2 = "";
                        f.outMin = "2.9";
                        f.outMax = "3.1";
                    },
                    {FinderField::kU2},
                    "Bitte einen Wert eingeben.",
                    "Please enter a value."}));

// No divider's range at 1 % fits within 2.999 V to 3.001 V: the note names
// the bounds, in both languages.
TEST(OutputBoundNote, NamesTheBoundsWhenNothingFits) {
    // The form is accepted, as 3 V lies between the bounds; the failure comes from the search.
    // Even an exact 7:1 divider at 1 % ranges from 24 * 0.99 / (7.07 + 0.99) = 2.948 V to 24 *
    // 1.01 / (6.93 + 1.01) = 3.053 V, far wider than the 2 mV allowed.
    FinderFieldTexts texts = Valid();
    texts.outMin = "2.999";
    texts.outMax = "3.001";
    const FinderFieldReading reading = ReadFinderFields(texts);
    ASSERT_TRUE(reading.request.has_value());
    const FinderResult result = FindDividers(*reading.request);
    ASSERT_EQ(result.status, FinderStatus::kNoCandidate);
    EXPECT_EQ(NothingFoundText(*reading.request, result, texts::Language::kGerman),
              "Kein Teiler im Fenster bleibt mit seinem Ausgang innerhalb von 2.999 V … 3.001 V.");
    EXPECT_EQ(NothingFoundText(*reading.request, result, texts::Language::kEnglish),
              "No divider in the window keeps its output within 2.999 V … 3.001 V.");
}

} // namespace
} // namespace dravelin::finder
