// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "core/compat/stop_token.h"
#include "section_match.h"
#include "solver/finder/candidate_set.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::AsRegulator;
using testing::Consecutive;
using testing::Divider;
using testing::Excluding;
using testing::Limited;
using testing::Loaded;
using testing::MaxDeviation;
using testing::OwnValues;
using testing::R1Bounds;
using testing::R2Bounds;
using testing::RuleTable;
using testing::Tolerance;
using testing::WithoutWindow;

// Every row shown, also those that more parts do not improve: these tests
// look at the search itself.
FinderRequest EveryRow(int series, double u1, double u2, TotalWindow window, bool pairs, int top) {
    return testing::ShowAll(testing::Request(series, u1, u2, window, pairs, top));
}

// `count` values from `value` up, each the next double but two after the
// one before.
std::vector<double> UlpsApart(double value, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(value);
        for (int step = 0; step < 3; ++step) {
            value = std::nextafter(value, 2 * value);
        }
    }
    return values;
}

struct BruteForceCase {
    const char* name;
    FinderRequest request;
};

std::ostream& operator<<(std::ostream& out, const BruteForceCase& c) {
    return out << c.name;
}

class FindDividersMatchesBruteForce : public ::testing::TestWithParam<BruteForceCase> {};

TEST_P(FindDividersMatchesBruteForce, SameSectionsAndRows) {
    const FinderRequest& request = GetParam().request;
    testing::ExpectFindsTheEnumeratedRows(request);
}

// Small series and narrow windows, so that the plain enumeration stays quick;
// among them ratios of exact halves and quarters, where many dividers tie on
// the ratio and the later keys decide, and top counts beyond the first few.
INSTANTIATE_TEST_SUITE_P(
    SmallCases, FindDividersMatchesBruteForce,
    ::testing::Values(
        BruteForceCase{"E3Singles", EveryRow(3, 10, 5, WindowAround(1000, 10), false, 5)},
        BruteForceCase{"E3PairsNarrow", EveryRow(3, 10, 3, WindowAround(1000, 0.5), true, 10)},
        BruteForceCase{"E6Pairs", EveryRow(6, 12, 5, WindowAround(10000, 5), true, 10)},
        BruteForceCase{"E6PairsBetween", EveryRow(6, 5, 1, WindowBetween(47000, 52000), true, 7)},
        BruteForceCase{"E6PairsManyRows", EveryRow(6, 9, 4, WindowAround(3300, 2), true, 60)},
        BruteForceCase{"E6PairsWideWindow",
                       EveryRow(6, 10, 3, WindowBetween(1000, 10000), true, 20)},
        BruteForceCase{"E6PairsSmallRatio", EveryRow(6, 1000, 7, WindowAround(22000, 3), true, 15)},
        BruteForceCase{"E12Singles", EveryRow(12, 12, 3.3, WindowAround(10000, 10), false, 8)},
        BruteForceCase{"E12SinglesAllRows",
                       EveryRow(12, 10, 7, WindowAround(1000, 10), false, 200)},
        BruteForceCase{"E12PairsHalf", EveryRow(12, 10, 5, WindowAround(20000, 1), true, 12)},
        BruteForceCase{"E12PairsQuarter", EveryRow(12, 8, 2, WindowAround(4700, 1), true, 12)},
        BruteForceCase{"E12PairsOdd", EveryRow(12, 12, 5, WindowAround(10000, 1), true, 6)},
        BruteForceCase{"E12SmallRatio", EveryRow(12, 100, 1, WindowAround(100000, 5), false, 6)},
        BruteForceCase{"E12RatioNearOne",
                       EveryRow(12, 1000, 999, WindowBetween(100, 110), false, 6)},
        BruteForceCase{"E12Negative", EveryRow(12, -12, -5, WindowAround(10000, 3), false, 6)},
        BruteForceCase{"E12ExactWindow", EveryRow(12, 10, 5, WindowAround(2000, 0), true, 10)},
        BruteForceCase{"E24Singles", EveryRow(24, 24, 5, WindowAround(68000, 10), false, 10)},
        // Exact dividers of three and four parts whose computed errors differ
        // only by rounding noise: the grid ranks them by the later keys.
        BruteForceCase{"E24PairsExactNoise",
                       EveryRow(24, 12, 3.3, WindowBetween(49.6, 49.7), true, 8)},
        BruteForceCase{"E48RuleTable",
                       RuleTable(EveryRow(48, 12, 5, WindowAround(10000, 2), false, 10))},
        BruteForceCase{"E48IecTable", EveryRow(48, 12, 5, WindowAround(10000, 2), false, 10)},
        BruteForceCase{"E6PairsLoad",
                       Loaded(EveryRow(6, 12, 5, WindowAround(10000, 5), true, 10), 47000)},
        BruteForceCase{"E12SinglesHeavyLoad",
                       Loaded(EveryRow(12, 10, 2, WindowAround(10000, 10), false, 10), 3300)},
        BruteForceCase{"E6PairsMaxDeviation",
                       MaxDeviation(EveryRow(6, 12, 5, WindowAround(10000, 5), true, 10), 0.002)},
        BruteForceCase{"E12SinglesMaxDeviationFewRows",
                       MaxDeviation(EveryRow(12, 12, 5, WindowAround(10000, 10), false, 50), 0.05)},
        BruteForceCase{"OwnValuesPairs",
                       OwnValues(EveryRow(0, 12, 5, WindowAround(10000, 20), true, 10),
                                 {1000, 2200, 4700, 4700, 6800, 3300, 150, 10000, 1500})},
        BruteForceCase{"OwnValuesOddMagnitudes",
                       OwnValues(EveryRow(0, 5, 1.8, WindowBetween(900, 1500), true, 6),
                                 {333, 512, 777, 1023, 64.5, 91})},
        BruteForceCase{"E12ExcludedPairs",
                       Excluding(EveryRow(12, 12, 5, WindowAround(10000, 5), true, 10),
                                 {1000, 4700, 5600, 390})},
        BruteForceCase{
            "E6PairsEverything",
            Tolerance(Excluding(MaxDeviation(Loaded(EveryRow(6, 9, 4, WindowAround(3300, 4), true,
                                                             7),
                                                    100000),
                                             0.01),
                                {2200}),
                      0.01)},
        // Exact ratios with lists of whole numbers: many pair legs share a
        // value (a + b = 12 for six a), so their dividers tie in groups that
        // are split by the rows at any place, and the rows fill with exact
        // dividers, which bounds the totals still worth a look.
        BruteForceCase{
            "ConsecutiveHalfPairs",
            OwnValues(EveryRow(0, 2, 1, WindowAround(40, 90), true, 5), Consecutive(16))},
        BruteForceCase{
            "ConsecutiveHalfPairsOneRow",
            OwnValues(EveryRow(0, 2, 1, WindowAround(40, 90), true, 1), Consecutive(16))},
        BruteForceCase{
            "ConsecutiveHalfPairsManyRows",
            OwnValues(EveryRow(0, 2, 1, WindowAround(40, 90), true, 333), Consecutive(16))},
        BruteForceCase{
            "ConsecutiveThirdPairs",
            OwnValues(EveryRow(0, 3, 1, WindowAround(30, 60), true, 40), Consecutive(16))},
        BruteForceCase{
            "ConsecutiveQuarterPairs",
            OwnValues(EveryRow(0, 4, 1, WindowBetween(10, 60), true, 25), Consecutive(16))},
        BruteForceCase{
            "ConsecutiveHalfPairsLoad",
            Loaded(OwnValues(EveryRow(0, 2, 1, WindowAround(40, 90), true, 50), Consecutive(16)),
                   1000)},
        BruteForceCase{"ConsecutiveHalfPairsMaxDeviation",
                       MaxDeviation(OwnValues(EveryRow(0, 2, 1, WindowAround(25, 50), true, 80),
                                              Consecutive(16)),
                                    0.01)},
        // Each standard leg meets 1 : 1 with itself, across nine decades.
        BruteForceCase{"E3HalfPairsWidest",
                       EveryRow(3, 2, 1, WindowBetween(100, 100000), true, 10)},
        BruteForceCase{"E3QuarterPairsWidest",
                       EveryRow(3, 4, 1, WindowBetween(100, 100000), true, 10)},
        // Values a few units in the last place apart: every divider of them
        // lies in the best bucket, and the walks from one crossing pass
        // many of them before the totals decide.
        BruteForceCase{"NearTiesWithinTheGrid",
                       OwnValues(EveryRow(0, 2, 1, WindowAround(2000.000000000006, 50), true, 10),
                                 UlpsApart(1000, 12))},
        BruteForceCase{
            "NearTiesAboveTheReference",
            OwnValues(EveryRow(0, 2, 1, WindowAround(2000, 50), true, 10), UlpsApart(1000, 12))}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(FindDividers, BestSingleDividerIsTheDesignsAnswerWhereThatIsBest) {
    // 12 V to 5 V at about 10 kOhm from E12: the design reaches 5.6 k / 3.9 k,
    // and no other pair of E12 values between 9 k and 11 k comes closer.
    const FinderResult result =
        FindDividers(EveryRow(12, 12, 5, WindowAround(10000, 10), false, 1));
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_EQ(result.sections.size(), 1u);
    ASSERT_EQ(result.sections[0].dividers.size(), 1u);
    const FoundDivider& d = result.sections[0].dividers[0];
    EXPECT_DOUBLE_EQ(d.r1.value, 5600);
    EXPECT_DOUBLE_EQ(d.r2.value, 3900);
    EXPECT_DOUBLE_EQ(d.total, 9500);
}

TEST(FindDividers, EveryRowLiesInTheWindowAndAppearsOnce) {
    const FinderRequest request = EveryRow(48, 10, 3, WindowAround(5000, 5), true, 200);
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_EQ(result.sections.size(), 3u);
    for (const FinderSection& section : result.sections) {
        const auto& rows = section.dividers;
        ASSERT_EQ(rows.size(), 200u) << section.parts;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const FoundDivider& d = rows[i];
            EXPECT_EQ(d.parts, section.parts);
            EXPECT_EQ(PartCount(d.r1) + PartCount(d.r2), section.parts);
            EXPECT_GE(d.total, request.window->rmin);
            EXPECT_LE(d.total, request.window->rmax);
            if (i > 0) {
                // Within one grid step (1e-12 of q) the later keys decide.
                EXPECT_LE(rows[i - 1].ratioError, d.ratioError + 0.3 * 2e-12);
            }
            for (std::size_t j = 0; j < i; ++j) {
                const FoundDivider& e = rows[j];
                const bool same = e.r1.kind == d.r1.kind && e.r1.first == d.r1.first &&
                                  e.r1.second == d.r1.second && e.r2.kind == d.r2.kind &&
                                  e.r2.first == d.r2.first && e.r2.second == d.r2.second;
                EXPECT_FALSE(same) << "rows " << j + 1 << " and " << i + 1;
            }
        }
    }
}

// 12 V to 3.3 V from E24 with pairs, 10 k +- 10 %, many rows: two-part
// dividers keep a section of their own however close the pairs come.
TEST(FindDividers, PairsKeepTheSimpleDividersInTheirOwnSection) {
    const FinderResult result =
        FindDividers(EveryRow(24, 12, 3.3, WindowAround(10000, 10), true, kMaxTop));
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_EQ(result.sections.size(), 3u);
    EXPECT_EQ(result.sections[0].parts, 2);
    EXPECT_EQ(result.sections[1].parts, 3);
    EXPECT_EQ(result.sections[2].parts, 4);
    // E24 over the decades gives a few hundred two-part dividers in the
    // window, fewer than the rows allowed: all of them are listed.
    const FinderResult singles =
        FindDividers(EveryRow(24, 12, 3.3, WindowAround(10000, 10), false, kMaxTop));
    ASSERT_EQ(singles.sections.size(), 1u);
    EXPECT_EQ(result.sections[0].dividers.size(), singles.sections[0].dividers.size());
}

// The example of rounding noise: 36 : 22 || 36 is exact, but the computed
// parallel value is 13.2 plus a few ulps, so its error is 1.3e-16 instead of
// 0. On the grid it still ranks first among the three-part dividers, before
// the near misses, and the four-part section leads with exact dividers too.
TEST(FindDividers, RoundingNoiseDoesNotDecide) {
    const FinderResult result =
        FindDividers(EveryRow(24, 12, 3.3, WindowBetween(49.6, 49.7), true, 3));
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_EQ(result.sections.size(), 3u);
    const FoundDivider& three = result.sections[1].dividers[0];
    EXPECT_DOUBLE_EQ(three.r1.value, 36);
    EXPECT_EQ(three.r2.kind, LegKind::kParallel);
    EXPECT_DOUBLE_EQ(three.r2.first, 22);
    EXPECT_DOUBLE_EQ(three.r2.second, 36);
    EXPECT_LT(three.ratioError, 1e-12 * 0.275);
    for (const FoundDivider& d : result.sections[2].dividers) {
        EXPECT_LT(d.ratioError, 1e-12 * 0.275);
    }
}

bool NearlyEqual(double x, double y) {
    return std::fabs(x - y) <= std::fabs(y) * 1e-12;
}

bool SameLegNearly(const FoundLeg& x, const FoundLeg& y) {
    return x.kind == y.kind && NearlyEqual(x.first, y.first) && NearlyEqual(x.second, y.second);
}

// The mirrored ratio 1 - q swaps the legs. U2 and U1 - U2 as decimals make q
// and 1 - q differ in the last place, and legs of one value made of
// different parts (7.2 k as 6.2 k + 1 k or 3.6 k + 3.6 k) then tie but for
// rounding, so such a run of near-equal errors may come in another order.
// Each run must hold the same dividers, legs swapped; the last run is left
// out, as it may continue beyond the rows listed.
TEST(FindDividers, MirroredRatioSwapsTheLegs) {
    for (const bool pairs : {false, true}) {
        const FinderResult low =
            FindDividers(EveryRow(24, 10, 3.14159, WindowAround(10000, 5), pairs, 8));
        const FinderResult high =
            FindDividers(EveryRow(24, 10, 6.85841, WindowAround(10000, 5), pairs, 8));
        ASSERT_EQ(low.status, FinderStatus::kFound);
        ASSERT_EQ(high.status, FinderStatus::kFound);
        ASSERT_EQ(low.sections.size(), high.sections.size());
        for (std::size_t s = 0; s < low.sections.size(); ++s) {
            const std::vector<FoundDivider>& a = low.sections[s].dividers;
            const std::vector<FoundDivider>& b = high.sections[s].dividers;
            ASSERT_EQ(a.size(), b.size());
            std::size_t checked = 0;
            std::size_t runStart = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_NEAR(b[i].ratioError, a[i].ratioError, 1e-14) << "row " << i + 1;
                const bool runEnds =
                    i + 1 == a.size() || a[i + 1].ratioError - a[i].ratioError > 1e-14;
                if (!runEnds) {
                    continue;
                }
                if (i + 1 < a.size()) {
                    for (std::size_t j = runStart; j <= i; ++j) {
                        bool found = false;
                        for (std::size_t k = runStart; k <= i; ++k) {
                            found = found || (SameLegNearly(b[k].r1, a[j].r2) &&
                                              SameLegNearly(b[k].r2, a[j].r1));
                        }
                        EXPECT_TRUE(found) << "row " << j + 1 << " section " << s;
                        ++checked;
                    }
                }
                runStart = i + 1;
            }
            // Sections of exact or nearly exact dividers may end in one
            // long run of ties; every section with more than one run is
            // checked for at least one of them.
            if (a.back().ratioError - a.front().ratioError > 1e-14) {
                EXPECT_GE(checked, 1u) << "no run apart from the last one";
            }
        }
    }
}

// The legs' values scale; their parts too, unless two ways of making the
// same value tie on every key but the last bits of the leg (see below).
void ExpectScaledLeg(const FoundLeg& large, const FoundLeg& small, double factor,
                     const std::string& where) {
    EXPECT_NEAR(large.value, small.value * factor, small.value * factor * 1e-12) << where;
}

// Ten times the window gives ten times every leg: the candidate decades
// move up by one with it. Exact dividers that tie on everything but the last
// bits of a leg may swap places: 56 k || 56 k computes as
// 27999.999999999996, while 5.6 k || 5.6 k gives 2800, so "28 k" made as
// that pair ranks before 27 k + 1 k at ten times the window but after it at
// the window itself. The legs' values still agree row by row.
TEST(FindDividers, ScalingTheWindowScalesTheParts) {
    for (const int series : {6, 12, 96}) {
        const FinderResult base =
            FindDividers(EveryRow(series, 12, 5, WindowAround(4700, 5), true, 5));
        const FinderResult scaled =
            FindDividers(EveryRow(series, 12, 5, WindowAround(47000, 5), true, 5));
        ASSERT_EQ(base.status, FinderStatus::kFound);
        ASSERT_EQ(scaled.status, FinderStatus::kFound);
        ASSERT_EQ(base.sections.size(), scaled.sections.size());
        for (std::size_t s = 0; s < base.sections.size(); ++s) {
            const auto& b = base.sections[s].dividers;
            const auto& c = scaled.sections[s].dividers;
            ASSERT_EQ(b.size(), c.size());
            for (std::size_t i = 0; i < b.size(); ++i) {
                const std::string where = "E" + std::to_string(series) + " section " +
                                          std::to_string(s) + " row " + std::to_string(i + 1);
                ExpectScaledLeg(c[i].r1, b[i].r1, 10, where + " R1");
                ExpectScaledLeg(c[i].r2, b[i].r2, 10, where + " R2");
            }
        }
    }
}

TEST(FindDividers, PairsNeverDoWorseThanSingles) {
    const FinderResult result = FindDividers(EveryRow(24, 12, 5, WindowAround(10000, 10), true, 1));
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_EQ(result.sections.size(), 3u);
    EXPECT_LT(result.sections[1].dividers[0].ratioError, result.sections[0].dividers[0].ratioError);
    EXPECT_LT(result.sections[2].dividers[0].ratioError, result.sections[0].dividers[0].ratioError);
}

// The IEC table's E96 holds 1.87 where the rule gives 1.86: for 12 V to
// 5.2174 V (R2/R1 = 1.87/2.43 nearly) the best single divider near 4.3 k
// uses the published value, the rule's search the computed one.
TEST(FindDividers, TheTableDecidesWhichPartsExist) {
    FinderRequest request =
        EveryRow(96, 10, 10 * 1.87 / (2.43 + 1.87), WindowAround(4300, 1), false, 1);
    const FinderResult iec = FindDividers(request);
    request.table = PartTable::kRule;
    const FinderResult rule = FindDividers(request);
    ASSERT_EQ(iec.status, FinderStatus::kFound);
    ASSERT_EQ(rule.status, FinderStatus::kFound);
    const FoundDivider& a = iec.sections[0].dividers[0];
    EXPECT_NEAR(a.r2.value, 1870, 1e-9);
    EXPECT_NEAR(a.r1.value, 2430, 1e-9);
    const FoundDivider& b = rule.sections[0].dividers[0];
    EXPECT_NE(b.r2.value, a.r2.value);
    EXPECT_GT(b.ratioError, a.ratioError);
}

TEST(FindDividers, OwnValuesAreUsedAsGivenAndExcludedValuesNever) {
    const std::vector<double> own = {1500, 2200, 4700, 6800, 8200};
    const FinderResult result =
        FindDividers(OwnValues(EveryRow(0, 12, 5, WindowAround(10000, 30), true, 20), own));
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const auto isOwn = [&](double part) {
        return part == 0.0 || std::find(own.begin(), own.end(), part) != own.end();
    };
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            EXPECT_TRUE(isOwn(d.r1.first) && isOwn(d.r1.second) && isOwn(d.r2.first) &&
                        isOwn(d.r2.second));
        }
    }

    const FinderResult without = FindDividers(
        Excluding(EveryRow(12, 12, 5, WindowAround(10000, 10), true, 50), {5600, 3900}));
    ASSERT_EQ(without.status, FinderStatus::kFound);
    for (const FinderSection& section : without.sections) {
        for (const FoundDivider& d : section.dividers) {
            for (const double part : {d.r1.first, d.r1.second, d.r2.first, d.r2.second}) {
                EXPECT_FALSE(NearlyEqual(part, 5600) || NearlyEqual(part, 3900)) << part;
            }
        }
    }
}

// 10 V across 10 k + 10 k: 0.5 mA, 2.5 mW in each, 5 k seen from the output.
// As pairs, 4.7 k + 5.3 k... take 2 x 20 k in parallel for R1 and 5 k + 5 k
// in series for R2: each parallel part carries half the current (1.25 mW),
// each series part half the voltage (1.25 mW). A 10 k load makes R2' = 5 k:
// 10 V / 15 k, output 10 k || 5 k = 3.33 k.
TEST(DescribeDivider, CurrentPowerAndOutputResistance) {
    const FoundLeg ten{10000, LegKind::kSingle, 10000, 0};
    const FoundDivider plain = DescribeDivider(ten, ten, Divider(10, 5));
    EXPECT_DOUBLE_EQ(plain.current, 0.0005);
    EXPECT_DOUBLE_EQ(plain.powerR1, 0.0025);
    EXPECT_DOUBLE_EQ(plain.powerR2, 0.0025);
    EXPECT_DOUBLE_EQ(plain.outputResistance, 5000);
    EXPECT_FALSE(plain.u2Range.has_value());

    const FoundLeg parallel{ParallelValue(20000, 20000), LegKind::kParallel, 20000, 20000};
    const FoundLeg series{SeriesValue(5000, 5000), LegKind::kSeries, 5000, 5000};
    const FoundDivider pairs = DescribeDivider(parallel, series, Divider(10, 5));
    EXPECT_DOUBLE_EQ(pairs.powerR1, 0.00125);
    EXPECT_DOUBLE_EQ(pairs.powerR2, 0.00125);
    EXPECT_EQ(pairs.parts, 4);

    // Unequal pairs: the smaller parallel part and the larger series part
    // take the most.
    const FoundLeg r1{ParallelValue(15000, 30000), LegKind::kParallel, 15000, 30000};
    const FoundLeg r2{SeriesValue(8000, 2000), LegKind::kSeries, 8000, 2000};
    const FoundDivider uneven = DescribeDivider(r1, r2, Divider(20, 10));
    EXPECT_DOUBLE_EQ(uneven.powerR1, 10.0 * 10.0 / 15000);
    EXPECT_DOUBLE_EQ(uneven.powerR2, 0.001 * 0.001 * 8000);

    FinderRequest loaded;
    loaded.u1 = 10;
    loaded.u2 = 3;
    loaded.load = 10000;
    loaded.tolerance = 0.01;
    const FoundDivider withLoad = DescribeDivider(ten, ten, loaded);
    EXPECT_DOUBLE_EQ(withLoad.ratio, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(withLoad.current, 10.0 / 15000);
    EXPECT_DOUBLE_EQ(withLoad.outputResistance, 10000.0 / 3.0);
    EXPECT_DOUBLE_EQ(withLoad.powerR2, (10.0 / 3.0) * (10.0 / 3.0) / 10000);
    ASSERT_TRUE(withLoad.u2Range.has_value());
    EXPECT_LT(withLoad.u2Range->low, withLoad.u2AtU1);
    EXPECT_GT(withLoad.u2Range->high, withLoad.u2AtU1);
}

TEST(FindDividers, AStoppedSearchIsCancelled) {
    compat::stop_source source;
    source.request_stop();
    const FinderResult result =
        FindDividers(EveryRow(192, 12, 5, WindowAround(10000, 10), true, 5), source.get_token());
    EXPECT_EQ(result.status, FinderStatus::kCancelled);
    EXPECT_TRUE(result.sections.empty());
}

struct FaultCase {
    const char* name;
    FinderRequest request;
    RequestFault fault;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

class FindDividersFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FindDividersFault, IsRefusedWithItsReason) {
    EXPECT_EQ(CheckRequest(GetParam().request), GetParam().fault);
    const FinderResult result = FindDividers(GetParam().request);
    EXPECT_EQ(result.status, FinderStatus::kInvalid);
    EXPECT_EQ(result.fault, GetParam().fault);
    EXPECT_TRUE(result.sections.empty());
}

const TotalWindow kTenK = WindowAround(10000, 10);

INSTANTIATE_TEST_SUITE_P(
    BadInput, FindDividersFault,
    ::testing::Values(
        FaultCase{"SeriesE5", EveryRow(5, 12, 5, kTenK, false, 5), RequestFault::kBadSeries},
        FaultCase{"SeriesZero", EveryRow(0, 12, 5, kTenK, false, 5), RequestFault::kBadSeries},
        FaultCase{"U2AboveU1", EveryRow(12, 5, 12, kTenK, false, 5), RequestFault::kBadVoltages},
        FaultCase{"U2EqualsU1", EveryRow(12, 5, 5, kTenK, false, 5), RequestFault::kBadVoltages},
        FaultCase{"U2Zero", EveryRow(12, 5, 0, kTenK, false, 5), RequestFault::kBadVoltages},
        FaultCase{"U1Zero", EveryRow(12, 0, 5, kTenK, false, 5), RequestFault::kBadVoltages},
        FaultCase{"SignsDiffer", EveryRow(12, 12, -5, kTenK, false, 5), RequestFault::kBadVoltages},
        FaultCase{"U2NotANumber", EveryRow(12, 12, NAN, kTenK, false, 5),
                  RequestFault::kBadVoltages},
        FaultCase{"U1Infinite", EveryRow(12, INFINITY, 5, kTenK, false, 5),
                  RequestFault::kBadVoltages},
        FaultCase{"WindowReversed", EveryRow(12, 12, 5, WindowBetween(11000, 9000), false, 5),
                  RequestFault::kEmptyWindow},
        FaultCase{"WindowNegative", EveryRow(12, 12, 5, WindowAround(10000, 150), false, 5),
                  RequestFault::kEmptyWindow},
        FaultCase{"WindowNegativePercent", EveryRow(12, 12, 5, WindowAround(10000, -5), false, 5),
                  RequestFault::kEmptyWindow},
        FaultCase{"WindowZero", EveryRow(12, 12, 5, WindowBetween(0, 100), false, 5),
                  RequestFault::kEmptyWindow},
        FaultCase{"WindowTooLow", EveryRow(12, 12, 5, WindowBetween(1e-4, 1), false, 5),
                  RequestFault::kWindowOutOfRange},
        FaultCase{"WindowTooHigh", EveryRow(12, 12, 5, WindowAround(1e12, 10), false, 5),
                  RequestFault::kWindowOutOfRange},
        FaultCase{"TopZero", EveryRow(12, 12, 5, kTenK, false, 0), RequestFault::kBadTop},
        FaultCase{"TopTooMany", EveryRow(12, 12, 5, kTenK, false, kMaxTop + 1),
                  RequestFault::kBadTop},
        FaultCase{"TooManyDecades", EveryRow(12, 1e9, 1, WindowBetween(1, 1e6), true, 5),
                  RequestFault::kTooManyDecades},
        FaultCase{"LoadZero", Loaded(EveryRow(12, 12, 5, kTenK, false, 5), 0),
                  RequestFault::kBadLoad},
        FaultCase{"LoadNegative", Loaded(EveryRow(12, 12, 5, kTenK, false, 5), -100),
                  RequestFault::kBadLoad},
        FaultCase{"LoadInfinite", Loaded(EveryRow(12, 12, 5, kTenK, false, 5), INFINITY),
                  RequestFault::kBadLoad},
        FaultCase{"MaxDeviationZero", MaxDeviation(EveryRow(12, 12, 5, kTenK, false, 5), 0),
                  RequestFault::kBadMaxDeviation},
        FaultCase{"MaxDeviationWhole", MaxDeviation(EveryRow(12, 12, 5, kTenK, false, 5), 1),
                  RequestFault::kBadMaxDeviation},
        FaultCase{"ToleranceNegativeZero", Tolerance(EveryRow(12, 12, 5, kTenK, false, 5), -0.0),
                  RequestFault::kBadTolerance},
        FaultCase{"ToleranceNegative", Tolerance(EveryRow(12, 12, 5, kTenK, false, 5), -0.01),
                  RequestFault::kBadTolerance},
        FaultCase{"ToleranceWhole", Tolerance(EveryRow(12, 12, 5, kTenK, false, 5), 1),
                  RequestFault::kBadTolerance},
        FaultCase{"OwnValueZero", OwnValues(EveryRow(0, 12, 5, kTenK, false, 5), {1000, 0}),
                  RequestFault::kBadValues},
        FaultCase{"OwnValueNotANumber", OwnValues(EveryRow(0, 12, 5, kTenK, false, 5), {1000, NAN}),
                  RequestFault::kBadValues},
        FaultCase{"OwnValuesTooMany",
                  OwnValues(EveryRow(0, 12, 5, kTenK, false, 5),
                            std::vector<double>(kMaxOwnValues + 1, 1000.0)),
                  RequestFault::kBadValues},
        FaultCase{"R1FixedZero", R1Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {0.0, {}, {}}),
                  RequestFault::kBadLegValue},
        FaultCase{"R2MinNotANumber", R2Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {{}, NAN, {}}),
                  RequestFault::kBadLegValue},
        FaultCase{"R2MaxInfinite",
                  R2Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {{}, {}, INFINITY}),
                  RequestFault::kBadLegValue},
        FaultCase{"R1FixedWithMin",
                  R1Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {4700.0, 1000.0, {}}),
                  RequestFault::kR1Conflict},
        FaultCase{"R2MinAboveMax",
                  R2Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {{}, 5000.0, 4000.0}),
                  RequestFault::kR2Conflict},
        FaultCase{"LegsAboveTheWindow",
                  R2Bounds(R1Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {{}, 10000.0, {}}),
                           {{}, 1500.0, {}}),
                  RequestFault::kLegsOutsideWindow},
        FaultCase{"LegsBelowTheWindow",
                  R2Bounds(R1Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {{}, {}, 4000.0}),
                           {3000.0, {}, {}}),
                  RequestFault::kLegsOutsideWindow},
        FaultCase{"NoWindowNothingBounds", WithoutWindow(EveryRow(12, 12, 5, kTenK, false, 5)),
                  RequestFault::kNoWindow},
        // R1 up to 1 k leaves R2 || 500 Ohm free to reach 500 Ohm: R2 is open above.
        FaultCase{
            "NoWindowOneEndUnderLoad",
            Loaded(WithoutWindow(R1Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {{}, {}, 1000.0})),
                   500.0),
            RequestFault::kNoWindow},
        FaultCase{"DerivedWindowTooLow",
                  WithoutWindow(R2Bounds(EveryRow(12, 12, 5, kTenK, false, 5), {1e-4, {}, {}})),
                  RequestFault::kWindowOutOfRange},
        FaultCase{"LimitZero",
                  Limited(EveryRow(12, 12, 5, kTenK, false, 5), {{}, 0.0, {}, {}, {}, {}}),
                  RequestFault::kBadLimit},
        FaultCase{"LimitInfinite",
                  Limited(EveryRow(12, 12, 5, kTenK, false, 5), {{}, {}, {}, INFINITY, {}, {}}),
                  RequestFault::kBadLimit},
        FaultCase{"MinCurrentAboveMax",
                  Limited(EveryRow(12, 12, 5, kTenK, false, 5), {2e-3, 1e-3, {}, {}, {}, {}}),
                  RequestFault::kCurrentConflict},
        FaultCase{"MinPartAboveMax",
                  Limited(EveryRow(12, 12, 5, kTenK, false, 5), {{}, {}, {}, {}, 1e5, 1e6}),
                  RequestFault::kPartConflict},
        FaultCase{"VrefAboveVout",
                  AsRegulator(EveryRow(12, 12, 5, kTenK, false, 5),
                              {1.0, 1.25, ReferenceSide::kBottom, 0.0, std::nullopt}),
                  RequestFault::kBadRegulator},
        FaultCase{"VrefZero",
                  AsRegulator(EveryRow(12, 12, 5, kTenK, false, 5),
                              {5.0, 0.0, ReferenceSide::kBottom, 0.0, std::nullopt}),
                  RequestFault::kBadRegulator},
        FaultCase{"VoutInfinite",
                  AsRegulator(EveryRow(12, 12, 5, kTenK, false, 5),
                              {INFINITY, 1.25, ReferenceSide::kBottom, 0.0, std::nullopt}),
                  RequestFault::kBadRegulator},
        FaultCase{"PinCurrentNotANumber",
                  AsRegulator(EveryRow(12, 12, 5, kTenK, false, 5),
                              {5.0, 1.25, ReferenceSide::kTop, NAN, std::nullopt}),
                  RequestFault::kBadPinCurrent},
        FaultCase{"VrefToleranceNegative",
                  AsRegulator(EveryRow(12, 12, 5, kTenK, false, 5),
                              {5.0, 1.25, ReferenceSide::kBottom, 0.0, -0.01}),
                  RequestFault::kBadVrefTolerance},
        FaultCase{"RegulatorWithLoad",
                  Loaded(AsRegulator(EveryRow(12, 12, 5, kTenK, false, 5),
                                     {5.0, 1.25, ReferenceSide::kBottom, 0.0, std::nullopt}),
                         1e5),
                  RequestFault::kRegulatorWithLoad},
        // E192 pairs over fourteen decades: millions of legs up to 1 TOhm.
        FaultCase{"TooMuchWork", EveryRow(192, 1, 1e-9, WindowBetween(1e11, 9.99e11), true, 1000),
                  RequestFault::kTooMuchWork}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(FindDividers, NothingInTheWindowIsNoCandidate) {
    const FinderResult result = FindDividers(EveryRow(3, 10, 5, WindowBetween(5.0, 5.1), false, 5));
    EXPECT_EQ(result.status, FinderStatus::kNoCandidate);
    EXPECT_EQ(result.fault, RequestFault::kNone);
    EXPECT_TRUE(result.sections.empty());

    // Dividers exist, but none within 1 ppm.
    const FinderResult strict =
        FindDividers(MaxDeviation(EveryRow(12, 12, 5, WindowAround(10000, 10), false, 5), 1e-6));
    EXPECT_EQ(strict.status, FinderStatus::kNoCandidate);
}

} // namespace
} // namespace dravelin::finder

namespace dravelin::finder {
namespace {

// The sections a search returns with every row shown are exactly the ones
// SearchedSectionParts names (each finds rows in these wide requests), so a
// front end that lists the empty ones lists the right ones.
struct SectionsCase {
    const char* name;
    bool pairs;
    std::optional<double> r1Fixed;
    std::optional<double> r2Fixed;
    std::vector<int> parts;
};

class SearchedSections : public ::testing::TestWithParam<SectionsCase> {};

TEST_P(SearchedSections, AreTheSectionsOfTheResult) {
    const SectionsCase& c = GetParam();
    FinderRequest r = EveryRow(24, 12.0, 3.3, WindowAround(10000.0, 30.0), c.pairs, 3);
    r.r1.fixed = c.r1Fixed;
    r.r2.fixed = c.r2Fixed;
    EXPECT_EQ(SearchedSectionParts(r), c.parts);
    const FinderResult result = FindDividers(r);
    std::vector<int> found;
    for (const FinderSection& section : result.sections) {
        found.push_back(section.parts);
    }
    EXPECT_EQ(found, c.parts);
}

INSTANTIATE_TEST_SUITE_P(
    Finder, SearchedSections,
    ::testing::Values(SectionsCase{"singles", false, std::nullopt, std::nullopt, {2}},
                      SectionsCase{"pairs", true, std::nullopt, std::nullopt, {2, 3, 4}},
                      SectionsCase{"pairsR1Fixed", true, 6800.0, std::nullopt, {2, 3}},
                      SectionsCase{"pairsR2Fixed", true, std::nullopt, 2700.0, {2, 3}},
                      SectionsCase{"bothFixed", true, 6800.0, 2700.0, {2}}),
    [](const ::testing::TestParamInfo<SectionsCase>& param) { return param.param.name; });

} // namespace
} // namespace dravelin::finder
