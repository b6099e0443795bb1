// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_notes.h"

#include "solver/finder/find_dividers.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin::finder {
namespace {

using testing::MaxDeviation;
using testing::TwelveToFive;

TEST(LegBoundsText, NamesAFixedOrBoundedResistor) {
    // The bounds are filled by position: the fixed value, then the least, then the greatest.
    // Reordering the members of LegBounds would change what these cases mean without a compile
    // error.
    const struct {
        LegBounds bounds;
        const char* text;
    } cases[] = {
        {{10000.0, std::nullopt, std::nullopt}, "R1 = 10 kOhm fest"},
        {{4990.0, std::nullopt, std::nullopt}, "R1 = 4.99 kOhm fest"},
        {{std::nullopt, 120.0, 240.0}, "R1 120 Ohm bis 240 Ohm"},
        {{std::nullopt, 1000.0, std::nullopt}, "R1 mindestens 1 kOhm"},
        {{std::nullopt, std::nullopt, 47000.0}, "R1 höchstens 47 kOhm"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // A fixed value gives "fest", two bounds a range, one bound a one-sided phrase, and no
        // bounds an empty text. The numbers are scaled to their unit and keep a decimal point in
        // the German text, so 4990 reads "4.99 kOhm".
        EXPECT_EQ(LegBoundsText("R1", c.bounds), c.text);
    }
}

TEST(LimitTexts, NameEveryLimitGivenInOrder) {
    DividerLimits limits;
    EXPECT_TRUE(LimitTexts(limits).empty());
    // The limits are set in a different order from the one expected. The output resistance is set
    // first and still comes fourth, so the order belongs to LimitTexts. Values are in base units:
    // 100e-6 reads "100 µA" and 0.125 reads "125 mW".
    limits.maxOutputResistance = 10000;
    limits.minCurrent = 1e-3;
    limits.maxPower = 0.125;
    limits.maxCurrent = 100e-6;
    limits.maxPart = 10e6;
    EXPECT_EQ(LimitTexts(limits), (std::vector<std::string>{
                                      "Strom mindestens 1 mA",
                                      "Strom höchstens 100 µA",
                                      "Leistung je Teil höchstens 125 mW",
                                      "Ausgangswiderstand höchstens 10 kOhm",
                                      "Wert je Teil höchstens 10 MOhm",
                                  }));
}

TEST(ToleranceWords, NameThePartsAndTheReference) {
    FinderRequest request;
    EXPECT_EQ(ToleranceWords(request), "");
    // Tolerances are fractions, so 0.001 reads "±0.1 %".
    request.tolerance = 0.001;
    EXPECT_EQ(ToleranceWords(request), "±0.1 %");
    request.regulator = RegulatorTarget{5, 1.25, ReferenceSide::kTop, 0.0, 0.005};
    EXPECT_EQ(ToleranceWords(request), "±0.1 %, Vref ±0.5 %");
    // With the tolerance of the parts gone, that of the reference stands alone, without a leading
    // comma.
    request.tolerance.reset();
    EXPECT_EQ(ToleranceWords(request), "Vref ±0.5 %");
}

FinderRequest Limited() {
    FinderRequest request;
    request.window = WindowAround(10000, 10);
    // The sentences tested below take their figures from these limits, while the counts come from
    // NothingFits. A change here must be repeated in the expected texts.
    request.limits.maxCurrent = 100e-6;
    request.limits.maxOutputResistance = 10000;
    return request;
}

// In the first case 812 and 35 add up to 847 of 840 dividers, so neither limit removes all of them
// alone, and the last flag adds the closing sentence that none meets both. In the second the first
// flag turns "von 840" into "von den 1000 besten". With a total of 0 the limits are not to blame,
// and one sentence says so.
TEST(NothingFitsText, CountsWhatEachLimitRemoves) {
    const std::string current = "Strom höchstens 100 µA";
    const std::string rout = "Ausgangswiderstand höchstens 10 kOhm";
    const struct {
        NothingFits why;
        std::string text;
    } cases[] = {
        {{840, false, {{Limit::kMaxCurrent, 812}, {Limit::kMaxOutputResistance, 35}}, true},
         current + " schließt 812 von 840 Teilern aus; " + rout +
             " schließt 35 von 840 Teilern aus; keiner erfüllt " + current + " und " + rout +
             " zugleich."},
        {{1000, true, {{Limit::kMaxCurrent, 1000}, {Limit::kMaxOutputResistance, 0}}, false},
         current + " schließt 1000 von den 1000 besten Teilern aus; " + rout +
             " schließt 0 von den 1000 besten Teilern aus."},
        {{0, false, {{Limit::kMaxCurrent, 0}, {Limit::kMaxOutputResistance, 0}}, false},
         "Auch ohne die Grenzen passt kein Teiler."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NothingFitsText(Limited(), c.why), c.text);
    }
}

TEST(NothingFoundText, GivesTheReasonsWhenThereAreAny) {
    const FinderRequest request = Limited();
    FinderResult result;
    result.status = FinderStatus::kNoCandidate;
    EXPECT_EQ(NothingFoundText(request, result),
              "Kein Teiler hat seinen Gesamtwiderstand im Fenster (oder hält die max. "
              "Abweichung ein).");
    // Once reasons are present they replace the general sentence, even though the window is still
    // set.
    result.nothingFits = NothingFits{10, false, {{Limit::kMaxCurrent, 10}}, false};
    EXPECT_EQ(NothingFoundText(request, result), NothingFitsText(request, *result.nothingFits));
    FinderRequest windowless = request;
    windowless.window.reset();
    // The reasons must go again, so that the general sentence for a request without a window is
    // what gets compared.
    result.nothingFits.reset();
    EXPECT_EQ(NothingFoundText(windowless, result),
              "Kein Teiler passt zu den Angaben für R1 und R2 (oder hält die max. "
              "Abweichung ein).");
}

TEST(SectionNote, SaysWhatWasLeftOutOrWhyNothingIsListed) {
    const FinderRequest request = TwelveToFive();
    const FinderRequest bounded = MaxDeviation(request, 0.001);
    // The divider merely makes a section non-empty; its values do not appear in the notes.
    const FoundDivider d = DescribeDivider({5600, LegKind::kSingle, 5600, 0.0},
                                           {3900, LegKind::kSingle, 3900, 0.0}, request);
    // Each section holds its number of parts, the dividers listed and the count left out. The
    // count left out decides first: 5 with an empty list gives the "Keiner genauer" sentence. With
    // nothing listed and nothing left out, the note names the maximum deviation if the request
    // sets one and otherwise just says that none was found.
    const struct {
        const FinderRequest* request;
        FinderSection section;
        const char* note;
    } cases[] = {
        {&request, {3, {d}, 0}, ""},
        {&request, {3, {d}, 3}, "3 Teiler mit mehr Teilen, aber nicht genauer, ausgelassen."},
        {&request, {4, {}, 5}, "Keiner genauer als mit weniger Teilen (5 Teiler ausgelassen)."},
        {&bounded, {4, {}, 0}, "keiner innerhalb max. Abweichung"},
        {&request, {4, {}, 0}, "keiner gefunden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SectionNote(*c.request, c.section), c.note);
    }
}

} // namespace
} // namespace dravelin::finder
