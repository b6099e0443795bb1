// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/worst_case.h"

#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace dravelin::finder {
namespace {

using testing::Divider;

// Checks the lowest and highest output voltage of a divider whose parts move within their
// tolerance. The helpers build legs, DescribeDivider turns two of them and a request into a
// FoundDivider, and WorstCaseU2 gives the range, which is compared with values worked by hand or
// with a search over all corners. Comparisons use EXPECT_DOUBLE_EQ, which allows a few units in
// the last place, because the expected values are computed along another path.
FoundLeg Single(double v) {
    return {v, LegKind::kSingle, v, 0.0};
}
// The two parts are kept beside the combined value because the tolerance applies to each part, not
// to the leg as a whole.
FoundLeg Series(double a, double b) {
    return {SeriesValue(a, b), LegKind::kSeries, a, b};
}
FoundLeg Parallel(double a, double b) {
    return {ParallelValue(a, b), LegKind::kParallel, a, b};
}

// The legs move in opposite directions: R1 up and R2 down gives the lowest voltage. The sum stays
// at 20000 here, so the swing is exactly 1 % of 5 V.
TEST(WorstCaseU2, TwoEqualResistorsAtOnePercent) {
    const FoundDivider d = DescribeDivider(Single(10000), Single(10000), Divider(10, 5));
    const VoltageRange range = WorstCaseU2(d, 10, 0.01);
    EXPECT_DOUBLE_EQ(range.low, 4.95);  // 10 * 9900 / (10100 + 9900)
    EXPECT_DOUBLE_EQ(range.high, 5.05); // 10 * 10100 / (9900 + 10100)
}

// With nothing to move, both corners fall on the nominal voltage. A series and a parallel leg are
// used so that both ways of combining parts have to reproduce it.
TEST(WorstCaseU2, ZeroToleranceGivesTheNominalVoltage) {
    const FoundDivider d =
        DescribeDivider(Series(5600, 220), Parallel(3900, 100000), Divider(12, 5));
    const VoltageRange range = WorstCaseU2(d, 12, 0.0);
    EXPECT_DOUBLE_EQ(range.low, d.u2AtU1);
    EXPECT_DOUBLE_EQ(range.high, d.u2AtU1);
}

// Every part on its own at +T or -T: the 16 corners of four parts. The two
// corners the function picks must be the extremes of all of them.
TEST(WorstCaseU2, PicksTheExtremeCornersOfAllParts) {
    const double t = 0.05;
    const double u1 = 24;
    const std::array<double, 2> factors = {1.0 - t, 1.0 + t};
    for (const bool r1Series : {true, false}) {
        const FoundLeg r1 = r1Series ? Series(6800, 330) : Parallel(6800, 47000);
        const FoundLeg r2 = Parallel(2200, 15000);
        const FoundDivider d = DescribeDivider(r1, r2, Divider(u1, 6));
        double low = std::numeric_limits<double>::infinity();
        // Starting from plus and minus infinity lets the first corner replace both.
        double high = -low;
        for (const double f1 : factors) {
            for (const double f2 : factors) {
                for (const double f3 : factors) {
                    for (const double f4 : factors) {
                        // Each part is scaled before the leg is combined. For the series R1 the
                        // lowest corner has 7130 * 1.05 = 7486.5 over 1918.6 * 0.95 = 1822.7,
                        // which gives about 4.70 V against 5.09 V nominal.
                        const double a = r1Series ? SeriesValue(6800 * f1, 330 * f2)
                                                  : ParallelValue(6800 * f1, 47000 * f2);
                        const double b = ParallelValue(2200 * f3, 15000 * f4);
                        const double u2 = b / (a + b) * u1;
                        low = std::min(low, u2);
                        high = std::max(high, u2);
                    }
                }
            }
        }
        const VoltageRange range = WorstCaseU2(d, u1, t);
        EXPECT_DOUBLE_EQ(range.low, low);
        EXPECT_DOUBLE_EQ(range.high, high);
        // Strict, since a tolerance above zero must widen the range on both sides of the nominal
        // voltage.
        EXPECT_LT(range.low, d.u2AtU1);
        EXPECT_GT(range.high, d.u2AtU1);
    }
}

// With a negative input the larger share of R2, 0.505, gives the lower voltage, -5.05 V, so the
// corners swap their roles and low must still be the smaller number.
TEST(WorstCaseU2, NegativeVoltagesKeepLowBelowHigh) {
    const FoundDivider d = DescribeDivider(Single(10000), Single(10000), Divider(-10, -5));
    const VoltageRange range = WorstCaseU2(d, -10, 0.01);
    EXPECT_DOUBLE_EQ(range.low, -5.05);
    EXPECT_DOUBLE_EQ(range.high, -4.95);
}

// A load across R2 stays at its value while the parts move: 10 k / 10 k with
// 10 k load at 1 %: R2' = 9.9 k || 10 k against R1 = 10.1 k, and the other
// corner.
TEST(WorstCaseU2, HoldsTheLoadExact) {
    const FoundDivider d = DescribeDivider(Single(10000), Single(10000), Divider(10, 3));
    const VoltageRange range = WorstCaseU2(d, 10, 0.01, 10000);
    // Only the 10000 of R2 is scaled, not that of the load. The ends come to about 3.300 V and
    // 3.367 V around a nominal 3.333 V; moving the load along would push the low end to about
    // 3.289 V.
    const double lowR2 = 1.0 / (1.0 / 9900.0 + 1.0 / 10000.0);
    const double highR2 = 1.0 / (1.0 / 10100.0 + 1.0 / 10000.0);
    EXPECT_DOUBLE_EQ(range.low, 10 * lowR2 / (10100 + lowR2));
    EXPECT_DOUBLE_EQ(range.high, 10 * highR2 / (9900 + highR2));
}

} // namespace
} // namespace dravelin::finder
