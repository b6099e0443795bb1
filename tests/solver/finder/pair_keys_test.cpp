// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/pair_keys.h"

#include "brute_force.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// Checks that the integer keys of PairKeys can stand in for pair legs when sorting. Each case
// supplies parts and a bound, the same two go to PairKeys and to the formula enumeration, and the
// enumerated legs are then encoded: one test decodes every key again, the other compares the keys
// of neighbouring legs.
struct KeyCase {
    const char* name;
    std::vector<double> parts;
    double rmax;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << c.name;
}

class PairKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PairKeysTest, KeysFitTheSortAndGiveBackTheLeg) {
    const KeyCase& c = GetParam();
    const PairKeys keys(c.parts, c.rmax);
    for (const LegCandidate& leg : testing::PairLegsByFormula(c.parts, c.rmax)) {
        const std::uint64_t key = keys.Key(leg.value, leg.kind, leg.first, leg.second);
        // A key must leave all bits from kSortKeyBits upward zero.
        ASSERT_EQ(key >> kSortKeyBits, 0u) << leg.value;
        ASSERT_EQ(keys.KindOf(key), leg.kind) << leg.value;
        // Exact equality on doubles is intended: decoding has to return the very part that went
        // in, not a rounded one.
        ASSERT_EQ(keys.FirstOf(key), leg.first) << leg.value;
        ASSERT_EQ(keys.SecondOf(key), leg.second) << leg.value;
    }
}

// Over the legs in LegBefore order the groups never fall, and the keys
// rise except between distinct values of one group.
TEST_P(PairKeysTest, KeysOrderLikeTheLegsBetweenGroups) {
    const KeyCase& c = GetParam();
    const PairKeys keys(c.parts, c.rmax);
    const std::vector<LegCandidate> legs = testing::PairLegsByFormula(c.parts, c.rmax);
    for (std::size_t k = 1; k < legs.size(); ++k) {
        const LegCandidate& x = legs[k - 1];
        const LegCandidate& y = legs[k];
        ASSERT_LE(keys.Group(x.value), keys.Group(y.value)) << "leg " << k;
        // Distinct values sharing a group are skipped, as their keys may come in either order.
        // Equal values are not: there the key itself must break the tie by kind and parts.
        if (keys.Group(x.value) < keys.Group(y.value) || x.value == y.value) {
            ASSERT_LT(keys.Key(x.value, x.kind, x.first, x.second),
                      keys.Key(y.value, y.kind, y.first, y.second))
                << "leg " << k;
        }
    }
}

std::vector<double> Ascending(std::size_t count, double first, double factor) {
    std::vector<double> parts;
    // The count ends the loop, and a factor above 1 keeps the values rising: 600 parts from 1.0 by
    // 1.01 end near 388.
    for (double v = first; parts.size() < count; v *= factor) {
        parts.push_back(v);
    }
    return parts;
}

// EqualValues provokes ties, since 1 + 5 and 2 + 4 both make 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairKeysTest,
    ::testing::Values(KeyCase{"EqualValues", OwnParts({1, 2, 3, 4, 5, 6, 8, 12, 24}), 30},
                      KeyCase{"OnePart", OwnParts({47}), 100},
                      KeyCase{"E24FourDecades", StandardParts(BuildSeriesTable(24), {1, 4}), 20000},
                      KeyCase{"TwentyDecades", StandardParts(BuildSeriesTable(6), {-8, 11}), 1e12},
                      // Many parts leave few bits for the value: the groups get wide.
                      KeyCase{"ManyPartsFewValueBits", Ascending(600, 1.0, 1.01), 1000}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder
