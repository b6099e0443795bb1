// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/value_runs.h"

#include "solver/finder/divider_rank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace dravelin::finder {
namespace {

// Tests how a sorted list of legs is cut into runs of equal value, and in what order the dividers
// of two runs are handed out. Enumerated collects what ForEachInRankOrder gives, Ranked builds the
// same dividers by forming every combination and sorting with RankOrder, and ExpectSameOrder holds
// one against the other. The sort is the reference, so a change to the ranking moves the
// expectation along with it.
LegCandidate Single(double value, int part) {
    const auto index = static_cast<std::uint16_t>(part);
    return {value, index, index, LegKind::kSingle};
}

// first and second are part indices, not resistances, and the value is taken as given, not
// computed from them.
LegCandidate Pair(double value, LegKind kind, int first, int second) {
    return {value, static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second), kind};
}

// A pair table with runs of one, three and four legs of equal value.
std::vector<LegCandidate> PairTable() {
    std::vector<LegCandidate> legs = {
        Pair(2, LegKind::kSeries, 0, 0), Pair(4, LegKind::kSeries, 0, 2),
        Pair(4, LegKind::kSeries, 1, 1), Pair(4, LegKind::kParallel, 5, 6),
        Pair(6, LegKind::kSeries, 0, 4), Pair(6, LegKind::kSeries, 1, 3),
        Pair(6, LegKind::kSeries, 2, 2), Pair(6, LegKind::kParallel, 7, 8),
    };
    // Runs are stretches of neighbours, so legs of equal value must stand together; the order
    // inside a run comes from LegOrder too, not from the order written above.
    std::sort(legs.begin(), legs.end(), LegOrder{});
    return legs;
}

TEST(ValueRuns, GroupsEqualValues) {
    const std::vector<LegCandidate> legs = PairTable();
    const ValueRuns runs(legs);
    ASSERT_EQ(runs.size(), 3U);
    // Begin and End are half-open: value 2 fills index 0, value 4 indices 1 to 3 and value 6
    // indices 4 to 7.
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {{0, 1}, {1, 4}, {4, 8}};
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ(runs.Begin(k), expected[k].first) << k;
        EXPECT_EQ(runs.End(k), expected[k].second) << k;
        EXPECT_EQ(runs.Value(k), legs[expected[k].first].value) << k;
    }
    // The result counts runs, not legs: only the run of value 2 lies below 4, which gives 1,
    // although the next run also starts at leg 1. When all values pass, the result is size().
    EXPECT_EQ(runs.PartitionPoint([](double v) { return v < 4; }), 1U);
    EXPECT_EQ(runs.PartitionPoint([](double v) { return v < 7; }), 3U);
    EXPECT_EQ(ValueRuns(std::vector<LegCandidate>{}).size(), 0U);
}

// The dividers of two runs as ForEachInRankOrder gives them, all of them or
// up to the `stopAfter`th.
std::vector<std::pair<LegCandidate, LegCandidate>> Enumerated(const ValueRuns& a, std::size_t i,
                                                              const ValueRuns& b, std::size_t j,
                                                              std::size_t stopAfter) {
    std::vector<std::pair<LegCandidate, LegCandidate>> seen;
    ForEachInRankOrder(a, i, b, j, [&](const LegCandidate& r1, const LegCandidate& r2) {
        seen.emplace_back(r1, r2);
        // Returning false ends the enumeration. The divider is stored before the test, so
        // stopAfter = 3 yields three dividers, and the callback accepts at least one whatever the
        // limit.
        return seen.size() < stopAfter;
    });
    return seen;
}

// The same dividers sorted by the ranking itself, every key but the legs
// equal.
std::vector<std::pair<LegCandidate, LegCandidate>> Ranked(const ValueRuns& a, std::size_t i,
                                                          const ValueRuns& b, std::size_t j) {
    std::vector<RankKey> keys;
    for (std::size_t k = a.Begin(i); k < a.End(i); ++k) {
        for (std::size_t l = b.Begin(j); l < b.End(j); ++l) {
            // The constant fields tie in every key, which leaves the decision to the two legs.
            keys.push_back({0.0, 4, 0.0, 0.0, a.Leg(k), b.Leg(l), 0.0});
        }
    }
    std::sort(keys.begin(), keys.end(), RankOrder{});
    std::vector<std::pair<LegCandidate, LegCandidate>> ranked;
    for (const RankKey& key : keys) {
        ranked.emplace_back(key.r1, key.r2);
    }
    return ranked;
}

// Equality as the ranking sees it: two legs are the same when neither comes before the other.
bool SameLeg(const LegCandidate& x, const LegCandidate& y) {
    return !LegBefore(x, y) && !LegBefore(y, x);
}

void ExpectSameOrder(const std::vector<std::pair<LegCandidate, LegCandidate>>& actual,
                     const std::vector<std::pair<LegCandidate, LegCandidate>>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_TRUE(SameLeg(actual[k].first, expected[k].first)) << "divider " << k << " R1";
        EXPECT_TRUE(SameLeg(actual[k].second, expected[k].second)) << "divider " << k << " R2";
    }
}

// A run number counts runs within the chosen list, not legs. Singles and pairs both have the
// values 2, 4 and 6, so the same number means the same value in either list.
struct RunPairing {
    const char* name;
    bool r1FromSingles;
    std::size_t r1Run;
    bool r2FromSingles;
    std::size_t r2Run;
};

class ForEachInRankOrderTest : public ::testing::TestWithParam<RunPairing> {};

TEST_P(ForEachInRankOrderTest, FollowsTheRanking) {
    const std::vector<LegCandidate> pairs = PairTable();
    const std::vector<LegCandidate> singles = {Single(2, 0), Single(4, 1), Single(6, 2)};
    const ValueRuns pairRuns(pairs);
    const ValueRuns singleRuns(singles);
    const RunPairing& c = GetParam();
    const ValueRuns& a = c.r1FromSingles ? singleRuns : pairRuns;
    const ValueRuns& b = c.r2FromSingles ? singleRuns : pairRuns;
    const auto ranked = Ranked(a, c.r1Run, b, c.r2Run);
    // The limit is one above the expected count, so a correct enumeration is never cut short,
    // while a surplus divider is still collected and fails the size check.
    ExpectSameOrder(Enumerated(a, c.r1Run, b, c.r2Run, ranked.size() + 1), ranked);
    // Turned away after the third: the first three in the same order.
    const auto stopped = Enumerated(a, c.r1Run, b, c.r2Run, 3);
    // The minimum keeps the end iterator within ranked should a pairing have fewer than three
    // dividers; std::ssize is signed, hence the signed type.
    ExpectSameOrder(stopped,
                    std::vector(ranked.begin(),
                                ranked.begin() + std::min<std::ptrdiff_t>(3, std::ssize(ranked))));
}

// The pairings give 16, 12, 12, 4 and 3 dividers. In the last one the stop after the third falls
// on the very end of the enumeration. Three of the five join runs of equal value, where R1 and R2
// cannot be told apart by value.
INSTANTIATE_TEST_SUITE_P(
    Runs, ForEachInRankOrderTest,
    ::testing::Values(RunPairing{"RunWithItself", false, 2, false, 2},
                      RunPairing{"SmallerR1", false, 1, false, 2},
                      RunPairing{"LargerR1", false, 2, false, 1},
                      RunPairing{"SingleBeforePairOfEqualValue", true, 2, false, 2},
                      RunPairing{"PairAfterSingleOfEqualValue", false, 1, true, 1}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder
