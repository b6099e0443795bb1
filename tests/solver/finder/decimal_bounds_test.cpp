// SPDX-License-Identifier: GPL-3.0-or-later
// A value that equals a bound in decimal counts as within it: worked
// examples whose divider meets a bound exactly in decimal arithmetic while
// its doubles land a few units in the last place beyond it.
#include "solver/finder/decimal_bounds.h"

#include "solver/finder/find_dividers.h"

#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::Divider;
using testing::In;
using testing::Limited;
using testing::MaxDeviation;
using testing::MaxOutputResistance;
using testing::MaxPower;
using testing::MinCurrent;
using testing::OwnValues;
using testing::R2Within;
using testing::Request;
using testing::ShowAll;

// Singles of the given own values, every row shown.
FinderRequest OwnSingles(std::vector<double> values, double u1, double u2, TotalWindow window) {
    return ShowAll(In(OwnValues(Divider(u1, u2), std::move(values)), window));
}

// E24 singles, every row shown.
FinderRequest E24Singles(double u1, double u2, TotalWindow window) {
    return ShowAll(Request(24, u1, u2, window, false, kDefaultTop));
}

// E24 singles, 11 V to 1 V, R2 within [105, 110] and a total of
// 1.1 k +- 10 %.
FinderRequest E24R2UpTo110() {
    return R2Within(
        Request(24, 11, 1, WindowAround(1100, kDefaultWindowPercent), false, kDefaultTop), 105,
        110);
}

struct DecimalCase {
    const char* name;
    FinderRequest request;
    double r1; // the divider that meets the bound in decimal
    double r2;
};

std::ostream& operator<<(std::ostream& out, const DecimalCase& c) {
    return out << c.name;
}

bool Near(double value, double decimal) {
    return std::fabs(value - decimal) <= decimal * 1e-12;
}

class BoundMetInDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(BoundMetInDecimal, TheDividerIsListed) {
    const DecimalCase& c = GetParam();
    const FinderResult result = FindDividers(c.request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    bool listed = false;
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            listed = listed || (Near(d.r1.value, c.r1) && Near(d.r2.value, c.r2));
        }
    }
    EXPECT_TRUE(listed) << "R1 = " << c.r1 << ", R2 = " << c.r2;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BoundMetInDecimal,
    ::testing::Values(
        // E24's 110 is 100 * 1.1 = 110.00000000000001 as a double; 1.1 k and
        // 110 give exactly 1 / 11.
        DecimalCase{"R2MaxMetBySeriesValue", E24R2UpTo110(), 1100, 110},
        // 1000 ohms +- 0.5 % ends at 1005, as a double 1004.9999999999999;
        // 1 k and 5 sum to 1005 and give 5 / 1005 = 1 / 201.
        DecimalCase{"WindowEnd", OwnSingles({5, 1000}, 201, 1, WindowAround(1000, 0.5)), 1000, 5},
        // 198 mV halved is 99 mV, 1 % below 100 mV; the deviation computes
        // as -0.010000000000000009.
        DecimalCase{"DeviationOnePercentBelow",
                    MaxDeviation(OwnSingles({1000}, 0.198, 0.1, WindowAround(2000, 10)), 0.01),
                    1000, 1000},
        // 202 mV halved is 101 mV, 1 % above: +0.010000000000000009.
        DecimalCase{"DeviationOnePercentAbove",
                    MaxDeviation(OwnSingles({1000}, 0.202, 0.1, WindowAround(2000, 10)), 0.01),
                    1000, 1000},
        // 0.3 V across E24's 220 k and 30 k is 1.2 uA; 220 k is
        // 220000.00000000003 as a double, the current 1.1999999999999997e-06.
        DecimalCase{"MinCurrent",
                    Limited(E24Singles(0.3, 0.036, WindowAround(250e3, 10)), MinCurrent(1.2e-6)),
                    220e3, 30e3},
        // 3 V over 1.8 k + 1.2 k: 1.8 V across 1.8 k is 1.8 mW, computed
        // 0.0018000000000000002.
        DecimalCase{
            "MaxPower",
            Limited(OwnSingles({1200, 1800}, 3, 1.2, WindowAround(3000, 10)), MaxPower(1.8e-3)),
            1800, 1200},
        // 6.8 k || 6.8 k is 3.4 k, computed 3400.0000000000005.
        DecimalCase{
            "MaxOutputResistance",
            Limited(OwnSingles({6800}, 2, 1, WindowAround(13600, 10)), MaxOutputResistance(3400)),
            6800, 6800}),
    [](const auto& c) { return std::string(c.param.name); });

// The rule itself at its edge: half a relative kBoundTolerance beyond a
// bound is within it, twice that is not; the same for a deviation, whose tolerance
// is taken on the voltage 1 + limit times the size of the deviation's.
struct EdgeCase {
    const char* name;
    double value;
    double bound;
    bool atMost;
    bool atLeast;
};

std::ostream& operator<<(std::ostream& out, const EdgeCase& c) {
    return out << c.name;
}

class ToleranceEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ToleranceEdge, AtMostAndAtLeast) {
    const EdgeCase& c = GetParam();
    EXPECT_EQ(AtMost(c.value, c.bound), c.atMost);
    EXPECT_EQ(AtLeast(c.value, c.bound), c.atLeast);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ToleranceEdge,
    ::testing::Values(
        EdgeCase{"Equal", 110, 110, true, true},
        EdgeCase{"HalfToleranceAbove", 110 * (1 + 0.5 * kBoundTolerance), 110, true, true},
        EdgeCase{"TwoTolerancesAbove", 110 * (1 + 2 * kBoundTolerance), 110, false, true},
        EdgeCase{"HalfToleranceBelow", 110 * (1 - 0.5 * kBoundTolerance), 110, true, true},
        EdgeCase{"TwoTolerancesBelow", 110 * (1 - 2 * kBoundTolerance), 110, true, false},
        EdgeCase{"NegativeBound", -2 * (1 + 0.5 * kBoundTolerance), -2, true, true},
        EdgeCase{"NegativeBoundBeyond", -2 * (1 + 2 * kBoundTolerance), -2, true, false},
        EdgeCase{"FarAbove", 111, 110, false, true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(DeviationWithin, ToleranceScalesWithTheVoltage) {
    const double limit = 0.5;
    const double slack = (1 + limit) * kBoundTolerance;
    EXPECT_TRUE(DeviationWithin(-limit - 0.9 * slack, limit));
    EXPECT_TRUE(DeviationWithin(limit + 0.9 * slack, limit));
    EXPECT_FALSE(DeviationWithin(limit + 2 * slack, limit));
    EXPECT_FALSE(DeviationWithin(-limit - 2 * slack, limit));
}

} // namespace
} // namespace dravelin::finder
