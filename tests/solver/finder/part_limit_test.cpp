// SPDX-License-Identifier: GPL-3.0-or-later
// The limit on a part's value: the search builds its legs from the parts
// that obey it, so its rows must be the best of all dividers whose every
// part (single, in a pair, or fixed) obeys it, as the plain enumeration
// lists them.
#include "solver/finder/find_dividers.h"

#include "brute_force.h"
#include "section_match.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::In;
using testing::Limited;
using testing::OwnValues;
using testing::PartMax;
using testing::Request;
using testing::ShowAll;

// Whether some row has a part above `ohms`.
bool SomePartAbove(const std::vector<FinderSection>& sections, double ohms) {
    for (const FinderSection& section : sections) {
        for (const FoundDivider& d : section.dividers) {
            if (std::max({d.r1.first, d.r1.second, d.r2.first, d.r2.second}) > ohms) {
                return true;
            }
        }
    }
    return false;
}

struct PartLimitCase {
    const char* name;
    FinderRequest request; // with a limit on the parts
    bool bites;            // without the limit, some row has a part above it
};

std::ostream& operator<<(std::ostream& out, const PartLimitCase& c) {
    return out << c.name;
}

class PartLimit : public ::testing::TestWithParam<PartLimitCase> {};

TEST_P(PartLimit, SameRowsAsThePlainEnumerationOfTheDividersThatObeyIt) {
    const FinderRequest& request = GetParam().request;
    testing::ExpectFindsTheEnumeratedRows(request);

    FinderRequest unlimited = request;
    unlimited.limits.maxPart.reset();
    EXPECT_EQ(SomePartAbove(testing::BruteForceSections(unlimited), *request.limits.maxPart),
              GetParam().bites);
}

// 12 V to 5 V wants R1 of some 5.8 k and R2 of some 4.2 k in 10 k.
FinderRequest TwelveToFive(int series, double percent, bool pairs, int top) {
    return ShowAll(Request(series, 12, 5, WindowAround(10000, percent), pairs, top));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PartLimit,
    ::testing::Values(
        PartLimitCase{"Singles", Limited(TwelveToFive(12, 10, false, 8), PartMax(5600)), true},
        // R1 only as a pair of parts of at most 4.7 k.
        PartLimitCase{"Pairs", Limited(TwelveToFive(6, 5, true, 10), PartMax(4700)), true},
        // The limit equal to a fixed leg keeps it.
        PartLimitCase{"FixedLegAtTheLimit",
                      testing::R2Is(Limited(TwelveToFive(12, 10, true, 6), PartMax(4700)), 4700),
                      true},
        PartLimitCase{"OwnValuesPairs",
                      Limited(OwnValues(TwelveToFive(0, 20, true, 10),
                                        {1000, 2200, 4700, 6800, 3300, 150, 10000, 1500}),
                              PartMax(4700)),
                      true},
        // 5 V from 1.25 V: R1 three times R2, some 30 k in 40 k, as a pair
        // under the limit.
        PartLimitCase{
            "Regulator",
            Limited(testing::Pairs(
                        In(testing::Series(testing::Regulator(5, 1.25, ReferenceSide::kBottom, 0.0),
                                           6),
                           WindowAround(40000, 10))),
                    PartMax(22000)),
            true},
        // A wide window whose best rows use parts of tens of megohms.
        PartLimitCase{"WideWindow",
                      Limited(ShowAll(Request(48, 16.8, 3.3, WindowBetween(1e6, 50e6), false, 5)),
                              PartMax(10e6)),
                      true},
        PartLimitCase{"RemovesNothing", Limited(TwelveToFive(12, 10, false, 6), PartMax(1e6)),
                      false}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder
