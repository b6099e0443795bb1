// SPDX-License-Identifier: GPL-3.0-or-later
// The statistical figures of a row against an independent simulation: the
// standard library's generator and distributions, the divider's output
// written out here, many more builds than the finder's. The two agree
// within bounds of a few standard errors of both estimates.
#include "solver/finder/output_spread.h"

#include "solver/finder/build_draws.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/worst_case.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace dravelin::finder {
namespace {

using testing::Divider;
using testing::Regulator;

FoundLeg Single(double v) {
    return {v, LegKind::kSingle, v, 0.0};
}
FoundLeg Series(double a, double b) {
    return {SeriesValue(a, b), LegKind::kSeries, a, b};
}
FoundLeg Parallel(double a, double b) {
    return {ParallelValue(a, b), LegKind::kParallel, a, b};
}

// A leg of parts scaled by their own factors, written out.
double Leg(const FoundLeg& leg, double a, double b) {
    const double x = leg.first * a;
    const double y = leg.second * b;
    switch (leg.kind) {
    case LegKind::kSingle:
        return x;
    case LegKind::kSeries:
        return x + y;
    case LegKind::kParallel:
        break;
    }
    return 1.0 / (1.0 / x + 1.0 / y);
}

struct Estimate {
    double mean = 0.0;
    double sigma = 0.0;
    double yield = 0.0;
};

constexpr int kIndependentBuilds = 400000;

// The output of `builds` builds drawn with std::mt19937_64: each part and
// Vref uniform in +-tolerance, or normal with the tolerance as 3 sigma.
Estimate Independent(const FoundDivider& d, const FinderRequest& request, double bandLow,
                     double bandHigh) {
    std::mt19937_64 engine(20261218);
    const double t = request.tolerance.value_or(0.0);
    const double tv = request.regulator ? request.regulator->vrefTolerance.value_or(0.0) : 0.0;
    const auto factor = [&](double tolerance) {
        if (request.distribution == Distribution::kNormal) {
            std::normal_distribution<double> normal(1.0, tolerance / 3.0);
            return normal(engine);
        }
        std::uniform_real_distribution<double> uniform(1.0 - tolerance, 1.0 + tolerance);
        return uniform(engine);
    };
    double sum = 0.0;
    double squares = 0.0;
    long within = 0;
    for (int i = 0; i < kIndependentBuilds; ++i) {
        const double r1 = Leg(d.r1, factor(t), factor(t));
        const double r2 = Leg(d.r2, factor(t), factor(t));
        double out = 0.0;
        if (request.regulator) {
            const RegulatorTarget& g = *request.regulator;
            const double vref = g.vref * factor(tv);
            out = g.reference == ReferenceSide::kBottom
                      ? vref * (1.0 + r1 / r2) + g.pinCurrent * r1
                      : vref * (1.0 + r2 / r1) + g.pinCurrent * r2;
        } else {
            const double r2Loaded = request.load ? 1.0 / (1.0 / r2 + 1.0 / *request.load) : r2;
            out = request.u1 * r2Loaded / (r1 + r2Loaded);
        }
        sum += out;
        squares += out * out;
        within += out >= bandLow && out <= bandHigh ? 1 : 0;
    }
    const double n = kIndependentBuilds;
    const double mean = sum / n;
    return {mean, std::sqrt((squares - sum * mean) / (n - 1.0)), static_cast<double>(within) / n};
}

// A row and a request whose wanted output lies `offset` (a fraction)
// from the row's own, so that the band of the request's largest deviation
// cuts through the spread.
struct SpreadCase {
    std::string name;
    FoundLeg r1;
    FoundLeg r2;
    FinderRequest request;
    double offset = 0.0;
};

FinderRequest With(FinderRequest r, double tolerance, Distribution distribution,
                   double maxDeviation) {
    r.tolerance = tolerance;
    r.distribution = distribution;
    r.maxDeviation = maxDeviation;
    return r;
}

FinderRequest Loaded(FinderRequest r, double load) {
    r.load = load;
    return r;
}

FinderRequest VrefWithin(FinderRequest r, double tolerance) {
    r.regulator->vrefTolerance = tolerance;
    return r;
}

// The case's request with the wanted output moved to the row's output
// times 1 + offset.
FinderRequest Aimed(const SpreadCase& c) {
    FinderRequest r = c.request;
    const FoundDivider d = DescribeDivider(c.r1, c.r2, r);
    if (r.regulator) {
        r.regulator->vout = *d.vout * (1.0 + c.offset);
    } else {
        r.u2 = d.u2AtU1 * (1.0 + c.offset);
    }
    return r;
}

class OutputSpreadAgainstIndependent : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(OutputSpreadAgainstIndependent, AgreesWithinAFewStandardErrors) {
    const SpreadCase& c = GetParam();
    const FinderRequest request = Aimed(c);
    const FoundDivider d = DescribeDivider(c.r1, c.r2, request);
    const OutputSpread spread = SimulateOutput(d, request);
    const double wanted = request.regulator ? request.regulator->vout : request.u2;
    const double m = *request.maxDeviation;
    const Estimate other = Independent(d, request, wanted * (1 - m), wanted * (1 + m));
    const double n1 = kSimulatedBuilds;
    const double n2 = kIndependentBuilds;
    const double sigma = other.sigma;
    EXPECT_NEAR(spread.mean, other.mean, 5.0 * sigma * std::sqrt(1.0 / n1 + 1.0 / n2));
    // The standard error of a standard deviation is below sigma / sqrt(2 n)
    // for outputs no more heavy-tailed than the normal's.
    EXPECT_NEAR(spread.sigma, sigma, 5.0 * sigma * std::sqrt(0.5 / n1 + 0.5 / n2));
    EXPECT_DOUBLE_EQ(spread.threeSigma.low, spread.mean - 3.0 * spread.sigma);
    EXPECT_DOUBLE_EQ(spread.threeSigma.high, spread.mean + 3.0 * spread.sigma);
    ASSERT_TRUE(spread.yield.has_value());
    const double p = other.yield;
    EXPECT_NEAR(*spread.yield, p, 5.0 * std::sqrt(p * (1 - p) * (1.0 / n1 + 1.0 / n2)) + 1e-9);
    // A case whose yield is 0 or 1 would not show a miscount.
    EXPECT_GT(p, 0.02);
    EXPECT_LT(p, 0.98);
}

const FinderRequest kTwelveToFive = Divider(12, 5);
const FinderRequest kBottom = Regulator(3.3, 0.8, ReferenceSide::kBottom, 50e-9);
const FinderRequest kTop = Regulator(12, 1.25, ReferenceSide::kTop, 50e-6);

INSTANTIATE_TEST_SUITE_P(
    Rows, OutputSpreadAgainstIndependent,
    ::testing::Values(
        SpreadCase{"TwoPartsUniform", Single(5600), Single(3900),
                   With(kTwelveToFive, 0.05, Distribution::kUniform, 0.035), 0.0},
        SpreadCase{"TwoPartsNormal", Single(5600), Single(3900),
                   With(kTwelveToFive, 0.05, Distribution::kNormal, 0.03), 0.01},
        SpreadCase{"PairsUniformUnderLoad", Series(6800, 330), Parallel(5600, 47000),
                   Loaded(With(kTwelveToFive, 0.02, Distribution::kUniform, 0.01), 100000), -0.005},
        SpreadCase{"PairsNormal", Parallel(8200, 39000), Series(4700, 1000),
                   With(kTwelveToFive, 0.01, Distribution::kNormal, 0.004), 0.002},
        SpreadCase{"RegulatorBottomUniform", Single(31600), Series(10000, 200),
                   VrefWithin(With(kBottom, 0.01, Distribution::kUniform, 0.01), 0.015), 0.0},
        SpreadCase{"RegulatorTopNormal", Single(240), Parallel(2700, 100000),
                   VrefWithin(With(kTop, 0.01, Distribution::kNormal, 0.01), 0.02), -0.004}),
    [](const ::testing::TestParamInfo<SpreadCase>& row) { return row.param.name; });

// Two equal parts: swapping their factors turns U2 into U1 - U2, so the
// spread is symmetric about U1 / 2; to first order U2 = U1 / 2 * (1 + (e2 -
// e1) / 2), whose standard deviation for e uniform in +-t is U1 / 4 *
// t * sqrt(2 / 3).
TEST(OutputSpread, TwoEqualPartsSpreadAboutHalfOfU1) {
    const FinderRequest request = With(Divider(10, 5), 0.01, Distribution::kUniform, 0.002);
    const FoundDivider d = DescribeDivider(Single(10000), Single(10000), request);
    const OutputSpread spread = SimulateOutput(d, request);
    const double sigma = 10.0 / 4.0 * 0.01 * std::sqrt(2.0 / 3.0);
    EXPECT_NEAR(spread.mean, 5.0, 5.0 * sigma / std::sqrt(double{kSimulatedBuilds}));
    EXPECT_NEAR(spread.sigma, sigma, 0.02 * sigma);
}

// The edges: no tolerance gives no spread; a band as wide as the worst case
// holds every build, one beyond the worst case none.
TEST(OutputSpread, ZeroToleranceHasNoSpreadAndANominalInsideTheBandPassesAll) {
    // 4.705 V, 5.9 % below 5 V.
    const FinderRequest request = With(Divider(12, 5), 0.0, Distribution::kNormal, 0.06);
    const FoundDivider d = DescribeDivider(Series(5600, 220), Parallel(3900, 100000), request);
    const OutputSpread spread = SimulateOutput(d, request);
    EXPECT_EQ(spread.sigma, 0.0);
    EXPECT_EQ(spread.mean, d.u2AtU1);
    EXPECT_EQ(spread.threeSigma.low, d.u2AtU1);
    EXPECT_EQ(spread.threeSigma.high, d.u2AtU1);
    EXPECT_EQ(spread.yield, 1.0);
}

TEST(OutputSpread, YieldIsAllWithinTheWorstCaseAndNoneBeyondIt) {
    FinderRequest request = With(Divider(10, 5), 0.01, Distribution::kUniform, 0.0);
    const FoundDivider equal = DescribeDivider(Single(10000), Single(10000), request);
    const VoltageRange worst = WorstCaseU2(equal, 10, 0.01);
    request.maxDeviation = (worst.high - 5.0) / 5.0;
    EXPECT_EQ(SimulateOutput(equal, request).yield, 1.0);
    // 12k over 10k gives 4.545 V, 9 % below 5 V; at 1 % it never gets within 5 %.
    request.maxDeviation = 0.05;
    const FoundDivider off = DescribeDivider(Single(12000), Single(10000), request);
    EXPECT_EQ(SimulateOutput(off, request).yield, 0.0);
}

TEST(OutputSpread, WithoutABandThereIsNoYield) {
    FinderRequest request = Divider(12, 5);
    request.tolerance = 0.01;
    const FoundDivider d = DescribeDivider(Single(5600), Single(3900), request);
    EXPECT_FALSE(SimulateOutput(d, request).yield.has_value());
}

// A row's figures come from its own parts alone: the same row in a list of
// two and in a list of four has the very same doubles.
TEST(OutputSpread, ARowsFiguresDoNotDependOnTheOtherRows) {
    FinderRequest request = testing::Request(24, 12, 3.3, WindowAround(100000, 10), true, 2);
    request.tolerance = 0.01;
    request.maxDeviation = 0.02;
    request.distribution = Distribution::kNormal;
    const FinderResult few = FindDividers(request);
    request.top = 4;
    const FinderResult many = FindDividers(request);
    ASSERT_EQ(few.status, FinderStatus::kFound);
    ASSERT_EQ(few.sections.size(), many.sections.size());
    for (std::size_t s = 0; s < few.sections.size(); ++s) {
        for (std::size_t r = 0; r < few.sections[s].dividers.size(); ++r) {
            const FoundDivider& a = few.sections[s].dividers[r];
            const FoundDivider& b = many.sections[s].dividers[r];
            ASSERT_TRUE(a.spread && b.spread);
            EXPECT_EQ(a.spread->mean, b.spread->mean);
            EXPECT_EQ(a.spread->sigma, b.spread->sigma);
            EXPECT_EQ(a.spread->yield, b.spread->yield);
        }
    }
}

// The search fills the figures of every row it returns, and only with a
// tolerance.
TEST(OutputSpread, EveryRowHasItsSpreadExactlyWhenTheRequestHasATolerance) {
    FinderRequest request = testing::Request(24, 12, 5, WindowAround(10000, 10), true, 3);
    for (const bool tolerance : {false, true}) {
        request.tolerance = tolerance ? std::optional(0.01) : std::nullopt;
        const FinderResult result = FindDividers(request);
        ASSERT_EQ(result.status, FinderStatus::kFound);
        for (const FinderSection& section : result.sections) {
            for (const FoundDivider& d : section.dividers) {
                EXPECT_EQ(d.spread.has_value(), tolerance);
            }
        }
    }
}

// Of a long list only the first kSpreadRows rows of a section are
// simulated, which bounds the time of a request of many rows.
TEST(OutputSpread, OnlyTheFirstRowsOfASectionAreSimulated) {
    FinderRequest request =
        testing::Request(96, 12, 5, WindowAround(10000, 20), false, kSpreadRows + 3);
    request.tolerance = 0.01;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const std::vector<FoundDivider>& rows = result.sections[0].dividers;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kSpreadRows + 3));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].spread.has_value(), row < static_cast<std::size_t>(kSpreadRows)) << row;
    }
}

// NaturalLog from the basic operations against the C library's.
TEST(NaturalLog, MatchesTheLibraryToAFewUnitsInTheLastPlace) {
    for (const double x : {1e-300, 2.2250738585072014e-308, 1e-30, 0.001, 0.1, 0.5, 0.70710678,
                           0.7071068, 0.9999999, 1.0, 1.0000001, 1.4142135, 1.4142136, 2.0, 3.0,
                           10.0, 12345.678, 1e30, 1.7976931348623157e308}) {
        const double expected = std::log(x);
        EXPECT_NEAR(NaturalLog(x), expected, 4.0 * std::abs(expected) * 0x1p-52 + 1e-300) << x;
    }
}

// The draws are the generator's own, so they can be pinned by a property
// that holds for any seed: Symmetric() lies strictly inside (-1, 1).
TEST(BuildRandom, SymmetricStaysStrictlyInsideTheUnitInterval) {
    BuildRandom random(7);
    double low = 1.0;
    double high = -1.0;
    for (int i = 0; i < 100000; ++i) {
        const double v = random.Symmetric();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GT(low, -1.0);
    EXPECT_LT(high, 1.0);
    EXPECT_LT(low, -0.999);
    EXPECT_GT(high, 0.999);
}

} // namespace
} // namespace dravelin::finder
