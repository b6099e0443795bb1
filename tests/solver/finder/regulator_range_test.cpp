// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/regulator_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

namespace dravelin::finder {
namespace {

// Checks WorstCaseVout against a brute-force sampling of the same divider. Each case in the table
// at the end names two legs, a regulator target and two tolerances; the test scales the four parts
// and Vref over a grid, recomputes the output with Leg and Vout, and keeps the smallest and
// largest result. These must equal the ends of the returned range exactly, so a change in the
// order of arithmetic on either side can fail the test through rounding alone.
struct RangeCase {
    const char* name;
    FoundLeg r1;
    FoundLeg r2;
    RegulatorTarget target;
    double tolerance;
    double vrefTolerance;
};

// Makes GoogleTest print a failing case by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RangeCase& c) {
    return out << c.name;
}

// A leg from its parts scaled by a and b, by the formulas of a pair.
double Leg(const FoundLeg& leg, double a, double b) {
    switch (leg.kind) {
    // The single legs here carry 0 as their second part, so they must return before the parallel
    // formula: 1 / 0 gives infinity there and the leg would come out as 0. b has no effect on
    // them.
    case LegKind::kSingle:
        return leg.first * a;
    case LegKind::kSeries:
        return leg.first * a + leg.second * b;
    case LegKind::kParallel:
        break;
    }
    return 1.0 / (1.0 / (leg.first * a) + 1.0 / (leg.second * b));
}

// Vref lies across the reference leg, so its current and the pin current both flow through the
// other leg. With Vref 1.25 at the top, R1 = 240, R2 = 727 and 50 uA this is 1.25 * (1 + 727 /
// 240) + 0.036, about 5.07 V. The target's own vout is not read.
double Vout(const RegulatorTarget& t, double vref, double r1, double r2) {
    return t.reference == ReferenceSide::kBottom ? vref * (1.0 + r1 / r2) + t.pinCurrent * r1
                                                 : vref * (1.0 + r2 / r1) + t.pinCurrent * r2;
}

class WorstCaseVoutTest : public ::testing::TestWithParam<RangeCase> {};

// Every part and Vref on a grid of seven points across its tolerance, the
// ends included: no point lies outside the range, and the range's ends are
// points of the grid (corners), so they are reached.
TEST_P(WorstCaseVoutTest, HoldsEveryPointOfADenseGridAndReachesItsEnds) {
    const RangeCase& c = GetParam();
    FoundDivider d;
    d.r1 = c.r1;
    d.r2 = c.r2;
    const VoltageRange range = WorstCaseVout(d, c.target, c.tolerance, c.vrefTolerance);
    std::array<double, 7> part{};
    std::array<double, 7> reference{};
    for (int k = 0; k < 7; ++k) {
        // Runs over -1, -2/3, -1/3, 0, 1/3, 2/3, 1, so k = 3 is the nominal part and a tolerance
        // of 0.05 gives factors from 0.95 to 1.05.
        const double share = (k - 3) / 3.0;
        part[static_cast<std::size_t>(k)] = 1.0 + share * c.tolerance;
        reference[static_cast<std::size_t>(k)] = 1.0 + share * c.vrefTolerance;
    }
    // The corners are compared bit for bit below, so the end factors are written as plain 1 - T
    // and 1 + T and do not hang on the rounding of share.
    part.front() = 1.0 - c.tolerance;
    part.back() = 1.0 + c.tolerance;
    reference.front() = 1.0 - c.vrefTolerance;
    reference.back() = 1.0 + c.vrefTolerance;
    // Started crossed over: low can only come down to range.low if some grid point reaches it, and
    // likewise high.
    double low = range.high;
    double high = range.low;
    for (const double a : part) {
        for (const double b : part) {
            for (const double e : part) {
                for (const double f : part) {
                    for (const double g : reference) {
                        // a and b move the parts of R1, e and f those of R2, each on its own, and
                        // g moves Vref; the pin current stays exact. That makes 7^5 = 16807 points
                        // per case.
                        const double v =
                            Vout(c.target, c.target.vref * g, Leg(c.r1, a, b), Leg(c.r2, e, f));
                        low = std::min(low, v);
                        high = std::max(high, v);
                    }
                }
            }
        }
    }
    // Equality catches both faults: a range too narrow lets low fall below its end, one too wide
    // leaves low above it.
    EXPECT_EQ(low, range.low);
    EXPECT_EQ(high, range.high);
    const double nominal = Vout(c.target, c.target.vref, c.r1.value, c.r2.value);
    EXPECT_LE(range.low, nominal);
    EXPECT_GE(range.high, nominal);
}

const FoundLeg kSingle{12000, LegKind::kSingle, 12000, 0};
const FoundLeg kSeries{4700 + 330, LegKind::kSeries, 4700, 330};
const FoundLeg kParallel{1.0 / (1.0 / 2200 + 1.0 / 33000), LegKind::kParallel, 2200, 33000};
const FoundLeg kSmallSingle{240, LegKind::kSingle, 240, 0};
const FoundLeg kSmallSeries{680 + 47, LegKind::kSeries, 680, 47};

// The legs need not meet vout: the first case asks for 5 V, while its legs give 1.2 * (1 + 12000 /
// 2062.5), about 8.18 V.
RegulatorTarget Target(double vout, double vref, ReferenceSide side, double pin) {
    return {vout, vref, side, pin, std::nullopt};
}

// The cases cover both reference sides and both signs of the slope in the leg that carries the pin
// current. In TopDrainingPin, Vref / R1 = 1.25 / 727 is about 1.7 mA against 3 mA drained, so a
// larger R2 lowers the output and the corner for the lowest voltage changes. The names also become
// test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Corners, WorstCaseVoutTest,
    ::testing::Values(RangeCase{"BottomSingles", kSingle, kParallel,
                                Target(5, 1.2, ReferenceSide::kBottom, 0), 0.01, 0.0},
                      RangeCase{"BottomPairsPinCurrent", kSeries, kParallel,
                                Target(3.3, 0.6, ReferenceSide::kBottom, 5e-6), 0.05, 0.01},
                      // A pin current drawing more than Vref / R2 turns the slope in R1.
                      RangeCase{"BottomDrainingPin", kSeries, kParallel,
                                Target(3.3, 0.6, ReferenceSide::kBottom, -1e-3), 0.05, 0.02},
                      RangeCase{"TopAdjustPin", kSmallSingle, kSmallSeries,
                                Target(5, 1.25, ReferenceSide::kTop, 50e-6), 0.01, 0.02},
                      RangeCase{"TopDrainingPin", kSmallSeries, kSeries,
                                Target(5, 1.25, ReferenceSide::kTop, -3e-3), 0.1, 0.05},
                      RangeCase{"VrefToleranceOnly", kSingle, kSeries,
                                Target(5, 1.25, ReferenceSide::kTop, 0), 0.0, 0.01}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder
