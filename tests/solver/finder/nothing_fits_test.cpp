// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::Limited;
using testing::MaxDeviation;
using testing::Request;

// 12 V to 5 V within 1 % from E6 between 8 k and 12 k: currents of 1 to
// 1.5 mA, output resistances of some 0.243 of the total (5/12 * 7/12).
FinderRequest E6TwelveToFive(DividerLimits limits) {
    return Limited(
        MaxDeviation(Request(6, 12, 5, WindowBetween(8000, 12000), true, kDefaultTop), 0.01),
        limits);
}

// The count of rows each limit removes, worked out from the brute force's
// rows of the request without limits (every row, up to kMaxTop a section).
struct Expected {
    std::size_t candidates = 0;
    bool capped = false;
    std::vector<std::size_t> removed; // in Limit order, limits given only
};

Expected CountByBruteForce(const FinderRequest& request) {
    FinderRequest unlimited = request;
    unlimited.limits = {};
    unlimited.top = kMaxTop;
    unlimited.showAll = true;
    const DividerLimits& l = request.limits;
    std::vector<bool (*)(const FoundDivider&, const DividerLimits&)> tests;
    if (l.minCurrent) {
        tests.push_back([](const FoundDivider& d, const DividerLimits& x) {
            return std::fabs(d.current) >= *x.minCurrent;
        });
    }
    if (l.maxCurrent) {
        tests.push_back([](const FoundDivider& d, const DividerLimits& x) {
            return std::fabs(d.current) <= *x.maxCurrent;
        });
    }
    if (l.maxPower) {
        tests.push_back([](const FoundDivider& d, const DividerLimits& x) {
            return d.powerR1 <= *x.maxPower && d.powerR2 <= *x.maxPower;
        });
    }
    if (l.maxOutputResistance) {
        tests.push_back([](const FoundDivider& d, const DividerLimits& x) {
            return d.outputResistance <= *x.maxOutputResistance;
        });
    }
    if (l.maxPart) {
        tests.push_back([](const FoundDivider& d, const DividerLimits& x) {
            return std::max({d.r1.first, d.r1.second, d.r2.first, d.r2.second}) <= *x.maxPart;
        });
    }
    Expected e;
    e.removed.assign(tests.size(), 0);
    for (const FinderSection& section : testing::BruteForceSections(unlimited)) {
        e.candidates += section.dividers.size();
        e.capped = e.capped || section.dividers.size() == static_cast<std::size_t>(kMaxTop);
        for (const FoundDivider& d : section.dividers) {
            for (std::size_t t = 0; t < tests.size(); ++t) {
                e.removed[t] += tests[t](d, l) ? 0 : 1;
            }
        }
    }
    return e;
}

struct NothingFitsCase {
    const char* name;
    FinderRequest request;
    bool together; // each limit alone leaves some dividers
};

std::ostream& operator<<(std::ostream& out, const NothingFitsCase& c) {
    return out << c.name;
}

class WhyNothingFits : public ::testing::TestWithParam<NothingFitsCase> {};

TEST_P(WhyNothingFits, EachLimitCountsTheRowsItRemoves) {
    const FinderRequest& request = GetParam().request;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kNoCandidate);
    EXPECT_TRUE(result.sections.empty());
    ASSERT_TRUE(result.nothingFits.has_value());
    const NothingFits& why = *result.nothingFits;
    const Expected expected = CountByBruteForce(request);
    EXPECT_EQ(why.candidates, expected.candidates);
    EXPECT_EQ(why.capped, expected.capped);
    ASSERT_EQ(why.removedBy.size(), expected.removed.size());
    bool eachLeavesSome = true;
    for (std::size_t i = 0; i < expected.removed.size(); ++i) {
        EXPECT_EQ(why.removedBy[i].removed, expected.removed[i]) << "limit " << i;
        eachLeavesSome = eachLeavesSome && expected.removed[i] < expected.candidates;
    }
    EXPECT_EQ(why.together, eachLeavesSome);
    EXPECT_EQ(why.together, GetParam().together);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, WhyNothingFits,
    ::testing::Values(
        // No total of 8 k to 12 k keeps 12 V under 0.9 mA.
        NothingFitsCase{"CurrentAlone", E6TwelveToFive({{}, 0.9e-3, {}, {}, {}, {}}), false},
        // At most 1.1 mA asks for totals from 10.9 k, an output resistance
        // of at most 2.3 k for totals up to some 9.5 k: each alone leaves
        // dividers, the two together none.
        NothingFitsCase{"CurrentAndOutputResistance",
                        E6TwelveToFive({{}, 1.1e-3, {}, 2300, {}, {}}), true},
        NothingFitsCase{"PowerAndMinimumCurrent", E6TwelveToFive({1.6e-3, {}, 1e-6, {}, {}, {}}),
                        false},
        // Pairs of parts up to 1.5 k reach no total of 8 k.
        NothingFitsCase{"PartAlone", E6TwelveToFive(testing::PartMax(1500)), false},
        // Parts up to 3.3 k leave a few dividers with totals up to some
        // 11.4 k, at most 1.1 mA asks for 10.9 k: each alone leaves some,
        // the two together none.
        NothingFitsCase{"PartAndCurrent", E6TwelveToFive({{}, 1.1e-3, {}, {}, 3300, {}}), true},
        // A fixed R2 is a part too.
        NothingFitsCase{"FixedLegAboveIt",
                        testing::R2Is(E6TwelveToFive(testing::PartMax(3300)), 4700), false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(WhyNothingFits, LeftEmptyWhenNothingFitsWithoutTheLimitsEither) {
    FinderRequest request = E6TwelveToFive({{}, 1e-3, {}, {}, {}, {}});
    request.maxDeviation = 1e-9; // no divider of E6 parts comes that close
    const FinderResult result = FindDividers(request);
    EXPECT_EQ(result.status, FinderStatus::kNoCandidate);
    EXPECT_FALSE(result.nothingFits.has_value());
}

TEST(WhyNothingFits, NotGivenWithoutLimits) {
    FinderRequest request = E6TwelveToFive({});
    request.maxDeviation = 1e-9;
    const FinderResult result = FindDividers(request);
    EXPECT_EQ(result.status, FinderStatus::kNoCandidate);
    EXPECT_FALSE(result.nothingFits.has_value());
}

} // namespace
} // namespace dravelin::finder
