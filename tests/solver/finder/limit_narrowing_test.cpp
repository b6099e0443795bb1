// SPDX-License-Identifier: GPL-3.0-or-later
// Limits narrow what the search visits: for each R1 the current and R1's
// power bound R2 through the total R1 + R2', the power bounds the legs from
// the window. No divider that meets the limits may be lost to that, load or
// not, so small random requests under a load with pairs are checked against
// the plain enumeration; and a request the limits used to make too much
// work is now answered.
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "section_match.h"
#include "solver/finder/divider_figures.h"
#include "solver/finder/divider_limits.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// Numbers from the engine's standard generator, whose output the standard
// fixes, so that each seed gives the same request everywhere.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}

    // Uniform within [low, high).
    double Within(double low, double high) {
        return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
    }
    bool Coin() { return (engine_() & 1u) != 0; }

private:
    std::mt19937 engine_;
};

// A small request with pairs under a load, and limits that bite: each is
// drawn around the figure a divider of the reference total has (a current
// of U1 / Rges, some U1^2 / Rges of power in the parts, an output
// resistance near q (1 - q) Rges), each given or not; sometimes a largest
// deviation too.
FinderRequest LoadedRequestWithLimits(std::uint32_t seed) {
    Draw draw(seed);
    FinderRequest r;
    r.seriesSize = draw.Coin() ? 6 : 3;
    r.u1 = draw.Within(2.0, 24.0);
    r.u2 = r.u1 * draw.Within(0.05, 0.9);
    const double rges = 1000.0 * draw.Within(1.0, 10.0);
    r.window = WindowAround(rges, draw.Within(3.0, 30.0));
    r.allowPairs = true;
    r.showAll = true;
    r.top = 12;
    r.load = rges * draw.Within(0.2, 20.0);
    const double current = r.u1 / rges;
    const double q = r.u2 / r.u1;
    while (GivenLimits(r.limits).empty()) {
        if (draw.Coin()) {
            r.limits.maxPower = r.u1 * current * draw.Within(0.15, 0.8);
        }
        if (draw.Coin()) {
            r.limits.maxCurrent = current * draw.Within(0.9, 1.4);
        }
        if (draw.Coin()) {
            r.limits.minCurrent = current * draw.Within(0.7, 1.05);
        }
        if (draw.Coin()) {
            r.limits.maxOutputResistance = q * (1.0 - q) * rges * draw.Within(0.6, 1.2);
        }
    }
    if (r.limits.minCurrent && r.limits.maxCurrent && *r.limits.minCurrent > *r.limits.maxCurrent) {
        r.limits.minCurrent.reset();
    }
    if (draw.Coin()) {
        r.maxDeviation = draw.Within(0.02, 0.3);
    }
    return r;
}

class LimitsUnderALoad : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LimitsUnderALoad, SameRowsAsThePlainEnumeration) {
    const FinderRequest request = LoadedRequestWithLimits(GetParam());
    ASSERT_EQ(CheckRequest(request), RequestFault::kNone);
    const std::vector<FinderSection> expected = testing::BruteForceSections(request);
    const FinderResult result = FindDividers(request);
    if (expected.empty()) {
        EXPECT_EQ(result.status, FinderStatus::kNoCandidate);
        return;
    }
    ASSERT_EQ(result.status, FinderStatus::kFound);
    testing::ExpectSameSections(result.sections, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LimitsUnderALoad, ::testing::Range<std::uint32_t>(1, 41));

// 3.3 V to 50.51 mV in 268 k +- 0.5 %, E48 pairs, a 19.3 M load and at
// most 12.4 uW a part: some 40 uW go into R1 near the ratio, so only an R1
// of about 165 k or less (with halves of near equal share) meets the limit,
// and the rows lie far from the ratio. The dividers near it that the limit
// turns away once made the search give up as too much work.
TEST(LimitsUnderALoadFarFromTheRatio, FoundAndWithinTheLimit) {
    const FinderRequest request = testing::LoadedFarFromRatio();
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_FALSE(result.sections.empty());
    const FinderSection& four = result.sections.back();
    EXPECT_EQ(four.parts, 4);
    EXPECT_EQ(four.dividers.size(), 8u);
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            EXPECT_TRUE(MeetsAll(request.limits, FiguresOf(d.r1, d.r2, request)))
                << "R1 = " << d.r1.value << ", R2 = " << d.r2.value;
            EXPECT_LE(d.r1.value, 166e3);
        }
    }
}

} // namespace
} // namespace dravelin::finder

namespace dravelin::finder {
namespace {

// 12 V to 5 V in 10 k +- 10 %, E192 pairs, a 100 k load and at most 1 mW a
// part: some 8 mW go into R1 and R2 each, so no divider meets the limit. The
// answer says so, and the search without the limit, which counts why, finds
// the limit removes every divider; it used to give up as too much work.
TEST(LimitsUnderALoadNoneLeft, NoCandidateAndThePowerRemovedThemAll) {
    FinderRequest request;
    request.seriesSize = 192;
    request.u1 = 12;
    request.u2 = 5;
    request.window = WindowAround(10000, 10);
    request.allowPairs = true;
    request.showAll = true;
    request.load = 100e3;
    request.limits.maxPower = 1e-3;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kNoCandidate);
    ASSERT_TRUE(result.nothingFits);
    ASSERT_EQ(result.nothingFits->removedBy.size(), 1u);
    EXPECT_GT(result.nothingFits->candidates, 0u);
    EXPECT_EQ(result.nothingFits->removedBy[0].removed, result.nothingFits->candidates);
}

} // namespace
} // namespace dravelin::finder
