// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds on the output's range and the ranking by the worst case: the
// search's rows are those of a plain enumeration that judges every corner
// of the tolerances, over random dividers and regulators (loads, pin
// currents, pairs, one or two bounds, the wanted output left out, ties of
// an exact half); the refusals of unsound bounds.
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "section_match.h"
#include "solver/finder/decimal_bounds.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/output_bounds.h"
#include "solver/finder/worst_case.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::Divider;
using testing::Regulator;

// A random request with bounds or the worst ranking, in the window of an
// exact divider, small enough to enumerate.
FinderRequest RandomBoundedRequest(std::uint32_t seed) {
    std::mt19937_64 random(seed);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto logUniform = [&](double low, double high) {
        return std::pow(10.0, uniform(std::log10(low), std::log10(high)));
    };
    const auto chance = [&](double p) { return uniform(0.0, 1.0) < p; };
    // Pairs only of the coarse series, so that the enumeration stays quick.
    const int series[] = {3, 6, 12, 24};
    FinderRequest r;
    r.seriesSize = series[random() % 4];
    r.allowPairs = r.seriesSize <= 6 && chance(0.5);
    r.showAll = chance(0.5);
    r.top = 1 + static_cast<int>(random() % 6);
    r.rank = chance(0.6) ? RankBy::kWorst : RankBy::kNominal;
    // An exact half or third makes many dividers tie.
    const double ratio = chance(0.2) ? (chance(0.5) ? 0.5 : 1.0 / 3.0) : uniform(0.05, 0.8);
    double wanted = 0.0;
    if (chance(0.4)) {
        const double vout = logUniform(1.5, 40);
        const double pin = chance(0.5) ? 0.0 : logUniform(1e-8, 1e-5) * (chance(0.5) ? 1 : -1);
        r.regulator = RegulatorTarget{vout, ratio * vout,
                                      chance(0.5) ? ReferenceSide::kBottom : ReferenceSide::kTop,
                                      pin, std::nullopt};
        if (chance(0.5)) {
            r.regulator->vrefTolerance = uniform(0.0, 0.02);
        }
        wanted = vout;
    } else {
        r.u1 = logUniform(1, 50) * (chance(0.2) ? -1.0 : 1.0);
        r.u2 = ratio * r.u1;
        if (chance(0.3)) {
            r.load = logUniform(1e4, 1e7);
        }
        wanted = r.u2;
    }
    if (chance(0.8)) {
        r.tolerance = uniform(0.0, 0.05);
    }
    const double rges = logUniform(1e3, 1e6);
    r.window = WindowAround(rges, uniform(5, r.allowPairs ? 15 : 40));
    if (chance(0.3)) {
        r.maxDeviation = uniform(0.001, 0.1);
    }
    // Bounds a little either side of the wanted output, in volts of its
    // sign; at times only one, then at times without the wanted output.
    const double spread = std::fabs(wanted) * uniform(0.0, 0.08);
    const double lower = wanted - std::fabs(wanted) * uniform(0.0, 0.08);
    const double upper = wanted + spread;
    const int bounds = static_cast<int>(random() % 4);
    if (bounds == 1 || bounds == 3) {
        r.outMin = lower;
    }
    if (bounds == 2 || bounds == 3) {
        r.outMax = upper;
    }
    if ((bounds == 1 || bounds == 2) && chance(0.4)) {
        (r.regulator ? r.regulator->vout : r.u2) = 0.0;
    }
    if (bounds == 0) {
        r.rank = RankBy::kWorst;
    }
    return r;
}

class BoundedRandomRequest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(BoundedRandomRequest, SameRowsAsThePlainEnumeration) {
    const FinderRequest request = RandomBoundedRequest(GetParam());
    ASSERT_EQ(CheckRequest(request), RequestFault::kNone);
    const std::vector<FinderSection> expected = testing::BruteForceSections(request);
    const FinderResult result = FindDividers(request);
    if (expected.empty()) {
        EXPECT_EQ(result.status, FinderStatus::kNoCandidate);
        return;
    }
    ASSERT_EQ(result.status, FinderStatus::kFound) << static_cast<int>(result.fault);
    testing::ExpectSameSections(result.sections, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoundedRandomRequest, ::testing::Range<std::uint32_t>(1, 161));

// 24 V to at most 3.0 V at 1 %: every row's range stays at or below 3.0 V,
// and the nominal best, which reaches above, is not listed.
TEST(AdcFullScale, EveryRowStaysBelowTheBound) {
    FinderRequest request = Divider(24.0, 0.0);
    request.window = WindowAround(100e3, 50);
    request.tolerance = 0.01;
    request.outMax = 3.0;
    request.allowPairs = true;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            ASSERT_TRUE(d.u2Range);
            EXPECT_TRUE(AtMost(d.u2Range->high, 3.0)) << d.u2Range->high;
        }
    }
    // A divider of exactly 3.0 V nominal reaches above it at 1 %: the rows
    // all lie below 3.0 V nominal.
    for (const FoundDivider& d : result.sections.front().dividers) {
        EXPECT_LT(d.u2AtU1, 3.0);
    }
}

// Ranked by the worst case, the rows come in the order of their worst
// cases, up to the ranking's grid of 1 ppm, whatever their nominal miss.
TEST(WorstRank, FirstRowHasTheLeastWorstCase) {
    FinderRequest request = Regulator(3.3, 0.8, ReferenceSide::kBottom, 0.0);
    request.regulator->vrefTolerance = 0.01;
    request.tolerance = 0.01;
    request.window = WindowAround(100e3, 30);
    request.seriesSize = 96;
    request.allowPairs = true;
    request.top = 20;
    request.rank = RankBy::kWorst;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    for (const FinderSection& section : result.sections) {
        ASSERT_FALSE(section.dividers.empty());
        double previous = 0.0;
        for (const FoundDivider& d : section.dividers) {
            ASSERT_TRUE(d.voutRange);
            const double worst = WorstDeviation(*d.voutRange, 3.3);
            EXPECT_GE(worst, previous - kWorstGrid);
            previous = worst;
        }
    }
}

struct FaultCase {
    const char* name;
    FinderRequest request;
    RequestFault fault;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

FinderRequest Bounded(FinderRequest r, std::optional<double> low, std::optional<double> high) {
    r.window = WindowAround(10e3, 10);
    r.outMin = low;
    r.outMax = high;
    return r;
}

class OutputBoundFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(OutputBoundFault, IsRefused) {
    EXPECT_EQ(CheckRequest(GetParam().request), GetParam().fault);
    EXPECT_EQ(FindDividers(GetParam().request).status, GetParam().fault == RequestFault::kNone
                                                           ? FinderStatus::kFound
                                                           : FinderStatus::kInvalid);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputBoundFault,
    ::testing::Values(
        FaultCase{"MinNotANumber", Bounded(Divider(12, 5), kNaN, std::nullopt),
                  RequestFault::kBadOutputBound},
        FaultCase{"MaxInfinite", Bounded(Divider(12, 5), std::nullopt, kInf),
                  RequestFault::kBadOutputBound},
        FaultCase{"MinAboveMax", Bounded(Divider(12, 5), 5.5, 4.5),
                  RequestFault::kOutputBoundsConflict},
        FaultCase{"MinEqualsMax", Bounded(Divider(12, 5), 5, 5),
                  RequestFault::kOutputBoundsConflict},
        FaultCase{"WantedAboveMax", Bounded(Divider(12, 5), std::nullopt, 4.9),
                  RequestFault::kOutputOutsideBounds},
        FaultCase{"WantedBelowMin", Bounded(Divider(12, 5), 5.1, 6),
                  RequestFault::kOutputOutsideBounds},
        FaultCase{"VoutAboveMax", Bounded(Regulator(5, 1.25, ReferenceSide::kBottom, 0), 4, 4.9),
                  RequestFault::kOutputOutsideBounds},
        FaultCase{"TwoBoundsNoWanted", Bounded(Divider(12, 0), 4, 6), RequestFault::kBadVoltages},
        FaultCase{"OneBoundNoWanted", Bounded(Divider(12, 0), std::nullopt, 5),
                  RequestFault::kNone},
        FaultCase{"WantedOnTheBound", Bounded(Divider(12, 5), 5, std::nullopt),
                  RequestFault::kNone},
        FaultCase{"OneBoundNoVout",
                  Bounded(Regulator(0, 1.25, ReferenceSide::kTop, 0), 5, std::nullopt),
                  RequestFault::kNone}),
    [](const ::testing::TestParamInfo<FaultCase>& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder
