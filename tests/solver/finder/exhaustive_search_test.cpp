// SPDX-License-Identifier: GPL-3.0-or-later
// The search over standard parts reaches every leg a listed divider could
// beat: with a pin current of either sign and any size, a load, bounded or
// fixed legs and limits, the best two-part rows are those of a plain
// enumeration over many more decades than the search takes.
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "section_match.h"
#include "solver/finder/search_plan.h"
#include "solver/finder/smallest_leg.h"

#include <gtest/gtest.h>

#include <algorithm>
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

constexpr ReferenceSide kBottom = ReferenceSide::kBottom;
constexpr ReferenceSide kTop = ReferenceSide::kTop;

FinderRequest Regulator(double vout, double vref, ReferenceSide side, double pin) {
    FinderRequest r;
    r.regulator = RegulatorTarget{vout, vref, side, pin, std::nullopt};
    return r;
}

FinderRequest Divider(double u1, double u2) {
    FinderRequest r;
    r.u1 = u1;
    r.u2 = u2;
    return r;
}

// Decades from a milliohm part a thousandfold below the lowest total up to
// one decade above the largest total searched: far beyond any decade the
// search takes.
DecadeRange WideDecades(const FinderRequest& request) {
    SearchPlan plan;
    PlanSearch(request, plan);
    return {-6, static_cast<int>(std::floor(std::log10(plan.rmax))) + 1};
}

// The two-part section of the plain enumeration over the wide decades.
std::optional<FinderSection> WideTwoPartSection(FinderRequest request) {
    request.allowPairs = false;
    request.showAll = true;
    const DecadeRange decades = WideDecades(request);
    for (const FinderSection& section : testing::BruteForceSections(request, decades)) {
        if (section.parts == 2) {
            return section;
        }
    }
    return std::nullopt;
}

std::optional<FinderSection> TwoPartSection(const FinderResult& result) {
    for (const FinderSection& section : result.sections) {
        if (section.parts == 2) {
            return section;
        }
    }
    return std::nullopt;
}

// The search's best two-part rows are the enumeration's.
void ExpectWideTwoPartRows(const FinderRequest& request) {
    const FinderResult result = FindDividers(request);
    ASSERT_TRUE(result.status == FinderStatus::kFound ||
                result.status == FinderStatus::kNoCandidate)
        << static_cast<int>(result.fault);
    ASSERT_FALSE(result.decadesCut);
    const std::optional<FinderSection> expected = WideTwoPartSection(request);
    const std::optional<FinderSection> found = TwoPartSection(result);
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (found) {
        testing::ExpectSameSections({*found}, {*expected});
    }
}

struct WorkedCase {
    const char* name;
    FinderRequest request;
    double bestWithin; // the best row's deviation is at most this
};

std::ostream& operator<<(std::ostream& out, const WorkedCase& c) {
    return out << c.name;
}

FinderRequest In(FinderRequest r, TotalWindow window) {
    r.window = window;
    return r;
}
FinderRequest R1Is(FinderRequest r, double value) {
    r.r1.fixed = value;
    return r;
}
FinderRequest R2Is(FinderRequest r, double value) {
    r.r2.fixed = value;
    return r;
}
FinderRequest R1Max(FinderRequest r, double value) {
    r.r1.max = value;
    return r;
}
FinderRequest R2Max(FinderRequest r, double value) {
    r.r2.max = value;
    return r;
}
FinderRequest Top(FinderRequest r, int top) {
    r.top = top;
    return r;
}

double Deviation(const FinderRequest& request, const FoundDivider& d) {
    return request.regulator ? d.voutDeviation : d.u2Deviation;
}

class WorkedExample : public ::testing::TestWithParam<WorkedCase> {};

// Each request lists a divider far better than its first row or than
// nothing: the best row is the enumeration's best and lies within the
// deviation a hand calculation gives for it.
TEST_P(WorkedExample, FindsTheBestDivider) {
    const WorkedCase& c = GetParam();
    const FinderResult result = FindDividers(c.request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const std::optional<FinderSection> found = TwoPartSection(result);
    ASSERT_TRUE(found && !found->dividers.empty());
    EXPECT_LE(std::fabs(Deviation(c.request, found->dividers.front())), c.bestWithin);
    ExpectWideTwoPartRows(c.request);
}

const double kRges100M = 100e6;

// Hand values: Vout = 1.25 V (1 + 75 k / 100 M) + 50 uA * 75 k = 5.0009 V
// (+188 ppm); 2.623 V (1 + 39 k / 150 M) + 50 uA * 39 k = 4.5737 V
// (+0.08 %); 1.25 V (1 + 3.9 / 10 k) + 1 A * 3.9 = 5.1505 V (+3.01 %);
// 10 V * 100 / 200.1 k = 4.998 mV (-0.05 %); 10 V * 100 / 110.1 k = 9.083
// mV (-9.17 %); 4 mV (1 + 120 k / 100) = 4.804 V (-3.92 %).
INSTANTIATE_TEST_SUITE_P(
    PinCurrentAndOpenLegs, WorkedExample,
    ::testing::Values(
        WorkedCase{"TopIadjWindow",
                   Top(In(Regulator(5, 1.25, kTop, 50e-6), WindowAround(kRges100M, 10)), 1), 2e-4},
        WorkedCase{
            "TopIadjWindowR2Max",
            Top(R2Max(In(Regulator(5, 1.25, kTop, 50e-6), WindowAround(kRges100M, 10)), 80e3), 1),
            2e-4},
        WorkedCase{"TopIadjR1Fixed", Top(R1Is(Regulator(5, 1.25, kTop, 50e-6), 100e6), 1), 2e-4},
        WorkedCase{"BottomIfbWideWindow",
                   In(Regulator(4.57, 2.623, kBottom, 50e-6), WindowBetween(97.5e6, 151e6)), 1e-3},
        WorkedCase{"BottomIfbOneAmpere",
                   In(Regulator(5, 1.25, kBottom, 1.0), WindowAround(10e3, 10)), 0.031},
        WorkedCase{"BottomIfbOneAmpereR1Max",
                   R1Max(In(Regulator(5, 1.25, kBottom, 1.0), WindowAround(10e3, 10)), 5), 0.031},
        WorkedCase{"DividerSmallRatio", R2Is(Divider(10, 0.005), 100), 6e-4},
        WorkedCase{"DividerSmallRatioTen", Top(R2Is(Divider(10, 0.01), 100), 10), 0.1},
        WorkedCase{"RegulatorSmallVref", R2Is(Regulator(5, 0.004, kBottom, 0), 100), 0.04}),
    [](const auto& c) { return std::string(c.param.name); });

// 10 V to 10 mV with R2 = 100: within 10 % R1 reaches from 90 k to 111 k
// and the ten rows take all of them: 110 k (-9.17 %) among them.
TEST(FiniteOtherLeg, IsSearchedToItsEnd) {
    const FinderRequest request = Top(R2Is(Divider(10, 0.01), 100), 10);
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const std::optional<FinderSection> found = TwoPartSection(result);
    ASSERT_TRUE(found);
    EXPECT_TRUE(
        std::any_of(found->dividers.begin(), found->dividers.end(),
                    [](const FoundDivider& d) { return std::fabs(d.r1.value - 110e3) < 1e-6; }));
    EXPECT_FALSE(result.openLegCap);
}

// Where the deviation leaves a leg open above, the result says how far it
// was searched: 10 V to 9.5 V with R1 = 100 reaches a ratio of 1.
TEST(OpenLeg, TheResultSaysHowFarItWasSearched) {
    const FinderRequest open = R1Is(Divider(10, 9.5), 100);
    const FinderResult result = FindDividers(open);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_TRUE(result.openLegCap);
    EXPECT_EQ(result.openLegCap->leg, 2);
    EXPECT_EQ(result.openLegCap->upTo, kOpenLegSpan * 100);
    FinderRequest withMax = open;
    withMax.r2.max = 50e3; // below the cap: all of R2's range is searched
    EXPECT_FALSE(FindDividers(withMax).openLegCap);
}

// SmallestFreeLeg against the legs of every divider a fine grid gives:
// none that lies within the deviation has a free leg below the bound.
struct BoundCase {
    const char* name;
    FinderRequest request;
    double d;
};

std::ostream& operator<<(std::ostream& out, const BoundCase& c) {
    return out << c.name;
}

class SmallestLegBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SmallestLegBound, NoDividerWithinTheDeviationHasASmallerLeg) {
    const BoundCase& c = GetParam();
    SearchPlan plan;
    ASSERT_EQ(PlanSearch(c.request, plan), RequestFault::kNone);
    const double bound = SmallestFreeLeg(c.request, plan, c.d);
    ASSERT_GT(bound, 0.0);
    // Legs on a grid of 200 steps a decade from 1e-4 to the largest total;
    // the smallest leg of a divider within the deviation.
    double smallest = std::numeric_limits<double>::infinity();
    const auto leg = [](int k) { return std::pow(10.0, -4.0 + k / 200.0); };
    const int steps = static_cast<int>(200.0 * (std::log10(plan.rmax) + 4.0));
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const double r1 = leg(i);
            const double r2 = leg(j);
            const double total = r1 + r2;
            if (total < plan.rmin || total > plan.rmax || !plan.r1.Contains(r1) ||
                !plan.r2.Contains(r2)) {
                continue;
            }
            FoundDivider d = DescribeDivider(FoundLeg{r1, LegKind::kSingle, r1, 0.0},
                                             FoundLeg{r2, LegKind::kSingle, r2, 0.0}, c.request);
            if (std::fabs(Deviation(c.request, d)) <= c.d) {
                smallest = std::min(smallest, std::min(r1, r2));
            }
        }
    }
    ASSERT_TRUE(std::isfinite(smallest));
    EXPECT_LE(bound, smallest);
    // Sharp enough to matter: within a factor of ten of the true smallest.
    EXPECT_GT(bound, smallest / 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallestLegBound,
    ::testing::Values(BoundCase{"Divider", In(Divider(10, 2), WindowAround(1000, 10)), 0.05},
                      BoundCase{"DividerNearOne", In(Divider(10, 9), WindowAround(1000, 10)), 0.05},
                      BoundCase{"DividerLoad",
                                [] {
                                    FinderRequest r = In(Divider(10, 5), WindowAround(1000, 10));
                                    r.load = 50;
                                    return r;
                                }(),
                                0.05},
                      BoundCase{"BottomPositivePin",
                                In(Regulator(5, 1.25, kBottom, 1e-2), WindowAround(1000, 10)),
                                0.02},
                      BoundCase{"BottomNegativePin",
                                In(Regulator(5, 1.25, kBottom, -2e-3), WindowAround(1000, 10)),
                                0.02},
                      BoundCase{"TopPositivePin",
                                In(Regulator(5, 1.25, kTop, 1e-2), WindowAround(1000, 10)), 0.02},
                      BoundCase{"TopNegativePin",
                                In(Regulator(5, 1.25, kTop, -2e-3), WindowAround(1000, 10)), 0.02}),
    [](const auto& c) { return std::string(c.param.name); });

// Random requests: pin currents from a nanoampere to an ampere of either
// sign, both references, a divider with or without a load, leg bounds of
// every kind, limits, with and without pairs. The deviation is bounded
// (given, or implied without a window), so that the dividers the
// enumeration sees below the search's decades cannot fill a section the
// search leaves short.
FinderRequest RandomRequest(std::mt19937_64& random) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto logUniform = [&](double low, double high) {
        return std::pow(10.0, uniform(std::log10(low), std::log10(high)));
    };
    const auto chance = [&](double p) { return uniform(0.0, 1.0) < p; };
    const int series[] = {3, 6, 12, 24};
    FinderRequest r;
    r.seriesSize = series[random() % 4];
    r.allowPairs = chance(0.3);
    r.showAll = true;
    r.top = 1 + static_cast<int>(random() % 4);
    const double ratio = uniform(0.05, 0.7);
    const double maxDeviation = uniform(0.002, 0.2) * (1.0 - ratio) / ratio;
    if (chance(0.7)) {
        const double vout = logUniform(1, 50);
        const double pin = (chance(0.5) ? 1 : -1) * logUniform(1e-9, 1.0);
        r.regulator =
            RegulatorTarget{vout, ratio * vout, chance(0.5) ? kBottom : kTop, pin, std::nullopt};
    } else {
        r.u1 = logUniform(1, 50);
        r.u2 = ratio * r.u1;
        if (chance(0.3)) {
            r.load = logUniform(10, 1e7);
        }
    }
    const double scale = logUniform(10, 1e7);
    const auto standard = [&](double value) {
        // One of the E24 values near `value`, so that it may be a part.
        const double decade = std::pow(10.0, std::floor(std::log10(value)));
        const double e24[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
        return decade * e24[random() % 6];
    };
    LegBounds* legs[] = {&r.r1, &r.r2};
    LegBounds& bounded = *legs[random() % 2];
    const int kind = static_cast<int>(random() % 5);
    if (kind == 0) {
        bounded.fixed = standard(scale);
    } else if (kind == 1) {
        bounded.min = scale;
        bounded.max = scale * logUniform(1.5, 10);
    }
    if (kind >= 2 || chance(0.5)) {
        r.window = chance(0.5) ? WindowAround(scale * logUniform(1, 10), uniform(1, 20))
                               : WindowBetween(scale, scale * logUniform(1.2, 20));
        r.maxDeviation = maxDeviation;
        if (kind == 3) {
            bounded.max = scale * logUniform(0.001, 1);
        } else if (kind == 4) {
            bounded.min = scale * logUniform(0.001, 1);
        }
    } else if (chance(0.5)) {
        r.maxDeviation = maxDeviation;
    }
    if (chance(0.25)) {
        r.limits.maxPower = logUniform(1e-6, 1);
    }
    if (chance(0.25)) {
        r.limits.maxOutputResistance = scale * logUniform(0.01, 1);
    }
    return r;
}

TEST(RandomRequests, BestTwoPartRowsAreThoseOfAllStandardValues) {
    std::mt19937_64 random(20261217);
    int compared = 0;
    for (int i = 0; i < 400 && compared < 120; ++i) {
        const FinderRequest request = RandomRequest(random);
        if (CheckRequest(request) != RequestFault::kNone) {
            continue;
        }
        const FinderResult result = FindDividers(request);
        if (result.openLegCap || result.decadesCut) {
            continue;
        }
        SCOPED_TRACE("random request " + std::to_string(i));
        ExpectWideTwoPartRows(request);
        ++compared;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // Most random requests can be searched: a generator that makes only
    // faults would test nothing.
    EXPECT_GE(compared, 100);
}

} // namespace
} // namespace dravelin::finder
