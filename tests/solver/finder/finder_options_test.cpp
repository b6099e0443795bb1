// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's options against the brute force: fixed and bounded legs, a
// window derived from them, limits, regulator feedback, and the rows that
// more parts do not improve.
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "section_match.h"
#include "solver/finder/search_plan.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::Excluding;
using testing::In;
using testing::Limited;
using testing::Loaded;
using testing::MaxCurrent;
using testing::MaxDeviation;
using testing::MaxOutputResistance;
using testing::MaxPower;
using testing::MinCurrent;
using testing::OwnValues;
using testing::Pairs;
using testing::R1Is;
using testing::R1Within;
using testing::R2Is;
using testing::R2Within;
using testing::Series;
using testing::ShowAll;
using testing::Tolerance;
using testing::Top;
using testing::VrefTolerance;

// Every row shown, also those that more parts do not improve: these cases
// look at the search itself.
FinderRequest Divider(int series, double u1, double u2, bool pairs, int top) {
    return ShowAll(Top(Pairs(Series(testing::Divider(u1, u2), series), pairs), top));
}

FinderRequest Regulator(int series, double vout, double vref, ReferenceSide side, double pin,
                        bool pairs, int top) {
    return ShowAll(
        Top(Pairs(Series(testing::Regulator(vout, vref, side, pin), series), pairs), top));
}

struct OptionCase {
    const char* name;
    FinderRequest request;
};

std::ostream& operator<<(std::ostream& out, const OptionCase& c) {
    return out << c.name;
}

class OptionsMatchBruteForce : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionsMatchBruteForce, SameSectionsAndRows) {
    const FinderRequest& request = GetParam().request;
    ASSERT_EQ(CheckRequest(request), RequestFault::kNone);
    testing::ExpectFindsTheEnumeratedRows(request);
}

const TotalWindow kTenK = WindowAround(10000, 10);
const TotalWindow kWide = WindowBetween(8000, 12000);

INSTANTIATE_TEST_SUITE_P(
    FixedAndBoundedLegs, OptionsMatchBruteForce,
    ::testing::Values(
        OptionCase{"R2FixedInTheSeries", R2Is(In(Divider(12, 12, 5, false, 10), kTenK), 3900)},
        OptionCase{"R1FixedPairs",
                   R1Is(In(Divider(6, 12, 5, true, 10), WindowBetween(5000, 15000)), 4700)},
        OptionCase{"R2FixedOutsideTheSeries",
                   R2Is(In(Divider(12, 12, 5, true, 10), WindowBetween(8000, 12000)), 4321)},
        // An excluded value may still be the fixed leg, and only that.
        OptionCase{"R1FixedExcluded",
                   R1Is(Excluding(In(Divider(12, 10, 4, true, 12), kTenK), {5600, 6800}), 5600)},
        OptionCase{"BothFixed", R2Is(R1Is(In(Divider(12, 12, 5, true, 5), kTenK), 5600), 3900)},
        OptionCase{"R1RangeR2Minimum",
                   R2Within(R1Within(In(Divider(6, 12, 5, true, 15), WindowBetween(8000, 12000)),
                                     1000, 5000),
                            2000, std::nullopt)},
        OptionCase{"R2RangeLoad",
                   Loaded(R2Within(In(Divider(6, 10, 3, true, 10), kTenK), 2000, 4000), 47000)},
        OptionCase{"R1MaximumOnly",
                   R1Within(In(Divider(6, 12, 3.3, true, 10), kTenK), std::nullopt, 7000)}),
    [](const auto& c) { return std::string(c.param.name); });

// Without a window: the legs decide, the deviation (given, or 10 %) bounds
// the other leg.
INSTANTIATE_TEST_SUITE_P(
    WithoutWindow, OptionsMatchBruteForce,
    ::testing::Values(
        OptionCase{"R2FixedSingles", R2Is(Divider(24, 3.3, 0.8, false, 20), 10000)},
        OptionCase{"R2FixedPairsDeviation",
                   MaxDeviation(R2Is(Divider(12, 3.3, 0.8, true, 15), 10000), 0.01)},
        OptionCase{"R1RangePairs", R1Within(Divider(6, 5, 1.25, true, 15), 120, 240)},
        OptionCase{"R1FixedLoad", Loaded(R1Is(Divider(12, 12, 5, true, 10), 22000), 100000)},
        OptionCase{"BothBounded", R2Is(R1Within(Divider(12, 12, 5, false, 30), 1000, 20000), 4700)},
        OptionCase{"R2RangeR1Minimum", R1Within(R2Within(Divider(6, 24, 3, true, 10), 1000, 3000),
                                                15000, std::nullopt)},
        OptionCase{"OwnValuesR2Fixed",
                   R2Is(OwnValues(Divider(0, 12, 5, true, 10),
                                  {1000, 2200, 4700, 6800, 3300, 150, 10000, 1500, 8200}),
                        4700)},
        OptionCase{"NegativeVoltages", R1Is(Divider(12, -12, -3, false, 10), 6800)}),
    [](const auto& c) { return std::string(c.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Limits, OptionsMatchBruteForce,
    ::testing::Values(
        // 12 V across 8 k to 12 k: 1 to 1.5 mA; the limits cut into that.
        OptionCase{"MaxCurrent",
                   Limited(In(Divider(6, 12, 5, true, 10), kWide), MaxCurrent(1.1e-3))},
        OptionCase{"MinCurrent",
                   Limited(In(Divider(6, 12, 5, true, 10), kWide), MinCurrent(1.3e-3))},
        // Some 14 mW in all: a single part of a leg takes up to 10 mW.
        OptionCase{"MaxPower", Limited(In(Divider(6, 12, 5, true, 10), kWide), MaxPower(6e-3))},
        // 12 V to 5 V: R1 || R2 is some 0.24 of the total.
        OptionCase{"MaxOutputResistance",
                   Limited(In(Divider(6, 12, 5, true, 10), kWide), MaxOutputResistance(2400))},
        OptionCase{"MaxOutputResistanceLoad",
                   Limited(Loaded(In(Divider(6, 12, 5, true, 10), kWide), 20000),
                           MaxOutputResistance(2200))},
        OptionCase{
            "MaxPowerLoadDeviation",
            Limited(MaxDeviation(Loaded(In(Divider(6, 12, 5, true, 10), kWide), 20000), 0.02),
                    MaxPower(5e-3))},
        OptionCase{"EveryLimitWindowless",
                   Limited(R2Within(Divider(6, 24, 3, true, 10), 1000, 10000),
                           DividerLimits{0.5e-3, 3e-3, 0.05, 5000, std::nullopt, std::nullopt})}),
    [](const auto& c) { return std::string(c.param.name); });

const ReferenceSide kBottom = ReferenceSide::kBottom;
const ReferenceSide kTop = ReferenceSide::kTop;

INSTANTIATE_TEST_SUITE_P(
    Regulators, OptionsMatchBruteForce,
    ::testing::Values(
        OptionCase{"BottomR2Fixed", R2Is(Regulator(96, 3.3, 0.8, kBottom, 0, false, 10), 10000)},
        OptionCase{"BottomPinCurrentPairs",
                   In(Regulator(6, 5, 1.2, kBottom, 1e-6, true, 10), WindowAround(40000, 10))},
        OptionCase{"BottomNegativePinCurrent",
                   In(Regulator(6, 5, 1.2, kBottom, -20e-6, true, 10), kTenK)},
        OptionCase{"TopPinCurrentR1Range",
                   R1Within(Regulator(6, 5, 1.25, kTop, 50e-6, true, 10), 120, 240)},
        OptionCase{"TopWindow",
                   In(Regulator(6, 12, 1.25, kTop, 0, true, 10), WindowAround(10000, 5))},
        // A pin current that drains more than Vref / R1 for the larger R1:
        // Vout then falls with R2 for those.
        OptionCase{"TopDrainingPinCurrent",
                   In(Regulator(6, 3, 1.25, kTop, -2e-3, false, 40), WindowBetween(300, 3000))},
        OptionCase{"BottomLimitsTolerance",
                   VrefTolerance(Tolerance(Limited(MaxDeviation(In(Regulator(6, 3.3, 0.6, kBottom,
                                                                             2e-6, true, 10),
                                                                   WindowBetween(15000, 20000)),
                                                                0.02),
                                                   DividerLimits{std::nullopt, 200e-6, 1e-3, 8000,
                                                                 std::nullopt, std::nullopt}),
                                           0.01),
                                 0.005)},
        // Vref / R1 within 0.5 to 0.55 mA asks for R1 of 2.27 k to 2.5 k, a
        // part of the 2.25 k to 2.75 k the window gives it; the 3.75 V
        // across R2 of some 7.5 k puts about 2 mW into it.
        OptionCase{"TopLimits", Limited(In(Regulator(6, 5, 1.25, kTop, 50e-6, true, 10), kTenK),
                                        DividerLimits{0.5e-3, 0.55e-3, 2e-3, std::nullopt,
                                                      std::nullopt, std::nullopt})},
        OptionCase{
            "TopVrefToleranceOnly",
            VrefTolerance(Tolerance(R2Is(Regulator(12, 9, 1.25, kTop, 50e-6, true, 8), 1000), 0.0),
                          0.02)}),
    [](const auto& c) { return std::string(c.param.name); });

// Rows that more parts do not improve, left out (and counted) or marked.
INSTANTIATE_TEST_SUITE_P(
    Pruning, OptionsMatchBruteForce,
    ::testing::Values(
        OptionCase{"E6LeftOut", ShowAll(In(Divider(6, 12, 5, true, 20), kTenK), false)},
        OptionCase{"E6Marked", ShowAll(In(Divider(6, 12, 5, true, 20), kTenK), true)},
        OptionCase{"E12ManyRowsLeftOut",
                   ShowAll(In(Divider(12, 12, 3.3, true, 60), WindowAround(10000, 1)), false)},
        // 1 : 1 is exact with two parts: every row of more parts is left
        // out, and its sections stay, empty.
        OptionCase{"ExactWithTwoParts",
                   ShowAll(In(Divider(3, 2, 1, true, 10), WindowAround(2000, 10)), false)},
        OptionCase{"RegulatorLeftOut",
                   ShowAll(R2Is(Regulator(24, 3.3, 0.8, kBottom, 0, true, 30), 10000), false)},
        OptionCase{"FixedLegLeftOut",
                   ShowAll(R1Is(In(Divider(12, 12, 5, true, 20), kTenK), 5600), false)},
        OptionCase{"OwnValuesLeftOut",
                   ShowAll(In(OwnValues(Divider(0, 2, 1, true, 5), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                              WindowAround(12, 50)),
                           false)}),
    [](const auto& c) { return std::string(c.param.name); });

// Without a window, 10 V to 9.5 V with R1 = 100: within 10 % the ratio may
// reach 1, so R2 is open above and capped at kOpenLegSpan times R1. The
// rows (all of them, E3 singles) are those of the same request with that
// cap as R2's maximum, and fewer than with a cap far higher, which lets in
// the E3 parts of the decades above 100 k.
TEST(WithoutWindow, AnOpenLegIsCappedAtItsSpan) {
    const FinderRequest open = R1Is(Divider(3, 10, 9.5, false, kMaxTop), 100);
    const FinderRequest capped = R2Within(open, std::nullopt, kOpenLegSpan * 100);
    const FinderResult result = FindDividers(open);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const std::vector<FinderSection> expected = testing::BruteForceSections(capped);
    testing::ExpectSameSections(result.sections, expected);
    const std::vector<FinderSection> wider =
        testing::BruteForceSections(R2Within(open, std::nullopt, 1e9));
    ASSERT_EQ(wider.size(), 1u);
    ASSERT_EQ(result.sections.size(), 1u);
    EXPECT_GT(wider[0].dividers.size(), result.sections[0].dividers.size());
}

// Under a load R2' = R2 || RL stays below RL: a ratio that needs R2' above
// RL has no R2 at all; one that reaches RL only at its upper end leaves R2
// open above, capped.
TEST(WithoutWindow, ALoadBoundsWhatR2CanGive) {
    // 10 V to 6 V with R1 = 1 k needs R2' of 1.5 k give or take 10 %.
    const FinderRequest none = Loaded(R1Is(Divider(12, 10, 6, false, 5), 1000), 1000);
    ASSERT_EQ(CheckRequest(none), RequestFault::kNone);
    EXPECT_EQ(FindDividers(none).status, FinderStatus::kNoCandidate);
    // 10 V to 9 V with R1 = 1 k and 10 k across R2: R2' from 4.3 k up to
    // 99 k, beyond the load.
    const FinderRequest open = Loaded(R1Is(Divider(12, 10, 9, true, 10), 1000), 10000);
    const FinderResult result = FindDividers(open);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    testing::ExpectSameSections(result.sections,
                                testing::BruteForceSections(R2Within(open, std::nullopt, 1e6)));
}

} // namespace
} // namespace dravelin::finder
