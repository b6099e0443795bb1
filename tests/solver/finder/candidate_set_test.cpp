// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/candidate_set.h"

#include "brute_force.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

struct DecadeCase {
    const char* name;
    double q;
    double rmin;
    double rmax;
    int low;
    int high;
};

std::ostream& operator<<(std::ostream& out, const DecadeCase& c) {
    return out << c.name;
}

class CandidateDecadesTest : public ::testing::TestWithParam<DecadeCase> {};

TEST_P(CandidateDecadesTest, ReachTwoDecadesBeyondTheLegs) {
    const DecadeCase& c = GetParam();
    const DecadeRange decades = CandidateDecades(c.q, c.rmin, c.rmax);
    EXPECT_EQ(decades.low, c.low);
    EXPECT_EQ(decades.high, c.high);
}

// The smaller share of 9 kOhm is 4.5 k (half), 3.75 k (5/12) or 2.25 k (a
// quarter, either way round): its decade is 3, the lowest parts lie in
// decade 1. 11 kOhm lies in decade 4, the highest parts in decade 6.
INSTANTIATE_TEST_SUITE_P(Windows, CandidateDecadesTest,
                         ::testing::Values(DecadeCase{"Half", 0.5, 9000, 11000, 1, 6},
                                           DecadeCase{"FiveTwelfths", 5.0 / 12.0, 9000, 11000, 1,
                                                      6},
                                           DecadeCase{"Quarter", 0.25, 9000, 11000, 1, 6},
                                           DecadeCase{"ThreeQuarters", 0.75, 9000, 11000, 1, 6},
                                           DecadeCase{"TenfoldWindow", 0.5, 90000, 110000, 2, 7},
                                           DecadeCase{"SmallRatio", 0.02, 100, 110, -2, 4},
                                           DecadeCase{"WideWindow", 0.5, 1000, 1e6, 0, 8}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(StandardParts, AscendWithoutTheClosingEntry) {
    for (const int n : {3, 6, 12, 24, 48, 96, 192}) {
        const SeriesTable table = BuildSeriesTable(n);
        const std::vector<double> parts = StandardParts(table, {-1, 2});
        ASSERT_EQ(parts.size(), static_cast<std::size_t>(4 * n)) << "E" << n;
        EXPECT_EQ(parts.front(), 0.1) << "E" << n;
        // 10^k * 10.0 would repeat 10^(k+1) * 1.0; strict ascent rules it out.
        EXPECT_TRUE(std::adjacent_find(parts.begin(), parts.end(), std::greater_equal<>()) ==
                    parts.end())
            << "E" << n;
        EXPECT_LT(parts.back(), 1000.0) << "E" << n;
    }
}

TEST(StandardParts, AreTheTableEntriesTimesAPowerOfTen) {
    // E12 entry 1 is the double 1.2000000000000002; the part of decade 3 is
    // that double times 1000, as the nearest-value search forms it.
    const SeriesTable table = BuildSeriesTable(12);
    const std::vector<double> parts = StandardParts(table, {3, 3});
    EXPECT_EQ(parts[1], 1000.0 * table[1]);
    EXPECT_NE(parts[1], 1200.0);
}

struct LegText {
    LegKind kind;
    double smaller;
    double larger;
};

// E3 over the decades 0 and 1 is 1, 2.2, 4.7, 10, 22, 47; legs up to 30 Ohm.
TEST(BuildCandidateSet, HoldsEachSingleAndPairOnceUpToTheWindowTop) {
    const CandidateSet set =
        BuildCandidateSet(StandardParts(BuildSeriesTable(3), {0, 1}), 30.0, true);
    ASSERT_EQ(set.parts.size(), 6u);

    std::vector<LegText> expected;
    for (const double v : {1.0, 2.2, 4.7, 10.0, 22.0}) {
        expected.push_back({LegKind::kSingle, v, v});
    }
    // Series: every a <= b with a + b <= 30; 10 + 22 and 22 + 22 are too large.
    const std::vector<std::pair<double, double>> series = {
        {1, 1},    {1, 2.2},  {1, 4.7},   {1, 10},   {1, 22},   {2.2, 2.2}, {2.2, 4.7},
        {2.2, 10}, {2.2, 22}, {4.7, 4.7}, {4.7, 10}, {4.7, 22}, {10, 10}};
    for (const auto& [a, b] : series) {
        expected.push_back({LegKind::kSeries, a, b});
    }
    // Parallel: all 21 pairs a <= b; the largest, 47 || 47, is 23.5.
    for (std::size_t i = 0; i < set.parts.size(); ++i) {
        for (std::size_t j = i; j < set.parts.size(); ++j) {
            expected.push_back({LegKind::kParallel, set.parts[i], set.parts[j]});
        }
    }
    std::vector<LegCandidate> legs = set.singles;
    legs.insert(legs.end(), set.pairs.begin(), set.pairs.end());
    ASSERT_EQ(legs.size(), expected.size());
    for (const LegText& e : expected) {
        const auto found = std::count_if(legs.begin(), legs.end(), [&](const auto& leg) {
            return leg.kind == e.kind && set.parts[leg.first] == e.smaller &&
                   set.parts[leg.second] == e.larger;
        });
        EXPECT_EQ(found, 1) << static_cast<int>(e.kind) << " " << e.smaller << " " << e.larger;
    }
}

TEST(BuildCandidateSet, LegsAreSortedAndWithinTheWindowTop) {
    const double rmax = 11000;
    const CandidateSet set =
        BuildCandidateSet(StandardParts(BuildSeriesTable(24), {1, 6}), rmax, true);
    ASSERT_FALSE(set.pairs.empty());
    // Both tables in order, and the pair table as large as counted.
    for (const std::vector<LegCandidate>* table : {&set.singles, &set.pairs}) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const LegCandidate& leg = (*table)[i];
            EXPECT_LE(leg.value, rmax);
            EXPECT_LE(leg.first, leg.second);
            if (i > 0) {
                EXPECT_TRUE(LegBefore((*table)[i - 1], leg)) << i;
            }
        }
    }
    EXPECT_EQ(set.pairs.size(), CountPairLegs(set.parts, rmax));
}

TEST(OwnParts, AscendWithEachValueOnce) {
    const std::vector<double> parts = OwnParts({4700, 100, 4700, 2200, 100, 33});
    EXPECT_EQ(parts, (std::vector<double>{33, 100, 2200, 4700}));
}

// "4k7" is exactly 4700; the series forms 1000 * 4.7, which may differ in the
// last bits. Excluding removes it at its own magnitude only.
TEST(WithoutExcluded, RemovesTheValueAtItsOwnMagnitudeOnly) {
    const std::vector<double> parts = StandardParts(BuildSeriesTable(12), {2, 3});
    const std::vector<double> kept = WithoutExcluded(parts, {4700, 1000});
    ASSERT_EQ(kept.size(), parts.size() - 2);
    for (const double part : kept) {
        EXPECT_GT(std::fabs(part - 4700), 1.0);
        EXPECT_GT(std::fabs(part - 1000), 1.0);
    }
    EXPECT_NE(std::find(kept.begin(), kept.end(), parts[8]), kept.end()); // 470 stays
}

TEST(BuildCandidateSet, WithoutPairsHoldsTheSinglesOnly) {
    const CandidateSet set =
        BuildCandidateSet(StandardParts(BuildSeriesTable(12), {1, 6}), 11000, false);
    // Decades 1 to 3 whole, and 10 k of decade 4.
    ASSERT_EQ(set.singles.size(), 37u);
    EXPECT_TRUE(set.pairs.empty());
    EXPECT_TRUE(std::all_of(set.singles.begin(), set.singles.end(),
                            [](const auto& leg) { return leg.kind == LegKind::kSingle; }));
    EXPECT_EQ(set.singles.back().value, 10000.0);
}

// The pair table against every pair formed with the formulas and sorted by
// LegBefore. The cases aim at the sort: legs of equal value (1 + 5 = 2 + 4,
// 1 + 1 = 4 || 4), values so close that they share many leading bits,
// parts spread over twenty decades, a single part, and parts above rmax.
struct PairTableCase {
    const char* name;
    std::vector<double> parts;
    double rmax;
};

std::ostream& operator<<(std::ostream& out, const PairTableCase& c) {
    return out << c.name;
}

std::vector<double> TwoTightClusters() {
    std::vector<double> parts;
    for (int i = 0; i < 40; ++i) {
        parts.push_back(1e-3 * (1.0 + i * 1e-13));
        parts.push_back(1e9 * (1.0 + i * 1e-13));
    }
    return OwnParts(parts);
}

class PairTableTest : public ::testing::TestWithParam<PairTableCase> {};

TEST_P(PairTableTest, HoldsThePairsOfTheFormulasInLegOrder) {
    const PairTableCase& c = GetParam();
    const CandidateSet set = BuildCandidateSet(c.parts, c.rmax, true);
    const std::vector<LegCandidate> expected = testing::PairLegsByFormula(set.parts, c.rmax);
    ASSERT_EQ(set.pairs.size(), expected.size());
    EXPECT_EQ(CountPairLegs(set.parts, c.rmax), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const LegCandidate& got = set.pairs[k];
        const LegCandidate& want = expected[k];
        ASSERT_TRUE(got.value == want.value && got.kind == want.kind && got.first == want.first &&
                    got.second == want.second)
            << "leg " << k << ": " << got.value << " (" << static_cast<int>(got.kind) << ", "
            << got.first << ", " << got.second << ") instead of " << want.value << " ("
            << static_cast<int>(want.kind) << ", " << want.first << ", " << want.second << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairTableTest,
    ::testing::Values(
        PairTableCase{"EqualValues", OwnParts({1, 2, 3, 4, 5, 6, 8, 12, 24}), 30},
        PairTableCase{"E192ThreeDecades", StandardParts(BuildSeriesTable(192), {2, 4}), 12000},
        PairTableCase{"TightClustersFarApart", TwoTightClusters(), 3e9},
        PairTableCase{"TwentyDecades", StandardParts(BuildSeriesTable(6), {-8, 11}), 1e12},
        PairTableCase{"OnePart", OwnParts({47}), 100},
        PairTableCase{"PartsAboveTheTop", OwnParts({10, 22, 47, 100, 220}), 60}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A stop requested before or while the pair legs are formed and sorted ends
// the build without them; the singles, formed first, are complete.
TEST(BuildCandidateSet, AStopRequestLeavesNoPairLegs) {
    std::stop_source source;
    source.request_stop();
    const CandidateSet set = BuildCandidateSet(StandardParts(BuildSeriesTable(192), {1, 6}), 11000,
                                               true, source.get_token());
    EXPECT_TRUE(set.pairs.empty());
    EXPECT_EQ(set.singles.size(), 585u);
}

} // namespace
} // namespace dravelin::finder
