// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/total_reach.h"

#include "solver/finder/divider_rank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace dravelin::finder {
namespace {

struct ReachCase {
    const char* name;
    double q;
    double r1;
    double load; // 0 for none
};

class TotalReach : public ::testing::TestWithParam<ReachCase> {};

// Walks R2 in small steps through the dividers whose computed ratio lies
// within the grid's first bucket of q (and beyond), and checks
// that every one within the limit has its total between the bounds, and
// that the bounds lie close to the totals of the walk.
TEST_P(TotalReach, BoundsTheTotalsOfEveryDividerWithinTheLimit) {
    const ReachCase& c = GetParam();
    const double limit = BucketErrorLimit(0.0, GridWidth(c.q));
    const std::optional<double> lowest = LowestTotal(c.r1, c.q, limit);
    const std::optional<double> highest = HighestTotal(c.r1, c.q, limit);
    ASSERT_TRUE(lowest);
    ASSERT_TRUE(highest);
    // R2 for the exact ratio without a load, then steps either side; with
    // a load the walk starts where the loaded ratio meets q.
    double r2 = c.r1 * c.q / (1.0 - c.q);
    if (c.load > 0.0) {
        r2 = 1.0 / (1.0 / r2 - 1.0 / c.load);
    }
    // The bucket spans R2 within some limit / (q (1 - q)) of its size; the
    // walk covers four times that.
    const double step = r2 * limit / (c.q * (1.0 - c.q)) / 1000.0;
    int within = 0;
    double smallestTotal = INFINITY;
    double largestTotal = -INFINITY;
    for (int k = -4000; k <= 4000; ++k) {
        const double y = r2 + k * step;
        const double error = RatioError(DividerRatio(c.r1, LoadedLeg(y, c.load)), c.q);
        if (error > limit) {
            continue;
        }
        ++within;
        const double total = c.r1 + y;
        EXPECT_GE(total, *lowest) << "R2 = " << y;
        if (c.load == 0.0) {
            EXPECT_LE(total, *highest) << "R2 = " << y;
        }
        smallestTotal = std::fmin(smallestTotal, total);
        largestTotal = std::fmax(largestTotal, total);
    }
    ASSERT_GT(within, 100);
    // Not loose (without a load, which the bounds leave aside): beyond the
    // totals met by a few percent of their spread at most.
    if (c.load == 0.0) {
        const double spread = largestTotal - smallestTotal;
        EXPECT_LE(smallestTotal - *lowest, 0.05 * spread);
        EXPECT_LE(*highest - largestTotal, 0.05 * spread);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, TotalReach,
                         ::testing::Values(ReachCase{"Half", 0.5, 1000.0, 0.0},
                                           ReachCase{"Third", 1.0 / 3.0, 4700.0, 0.0},
                                           ReachCase{"Small", 1e-6, 1e9, 0.0},
                                           ReachCase{"NearOne", 0.999, 0.1, 0.0},
                                           ReachCase{"OddValues", 5.0 / 12.0, 1234.5678, 0.0},
                                           ReachCase{"HalfLoaded", 0.5, 1000.0, 5000.0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(TotalReach, NoBoundWhereTheRatioCanReachItsEnds) {
    EXPECT_FALSE(LowestTotal(1000.0, 1e-12, 2e-12));
    EXPECT_FALSE(HighestTotal(1000.0, 1.0 - 1e-12, 2e-12));
}

} // namespace
} // namespace dravelin::finder
