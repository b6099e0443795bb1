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
#include "solver/finder_view/finder_notes.h"
#include "tests/support/finder_requests.h"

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

using testing::Divider;
using testing::In;
using testing::R1Is;
using testing::R1Max;
using testing::R2Is;
using testing::R2Max;
using testing::Regulator;
using testing::Top;

constexpr ReferenceSide kBottom = ReferenceSide::kBottom;
constexpr ReferenceSide kTop = ReferenceSide::kTop;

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

// 5 V from 1.25 V with 1 A into the feedback pin needs R1 near 3.7 Ohm;
// with totals up to a teraohm the parts would span more than kMaxDecades.
// The search takes what it may and says that smaller legs were left out.
TEST(DecadesBeyondTheMost, AreCutAndTheResultSaysSo) {
    FinderRequest request = In(Regulator(5, 1.25, kBottom, 1.0), WindowBetween(1e11, 1e12));
    request.seriesSize = 3;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    EXPECT_TRUE(result.decadesCut);
    EXPECT_NE(SearchExtentNote(result).find("Kleinere Widerstände nicht durchsucht"),
              std::string::npos);
    FinderRequest reachable = request;
    reachable.window = WindowAround(1e4, 10);
    EXPECT_FALSE(FindDividers(reachable).decadesCut);
}

// 1 A drawn from the adjust pin with the reference at the top: Vout =
// 1.25 V + R2 (1.25 V / R1 - 1 A) comes closest to 5 V in a 10 kOhm window
// as R2 tends to 0 (Vout to 1.25 V, -75 %), so no decade is low enough to
// hold every better divider, and the result says so. Both legs within the
// plan's window and ranges (R1 120 to 240 Ohm bounds R2 below by the
// window) leave nothing unsearched below, however far the best row misses.
TEST(LegsUnboundedBelow, CutTheDecadesAndTheResultSaysSo) {
    FinderRequest draining = In(Regulator(5, 1.25, kTop, -1.0), WindowAround(1e4, 10));
    const FinderResult result = FindDividers(draining);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    EXPECT_LT(result.sections[0].dividers[0].voutDeviation, -0.75);
    EXPECT_TRUE(result.decadesCut);
    FinderRequest bounded = In(Regulator(5, 1.25, kTop, 50e-6), WindowAround(1e4, 10));
    bounded.r1 = {std::nullopt, 120.0, 240.0};
    const FinderResult far = FindDividers(bounded);
    ASSERT_EQ(far.status, FinderStatus::kFound);
    EXPECT_GT(far.sections[0].dividers[0].voutDeviation, 8.0);
    EXPECT_FALSE(far.decadesCut);
}

// The note names the capped leg, how far it was searched and the span.
TEST(SearchExtentNote, NamesTheCappedLeg) {
    FinderResult result;
    result.openLegCap = OpenLegCap{2, 100e3, kOpenLegSpan};
    EXPECT_EQ(SearchExtentNote(result), "R2 bis 100 kOhm gesucht (1000 × R1).");
    result.openLegCap = OpenLegCap{1, 4.7e6, kOpenLegSpan};
    EXPECT_EQ(SearchExtentNote(result), "R1 bis 4.7 MOhm gesucht (1000 × R2).");
    EXPECT_EQ(SearchExtentNote(FinderResult{}), "");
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

// Random requests around a divider that meets its target exactly: pin
// currents from a thousandth to a million times the reference's own
// current through the divisor leg, of either sign, both references; a
// divider with or without a load; leg bounds of every kind around the
// exact legs, a window or none, limits, with and without pairs. The
// deviation is bounded (given, or implied without a window), so that the
// dividers the enumeration sees below the search's decades cannot fill a
// section the search leaves short.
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
    double exactR1 = 0.0;
    double exactR2 = 0.0;
    if (chance(0.7)) {
        // Vout = vref + x (vref / y + i): x the scaled leg, y the divisor.
        const double vout = logUniform(1, 50);
        const double vref = ratio * vout;
        const double y = logUniform(10, 1e7);
        const double own = vref / y;
        const double pin = chance(0.5) ? own * logUniform(1e-3, 1e6) : -own * uniform(0.01, 0.9);
        const double x = (vout - vref) / (own + pin);
        const ReferenceSide side = chance(0.5) ? kBottom : kTop;
        r.regulator = RegulatorTarget{vout, vref, side, pin, std::nullopt};
        exactR1 = side == kBottom ? x : y;
        exactR2 = side == kBottom ? y : x;
    } else {
        r.u1 = logUniform(1, 50);
        r.u2 = ratio * r.u1;
        const double total = logUniform(10, 1e7);
        exactR1 = (1.0 - ratio) * total;
        const double seen = ratio * total;
        exactR2 = seen;
        if (chance(0.3)) {
            r.load = seen * logUniform(1.05, 100);
            exactR2 = 1.0 / (1.0 / seen - 1.0 / *r.load);
        }
    }
    // A standard value near `value`, so that a fixed leg may be a part.
    const auto standard = [&](double value) {
        const double decade = std::pow(10.0, std::floor(std::log10(value)));
        const double e6[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
        return decade * e6[random() % 6];
    };
    const bool boundR1 = chance(0.5);
    LegBounds& bounded = boundR1 ? r.r1 : r.r2;
    const double leg = boundR1 ? exactR1 : exactR2;
    const int kind = static_cast<int>(random() % 5);
    if (kind == 0) {
        bounded.fixed = standard(leg);
    } else if (kind == 1) {
        bounded.min = leg * logUniform(0.3, 1);
        bounded.max = leg * logUniform(1, 3);
    }
    if (kind >= 2 || chance(0.5)) {
        const double total = exactR1 + exactR2;
        r.window = chance(0.5)
                       ? WindowAround(total * logUniform(0.8, 1.25), uniform(1, 20))
                       : WindowBetween(total * logUniform(0.3, 1), total * logUniform(1, 3));
        r.maxDeviation = maxDeviation;
        if (kind == 3) {
            bounded.max = leg * logUniform(0.5, 3);
        } else if (kind == 4) {
            bounded.min = leg * logUniform(0.3, 2);
        }
    } else if (chance(0.5)) {
        r.maxDeviation = maxDeviation;
    }
    if (chance(0.25)) {
        r.limits.maxPower = logUniform(1e-6, 1);
    }
    if (chance(0.25)) {
        r.limits.maxOutputResistance = std::min(exactR1, exactR2) * logUniform(0.5, 5);
    }
    return r;
}

TEST(RandomRequests, BestTwoPartRowsAreThoseOfAllStandardValues) {
    std::mt19937_64 random(20261217);
    int compared = 0;
    int withRows = 0;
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
        withRows += result.status == FinderStatus::kFound ? 1 : 0;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // Most random requests can be searched: a generator that makes only
    // faults would test nothing.
    EXPECT_GE(compared, 100);
    // Most of them find dividers: requests that find none would compare
    // little.
    EXPECT_GE(withRows, compared / 2);
}

} // namespace
} // namespace dravelin::finder
