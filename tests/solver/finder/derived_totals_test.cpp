// SPDX-License-Identifier: GPL-3.0-or-later
// Without a window the limits, the part bounds and single leg bounds give
// the totals searched. That window must lose no divider they allow: the
// finder's rows must be exactly the dividers the plain enumeration finds in
// a window a hundred times wider at every end the request bounds, filtered
// by the same limits. An end the search sets itself is said to be capped.
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "section_match.h"
#include "solver/finder/derived_totals.h"
#include "solver/finder/divider_figures.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::AsRegulator;
using testing::Divider;
using testing::Limited;
using testing::Loaded;
using testing::MaxCurrent;
using testing::MaxDeviation;
using testing::MaxOutputResistance;
using testing::MaxPower;
using testing::MinCurrent;
using testing::OwnValues;
using testing::Pairs;
using testing::PartMax;
using testing::PartMin;
using testing::R1Within;
using testing::R2Within;
using testing::Regulator;
using testing::Series;

// A divider as a key: R1's value, kind and parts, then R2's.
using DividerKey = std::tuple<double, LegKind, double, double, double, LegKind, double, double>;

std::set<DividerKey> Dividers(const std::vector<FinderSection>& sections) {
    std::set<DividerKey> keys;
    for (const FinderSection& section : sections) {
        for (const FoundDivider& d : section.dividers) {
            keys.insert({d.r1.value, d.r1.kind, d.r1.first, d.r1.second, d.r2.value, d.r2.kind,
                         d.r2.first, d.r2.second});
        }
    }
    return keys;
}

DividerLimits Both(DividerLimits a, const DividerLimits& b) {
    a.minCurrent = a.minCurrent ? a.minCurrent : b.minCurrent;
    a.maxCurrent = a.maxCurrent ? a.maxCurrent : b.maxCurrent;
    a.maxPower = a.maxPower ? a.maxPower : b.maxPower;
    a.maxOutputResistance = a.maxOutputResistance ? a.maxOutputResistance : b.maxOutputResistance;
    a.minPart = a.minPart ? a.minPart : b.minPart;
    a.maxPart = a.maxPart ? a.maxPart : b.maxPart;
    return a;
}

// Every row the search gives, of parts from E`series`.
FinderRequest Everything(FinderRequest r, int series) {
    r = Series(r, series);
    r.top = kMaxTop;
    r.showAll = true;
    return r;
}

struct DerivedCase {
    const char* name;
    FinderRequest request; // no window, no leg bounded on both ends
    bool lowCapped;
    bool highCapped;
};

std::ostream& operator<<(std::ostream& out, const DerivedCase& c) {
    return out << c.name;
}

class DerivedWindow : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedWindow, LosesNoDividerTheLimitsAllow) {
    const FinderRequest& request = GetParam().request;
    ASSERT_FALSE(request.window);
    const FinderResult found = FindDividers(request);
    ASSERT_EQ(found.status, FinderStatus::kFound);
    ASSERT_TRUE(found.derivedTotals);
    ASSERT_FALSE(found.decadesCut);
    const DerivedTotals& t = *found.derivedTotals;
    EXPECT_EQ(t.lowCapped, GetParam().lowCapped);
    EXPECT_EQ(t.highCapped, GetParam().highCapped);

    FinderRequest generous = request;
    generous.window = WindowBetween(t.lowCapped ? t.rmin : t.rmin / 100.0,
                                    t.highCapped ? t.rmax : t.rmax * 100.0);
    generous.maxDeviation = request.maxDeviation.value_or(kDerivedDeviation);
    const std::vector<FinderSection> expected = testing::BruteForceSections(generous);
    for (const FinderSection& section : expected) {
        // Fewer rows than asked for: the enumeration lists every divider.
        ASSERT_LT(section.dividers.size(), static_cast<std::size_t>(kMaxTop));
    }
    const std::set<DividerKey> all = Dividers(expected);
    EXPECT_FALSE(all.empty());
    EXPECT_EQ(Dividers(found.sections), all);
}

// The rows in the derived window rank as in the same window given, with
// the reference total DerivedReference chooses.
TEST_P(DerivedWindow, RanksAsTheSameWindowGiven) {
    FinderRequest request = GetParam().request;
    request.top = 6;
    request.showAll = false;
    const FinderResult found = FindDividers(request);
    ASSERT_EQ(found.status, FinderStatus::kFound);
    const DerivedTotals& t = *found.derivedTotals;
    FinderRequest given = request;
    given.window = TotalWindow{t.rmin, t.rmax, DerivedReference(t)};
    given.maxDeviation = request.maxDeviation.value_or(kDerivedDeviation);
    testing::ExpectSameSections(found.sections, testing::BruteForceSections(given));
}

FinderRequest NoWindow(double u1, double u2, DividerLimits limits, double maxDeviation) {
    return MaxDeviation(Limited(Divider(u1, u2), limits), maxDeviation);
}

FinderRequest Feedback(double vout, double vref, ReferenceSide side, double pin,
                       DividerLimits limits, double maxDeviation) {
    return MaxDeviation(Limited(Regulator(vout, vref, side, pin), limits), maxDeviation);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DerivedWindow,
    ::testing::Values(
        // 24 V at most 100 uA: at least 240 kOhm; larger totals searched up to 100 times that.
        DerivedCase{"MaxCurrent", Everything(NoWindow(24, 5, MaxCurrent(100e-6), 0.02), 24), false,
                    true},
        DerivedCase{"MaxCurrentUnderLoad",
                    Everything(Loaded(NoWindow(24, 3.3, MaxCurrent(100e-6), 0.02), 100e3), 24),
                    false, true},
        DerivedCase{"MinCurrent", Everything(NoWindow(12, 5, MinCurrent(1e-3), 0.02), 24), true,
                    false},
        // Under a load R2 || RL stays below 0.46 * 12 k, so R2 is bounded too.
        DerivedCase{"MinCurrentUnderLoad",
                    Everything(Loaded(NoWindow(12, 5, MinCurrent(1e-3), 0.05), 47e3), 24), true,
                    false},
        DerivedCase{"MaxPower", Everything(NoWindow(12, 5, MaxPower(10e-3), 0.02), 12), false,
                    true},
        DerivedCase{"MaxPowerUnderLoad",
                    Everything(Loaded(NoWindow(12, 5, MaxPower(10e-3), 0.02), 4.7e3), 12), false,
                    true},
        DerivedCase{"MaxRout", Everything(NoWindow(12, 5, MaxOutputResistance(2e3), 0.02), 24),
                    true, false},
        DerivedCase{"MaxRoutUnderLoad",
                    Everything(Loaded(NoWindow(12, 5, MaxOutputResistance(2e3), 0.05), 10e3), 24),
                    true, false},
        DerivedCase{
            "BothEndsFromLimits",
            Everything(NoWindow(12, 5, Both(MaxCurrent(1e-3), MaxOutputResistance(5e3)), 0.05), 24),
            false, false},
        // A pair of parts of at most 4.7 k is at most 9.4 k.
        DerivedCase{"PartMaxPairs", Everything(Pairs(NoWindow(12, 5, PartMax(4700), 0.01)), 6),
                    true, false},
        DerivedCase{"PartMinAndMax",
                    Everything(NoWindow(12, 5, Both(PartMin(1e3), PartMax(22e3)), 0.02), 24), false,
                    false},
        // A parallel pair of parts of at least 1 k reaches down to 500 Ohm.
        DerivedCase{"PartMinPairs", Everything(Pairs(NoWindow(12, 5, PartMin(1e3), 0.01)), 6),
                    false, true},
        DerivedCase{"R1MinAlone",
                    Everything(R1Within(NoWindow(12, 5, {}, 0.02), 10e3, std::nullopt), 24), false,
                    true},
        DerivedCase{"R2MaxAlone",
                    Everything(R2Within(NoWindow(12, 5, {}, 0.02), std::nullopt, 4700), 24), true,
                    false},
        // The user's own parts bound every leg.
        DerivedCase{"OwnValues",
                    Everything(OwnValues(NoWindow(12, 5, {}, 0.05),
                                         {1000, 2200, 4700, 6800, 3300, 150, 10000, 1500}),
                               24),
                    false, false},
        DerivedCase{
            "RegulatorBottomMaxCurrent",
            Everything(Feedback(5, 0.8, ReferenceSide::kBottom, 0, MaxCurrent(100e-6), 0.02), 24),
            false, true},
        DerivedCase{
            "RegulatorTopMinCurrentWithPinCurrent",
            Everything(Feedback(12, 1.25, ReferenceSide::kTop, 50e-6, MinCurrent(5e-3), 0.02), 24),
            true, false},
        DerivedCase{
            "RegulatorBottomMaxPowerWithPinCurrent",
            Everything(Feedback(3.3, 0.6, ReferenceSide::kBottom, 20e-9, MaxPower(1e-4), 0.02), 24),
            false, true}));

struct RefusalCase {
    const char* name;
    FinderRequest request;
    RequestFault fault;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class NothingBoundsTheTotal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(NothingBoundsTheTotal, IsRefused) {
    EXPECT_EQ(CheckRequest(GetParam().request), GetParam().fault);
    EXPECT_EQ(FindDividers(GetParam().request).fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, NothingBoundsTheTotal,
    ::testing::Values(
        RefusalCase{"NothingGiven", Divider(12, 5), RequestFault::kNoWindow},
        // R2 || 1 k may reach the 0.46 * 12 k the current allows: R2 is open.
        RefusalCase{"MinCurrentUnderSmallLoad",
                    Loaded(Limited(Divider(12, 5), MinCurrent(1e-3)), 1e3),
                    RequestFault::kNoWindow},
        RefusalCase{"R1MaxUnderSmallLoad", Loaded(R1Within(Divider(12, 5), std::nullopt, 1e3), 500),
                    RequestFault::kNoWindow},
        RefusalCase{"RegulatorRoutAlone",
                    Limited(Regulator(5, 0.8, ReferenceSide::kBottom, 0), MaxOutputResistance(1e3)),
                    RequestFault::kNoWindow},
        // At most 1 pA at 12 V allows totals far beyond the finder's range.
        RefusalCase{"BoundBeyondTheRange", Limited(Divider(12, 5), MinCurrent(1e-15)),
                    RequestFault::kWindowOutOfRange}));

// Limits that leave no total: nothing to search, and the result says so.
TEST(DerivedWindowEmpty, FindsNothing) {
    const FinderRequest request =
        Limited(Divider(12, 5), Both(MaxCurrent(1e-3), MaxOutputResistance(100)));
    const FinderResult result = FindDividers(request);
    EXPECT_EQ(result.status, FinderStatus::kNoCandidate);
    EXPECT_TRUE(result.sections.empty());
    ASSERT_TRUE(result.derivedTotals);
    EXPECT_TRUE(result.derivedTotals->none);
}

// The smallest part: the search's rows are the enumeration's over the
// dividers whose every part (single, in a pair, or fixed) obeys it, and
// without it some row would break it.
struct PartMinCase {
    const char* name;
    FinderRequest request;
};

std::ostream& operator<<(std::ostream& out, const PartMinCase& c) {
    return out << c.name;
}

class PartMinLimit : public ::testing::TestWithParam<PartMinCase> {};

bool SomePartBelow(const std::vector<FinderSection>& sections, double ohms) {
    for (const FinderSection& section : sections) {
        for (const FoundDivider& d : section.dividers) {
            if (std::min(SmallestPart(d.r1), SmallestPart(d.r2)) < ohms) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(PartMinLimit, SameRowsAsThePlainEnumerationOfTheDividersThatObeyIt) {
    const FinderRequest& request = GetParam().request;
    testing::ExpectFindsTheEnumeratedRows(request);
    EXPECT_FALSE(SomePartBelow(FindDividers(request).sections, *request.limits.minPart));
    FinderRequest unlimited = request;
    unlimited.limits.minPart.reset();
    EXPECT_TRUE(SomePartBelow(testing::BruteForceSections(unlimited), *request.limits.minPart));
}

FinderRequest TwelveToFive(int series, bool pairs, int top) {
    return testing::ShowAll(testing::Request(series, 12, 5, WindowAround(10000, 10), pairs, top));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PartMinLimit,
    ::testing::Values(PartMinCase{"Singles", Limited(TwelveToFive(12, false, 8), PartMin(4700))},
                      // Parallel pairs of small parts would come closest.
                      PartMinCase{"Pairs", Limited(TwelveToFive(6, true, 10), PartMin(2200))},
                      // A fixed leg below the limit leaves nothing; one at it is kept.
                      PartMinCase{
                          "FixedLegAtTheLimit",
                          testing::R2Is(Limited(TwelveToFive(12, true, 6), PartMin(4700)), 4700)}));

} // namespace
} // namespace dravelin::finder
