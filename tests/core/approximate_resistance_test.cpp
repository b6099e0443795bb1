// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/approximate_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace dravelin {
namespace {

struct ApproxCase {
    int n;
    int maxParts;
    double wanted;
    Combination kind;
    double first;
    double second; // only for a pair
    double achieved;
    bool accepted;
};

void PrintTo(const ApproxCase& c, std::ostream* os) {
    *os << "E" << c.n << " parts " << c.maxParts << " wanted " << c.wanted;
}

class ApproximateResistanceTest : public ::testing::TestWithParam<ApproxCase> {};

// Chosen values are products of a table entry and a power of ten (1200 is
// 1200.0000000000002 in E12), so they are compared to within a few units in
// the last place; the report tests pin the exact doubles down.
TEST_P(ApproximateResistanceTest, ChoosesAndJudges) {
    const ApproxCase& c = GetParam();
    const SeriesTable table = BuildSeriesTable(c.n);
    const ResistorApproximation found =
        ApproximateResistance(table, c.wanted, c.maxParts, AcceptanceTolerance(c.n));
    const RealisedResistor& r = found.resistor;
    EXPECT_EQ(found.withinTolerance, c.accepted);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_DOUBLE_EQ(r.first, c.first);
    EXPECT_NEAR(r.value, c.achieved, c.achieved * 1e-6);
    switch (r.kind) {
    case Combination::kSingle:
        EXPECT_EQ(r.second, 0.0);
        EXPECT_EQ(r.value, r.first);
        break;
    case Combination::kSeries:
        EXPECT_DOUBLE_EQ(r.second, c.second);
        EXPECT_EQ(r.value, r.first + r.second);
        break;
    case Combination::kParallel:
        EXPECT_DOUBLE_EQ(r.second, c.second);
        EXPECT_EQ(r.value, 1.0 / (1.0 / r.first + 1.0 / r.second));
        break;
    }
}

constexpr Combination kSingle = Combination::kSingle;
constexpr Combination kSeries = Combination::kSeries;
constexpr Combination kParallel = Combination::kParallel;

INSTANTIATE_TEST_SUITE_P(SingleValue, ApproximateResistanceTest,
                         ::testing::Values(ApproxCase{12, 1, 1234, kSingle, 1200, 0, 1200, true},
                                           ApproxCase{12, 1, 2450, kSingle, 2200, 0, 2200, false},
                                           ApproxCase{12, 1, 2440, kSingle, 2200, 0, 2200, true},
                                           ApproxCase{12, 1, 2460, kSingle, 2700, 0, 2700, true},
                                           ApproxCase{12, 1, 9500, kSingle, 10000, 0, 10000, true},
                                           ApproxCase{3, 1, 7000, kSingle, 4700, 0, 4700, true}));

INSTANTIATE_TEST_SUITE_P(
    PairAllowed, ApproximateResistanceTest,
    ::testing::Values(ApproxCase{12, 2, 8200, kSingle, 8200, 0, 8200, true},
                      ApproxCase{3, 2, 4700, kSingle, 4700, 0, 4700, true},
                      ApproxCase{12, 2, 1234, kSeries, 1200, 33, 1233, true},
                      ApproxCase{12, 2, 2000, kSeries, 1000, 1000, 2000, true},
                      ApproxCase{12, 2, 2450, kParallel, 2700, 27000, 2454.5454545454545, true},
                      ApproxCase{12, 2, 4321, kParallel, 4700, 56000, 4336.0792079207922, true},
                      ApproxCase{12, 2, 9500, kSeries, 2700, 6800, 9500, true},
                      ApproxCase{24, 2, 5000, kSeries, 300, 4700, 5000, true},
                      ApproxCase{6, 2, 5000, kParallel, 10000, 10000, 5000, true},
                      ApproxCase{3, 2, 7000, kSeries, 2200, 4700, 6900, true},
                      ApproxCase{96, 2, 12345, kSeries, 11500, 845, 12345, true}));

class ApproximateRefusalTest : public ::testing::TestWithParam<double> {};

TEST_P(ApproximateRefusalTest, RefusesTargetsThatAreNotPositiveFinite) {
    const SeriesTable table = BuildSeriesTable(12);
    for (int maxParts : {1, 2}) {
        const ResistorApproximation found =
            ApproximateResistance(table, GetParam(), maxParts, AcceptanceTolerance(12));
        EXPECT_FALSE(found.withinTolerance);
        EXPECT_EQ(found.resistor.kind, Combination::kSingle);
        EXPECT_EQ(found.resistor.first, 0.0);
        EXPECT_EQ(found.resistor.second, 0.0);
        // The target itself, bit for bit (NaN stays NaN, -0 stays -0).
        EXPECT_EQ(std::isnan(found.resistor.value), std::isnan(GetParam()));
        if (!std::isnan(GetParam())) {
            EXPECT_EQ(found.resistor.value, GetParam());
            EXPECT_EQ(std::signbit(found.resistor.value), std::signbit(GetParam()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, ApproximateRefusalTest,
                         ::testing::Values(0.0, -0.0, -1000.0,
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN()));

TEST(AcceptanceTolerance, FollowsTheSeriesSize) {
    const struct {
        int n;
        double tolerance;
    } cases[] = {{3, 0.4},     {6, 0.2},       {12, 0.1}, {24, 0.05}, {48, 0.025},
                 {96, 0.0125}, {192, 0.00625}, {0, 0.0},  {-1, 0.0},  {10, 0.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(AcceptanceTolerance(c.n), c.tolerance) << "E" << c.n;
    }
}

// The tolerance is the caller's: the same search judged against another one.
TEST(ApproximateResistance, JudgesByTheToleranceItIsGiven) {
    const SeriesTable table = BuildSeriesTable(12);
    // 2450 gets 2200 (10.2 % off) as a single E12 value.
    EXPECT_FALSE(ApproximateResistance(table, 2450, 1, AcceptanceTolerance(12)).withinTolerance);
    EXPECT_TRUE(ApproximateResistance(table, 2450, 1, AcceptanceTolerance(6)).withinTolerance);
    EXPECT_FALSE(ApproximateResistance(table, 2450, 1, 0.0).withinTolerance);
    // An exact hit is accepted whatever the tolerance.
    EXPECT_TRUE(ApproximateResistance(table, 8200, 2, 0.0).withinTolerance);
}

// Near the top of the double range the search still finds a finite
// realisation within the tolerance: 1e300 is itself a standard value of E192,
// and the largest double is met by a series pair whose sum stays finite.
TEST(ApproximateResistance, HugeTargetsStayDefined) {
    const SeriesTable table = BuildSeriesTable(192);
    const double tolerance = AcceptanceTolerance(192);
    for (double wanted : {1e300, std::numeric_limits<double>::max()}) {
        const ResistorApproximation found = ApproximateResistance(table, wanted, 2, tolerance);
        const RealisedResistor& r = found.resistor;
        EXPECT_TRUE(found.withinTolerance) << wanted;
        ASSERT_TRUE(std::isfinite(r.value)) << wanted;
        EXPECT_LE(std::fabs(r.value - wanted), tolerance * wanted) << wanted;
        EXPECT_TRUE(std::isfinite(r.first) && r.first > 0.0) << wanted;
        if (PartCount(r) == 2) {
            EXPECT_TRUE(std::isfinite(r.second) && r.second > 0.0) << wanted;
            EXPECT_EQ(r.value, r.kind == Combination::kSeries
                                   ? r.first + r.second
                                   : 1.0 / (1.0 / r.first + 1.0 / r.second))
                << wanted;
        } else {
            EXPECT_EQ(r.value, r.first) << wanted;
        }
    }
}

// The divider design's micro-ohm rule, kept as it is: below about a milliohm it
// takes the first value of the decade for a hit. 150 nOhm gets 100 nOhm.
TEST(ApproximateResistance, MicroOhmRuleTakesANeighbourForTinyTargets) {
    const SeriesTable table = BuildSeriesTable(24);
    const ResistorApproximation found =
        ApproximateResistance(table, 150e-9, 2, AcceptanceTolerance(24), ExactHit::kMicroOhm);
    EXPECT_EQ(found.resistor.kind, Combination::kSingle);
    EXPECT_DOUBLE_EQ(found.resistor.value, 100e-9);
    EXPECT_TRUE(found.withinTolerance);
}

struct ExactHitRow {
    int n;
    double low;  // the sweep's first target
    double high; // and its end
};

void PrintTo(const ExactHitRow& row, std::ostream* os) {
    *os << "E" << row.n << " from " << row.low << " to " << row.high;
}

// Targets spread evenly on a logarithmic scale, with a fraction that is no
// standard value as well as the standard values themselves.
std::vector<double> Targets(double low, double high) {
    std::vector<double> targets;
    for (double t = low; t < high; t *= 1.0137) {
        targets.push_back(t);
    }
    return targets;
}

class ExactHitTest : public ::testing::TestWithParam<ExactHitRow> {};

// With the per-million rule every verdict agrees with the distance actually
// achieved, checked here by the tolerance alone, also for nano-ohms.
TEST_P(ExactHitTest, PerMillionRuleNeverCallsAMissWithin) {
    const ExactHitRow& row = GetParam();
    const SeriesTable table = BuildSeriesTable(row.n);
    const double tolerance = AcceptanceTolerance(row.n);
    for (const double wanted : Targets(row.low, row.high)) {
        const ResistorApproximation found =
            ApproximateResistance(table, wanted, 2, tolerance, ExactHit::kMicroOhmOrPartPerMillion);
        const double distance = std::fabs(found.resistor.value - wanted);
        EXPECT_EQ(found.withinTolerance, tolerance * wanted > distance) << wanted;
    }
}

// From 1 ohm up the two rules are one: the same choice, bit for bit.
TEST_P(ExactHitTest, RulesAgreeFromOneOhmUp) {
    const ExactHitRow& row = GetParam();
    const SeriesTable table = BuildSeriesTable(row.n);
    const double tolerance = AcceptanceTolerance(row.n);
    for (const double wanted : Targets(std::fmax(row.low, 1.0), std::fmax(row.high, 1.0))) {
        const ResistorApproximation a =
            ApproximateResistance(table, wanted, 2, tolerance, ExactHit::kMicroOhm);
        const ResistorApproximation b =
            ApproximateResistance(table, wanted, 2, tolerance, ExactHit::kMicroOhmOrPartPerMillion);
        EXPECT_EQ(a.withinTolerance, b.withinTolerance) << wanted;
        EXPECT_EQ(a.resistor.kind, b.resistor.kind) << wanted;
        EXPECT_EQ(a.resistor.first, b.resistor.first) << wanted;
        EXPECT_EQ(a.resistor.second, b.resistor.second) << wanted;
        EXPECT_EQ(a.resistor.value, b.resistor.value) << wanted;
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, ExactHitTest,
                         ::testing::Values(ExactHitRow{3, 1e-9, 1e3}, ExactHitRow{24, 1e-9, 1e3},
                                           ExactHitRow{192, 1e-7, 1e2},
                                           ExactHitRow{12, 1e-300, 1e-296},
                                           ExactHitRow{48, 1e-2, 1e6}));

} // namespace
} // namespace dravelin
