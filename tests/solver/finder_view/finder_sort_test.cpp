// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_sort.h"

#include "solver/finder/find_dividers.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::AdjustableRegulator;
using testing::Pairs;
using testing::ShowAll;
using testing::Tolerance;
using testing::Top;
using testing::TwelveToFive;
using testing::VrefTolerance;

// The number each column's cell stands for, written out from the figures of
// a divider as the table shows them.
std::optional<double> Behind(ColumnId column, const FinderRequest& request, const FoundDivider& d) {
    // A regulator and a plain divider keep their target and their range in different members.
    // Choosing both here lets the range cases below serve either kind of request.
    const double wanted = request.regulator ? request.regulator->vout : request.u2;
    const std::optional<VoltageRange> range = request.regulator ? d.voutRange : d.u2Range;
    switch (column) {
    case ColumnId::kR1:
        return d.r1.value;
    case ColumnId::kR2:
        return d.r2.value;
    case ColumnId::kTotal:
        // Adds the legs again instead of reading d.total, so that the expected order does not rest
        // on the figure under test. The spread limits are likewise worked out from mean and sigma.
        return d.r1.value + d.r2.value;
    case ColumnId::kVoltage:
        return request.regulator ? d.vout : d.u2AtU1;
    case ColumnId::kDeviation:
        return request.regulator ? d.voutDeviation : d.u2Deviation;
    case ColumnId::kU1ForU2:
        return d.u1AtU2;
    case ColumnId::kCurrent:
        return d.current;
    case ColumnId::kPowerR1:
        return d.powerR1;
    case ColumnId::kPowerR2:
        return d.powerR2;
    case ColumnId::kOutputResistance:
        return d.outputResistance;
    case ColumnId::kRangeLow:
        // The range cases dereference without a check. They may be asked only for a request with a
        // tolerance, and the test ensures this by taking its columns from TableColumns.
        return range->low;
    case ColumnId::kRangeHigh:
        return range->high;
    case ColumnId::kRangeDeviationLow:
        return (range->low - wanted) / wanted;
    case ColumnId::kRangeDeviationHigh:
        return (range->high - wanted) / wanted;
    case ColumnId::kSpreadLow:
        return d.spread ? std::optional<double>(d.spread->mean - 3.0 * d.spread->sigma)
                        : std::nullopt;
    case ColumnId::kSpreadHigh:
        return d.spread ? std::optional<double>(d.spread->mean + 3.0 * d.spread->sigma)
                        : std::nullopt;
    case ColumnId::kYield:
        // Can be empty in two ways: the row was not simulated, or its spread has no yield.
        return d.spread ? d.spread->yield : std::nullopt;
    case ColumnId::kNote:
        // Rows with the mark count as 1, so they come after the others when ascending and before
        // them when descending.
        return d.improvesOnFewerParts ? 0.0 : 1.0;
    }
    return std::nullopt;
}

// The rank of each row in the order asked for, by picking again and again
// the first remaining row (in rank order) whose number no other remaining
// row beats: a selection sort, apart from the engine's. Rows without a
// number (a statistical figure of a row past those simulated) come last.
std::vector<std::size_t> ExpectedOrder(const std::vector<std::optional<double>>& values,
                                       bool descending) {
    std::vector<std::size_t> order;
    std::vector<bool> taken(values.size(), false);
    // The comparison is strict, so an equal row never displaces an earlier one and ties keep their
    // rank in both directions. Descending is therefore not ascending reversed: 2, 1, 2 gives the
    // ranks 1, 0, 2 ascending and 0, 2, 1 descending.
    const auto beats = [&values, descending](std::size_t i, std::size_t best) {
        // Decided before the direction is looked at, which keeps rows without a number last when
        // descending too. Two such rows tie and stay in rank order.
        if (!values[i] || !values[best]) {
            return values[i].has_value() && !values[best].has_value();
        }
        return descending ? *values[i] > *values[best] : *values[i] < *values[best];
    };
    for (std::size_t n = 0; n < values.size(); ++n) {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (taken[i]) {
                continue;
            }
            if (!best || beats(i, *best)) {
                best = i;
            }
        }
        // One row is taken per pass, so at least one is still free in each pass and best is set.
        taken[*best] = true;
        order.push_back(*best);
    }
    return order;
}

// Exact comparison of doubles is right here, as sorting moves rows and calculates nothing. The
// parts are compared along with the leg's value because different pairs can add up to the same
// value.
bool SameDivider(const FoundDivider& a, const FoundDivider& b) {
    return a.r1.value == b.r1.value && a.r1.kind == b.r1.kind && a.r1.first == b.r1.first &&
           a.r1.second == b.r1.second && a.r2.value == b.r2.value && a.r2.kind == b.r2.kind &&
           a.r2.first == b.r2.first && a.r2.second == b.r2.second;
}

// Holds a function instead of a request, so the request is built inside the test that uses it.
struct SortCase {
    const char* name;
    std::function<FinderRequest()> request;
};

// Googletest calls this to describe the parameter. It could not print the function in a readable
// way.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

// Requests whose rows share many legs, totals and marks: ties to keep.
const SortCase kRequests[] = {
    {"divider pairs with tolerance and marks",
     [] { return ShowAll(Tolerance(Top(Pairs(TwelveToFive()), 40), 0.01)); }},
    {"divider of single parts", [] { return Top(TwelveToFive(), 60); }},
    {"regulator with both tolerances",
     [] { return ShowAll(VrefTolerance(Tolerance(Top(AdjustableRegulator(), 30), 0.01), 0.01)); }},
};

class SortedResultTest : public ::testing::TestWithParam<SortCase> {};

// Every column of the request, in both directions: each section holds the
// same rows, in the order of the independent sort.
TEST_P(SortedResultTest, OrdersEachSectionByTheColumnsNumberKeepingRankOnTies) {
    const FinderRequest request = GetParam().request();
    // Searched once and then sorted for each column and direction. Each sort starts from this same
    // ranked result, never from one already sorted, since ties are judged against the original
    // rank.
    const FinderResult found = FindDividers(request);
    // Without rows the loops below would have nothing to compare and the test would pass without
    // testing anything.
    ASSERT_EQ(found.status, FinderStatus::kFound);
    for (const TableColumn& column : TableColumns(request)) {
        for (const bool descending : {false, true}) {
            // The comparisons sit four loops deep, so a failure needs the column and the direction
            // to be traceable.
            SCOPED_TRACE(std::string(SortKey(column.id)) + (descending ? " desc" : " asc"));
            const FinderResult sorted = SortedResult(
                request, found,
                {column.id, descending ? SortDirection::kDescending : SortDirection::kAscending});
            ASSERT_EQ(sorted.sections.size(), found.sections.size());
            for (std::size_t s = 0; s < found.sections.size(); ++s) {
                const std::vector<FoundDivider>& ranked = found.sections[s].dividers;
                std::vector<std::optional<double>> values;
                for (const FoundDivider& d : ranked) {
                    // The position in values is the rank, which is what ExpectedOrder returns and
                    // what indexes ranked below.
                    values.push_back(Behind(column.id, request, d));
                }
                const std::vector<std::size_t> order = ExpectedOrder(values, descending);
                const std::vector<FoundDivider>& got = sorted.sections[s].dividers;
                ASSERT_EQ(got.size(), ranked.size());
                // The sections keep their places and their counts, and only the rows inside them
                // move.
                EXPECT_EQ(sorted.sections[s].parts, found.sections[s].parts);
                EXPECT_EQ(sorted.sections[s].leftOut, found.sections[s].leftOut);
                for (std::size_t i = 0; i < got.size(); ++i) {
                    EXPECT_TRUE(SameDivider(got[i], ranked[order[i]])) << "row " << i;
                }
            }
        }
    }
}

// No name function is given, so the tests are numbered. The names of the cases contain spaces,
// which a test name may not.
INSTANTIATE_TEST_SUITE_P(Requests, SortedResultTest, ::testing::ValuesIn(kRequests));

// The requests above must give ties, or the rank order on them is not tried.
TEST(SortedResult, TheRequestsHaveTiedLegs) {
    const FinderResult found = FindDividers(kRequests[0].request());
    std::set<double> r1;
    std::size_t rows = 0;
    for (const FinderSection& section : found.sections) {
        for (const FoundDivider& d : section.dividers) {
            r1.insert(d.r1.value);
            ++rows;
        }
    }
    // Fewer distinct R1 values than rows means that some rows share one.
    EXPECT_LT(r1.size(), rows);
}

TEST(SortKey, IsOneWordPerColumn) {
    std::set<std::string> keys;
    // Relies on the enumerators running from 0 without gaps and on kNote being the last. A column
    // added after kNote would not be covered here.
    for (int c = 0; c <= static_cast<int>(ColumnId::kNote); ++c) {
        const std::string_view key = SortKey(static_cast<ColumnId>(c));
        EXPECT_FALSE(key.empty());
        // A key must stay a single word, so it holds no space, tab or comma.
        EXPECT_EQ(key.find_first_of(" \t,"), std::string_view::npos) << key;
        keys.emplace(key);
    }
    // A set drops duplicates, so the full count proves that no two columns share a key.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(ColumnId::kNote) + 1);
}

// An empty column means that the key must be refused for this request.
struct KeyCase {
    const char* key;
    std::function<FinderRequest()> request;
    std::optional<ColumnId> column;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.key;
}

class SortColumnOfTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SortColumnOfTest, NamesOnlyAColumnOfTheRequest) {
    EXPECT_EQ(SortColumnOf(GetParam().request(), GetParam().key), GetParam().column);
}

// Whether a key is known depends on the request: "low" is refused without a tolerance and accepted
// with 1 %, and "note" is refused for a request that does not show all rows. Upper case and the
// empty key are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Keys, SortColumnOfTest,
    ::testing::Values(
        KeyCase{"rout", TwelveToFive, ColumnId::kOutputResistance},
        KeyCase{"u1", TwelveToFive, ColumnId::kU1ForU2},
        KeyCase{"u1", AdjustableRegulator, std::nullopt}, // no U1 for a regulator
        KeyCase{"low", TwelveToFive, std::nullopt},       // no range without a tolerance
        KeyCase{"low", [] { return Tolerance(TwelveToFive(), 0.01); }, ColumnId::kRangeLow},
        KeyCase{"note", TwelveToFive, std::nullopt},
        KeyCase{"Rout", TwelveToFive, std::nullopt}, // the key as written, nothing else
        KeyCase{"", TwelveToFive, std::nullopt}));

TEST(NextSortOrder, AscendsOnANewColumnAndTurnsOnTheSame) {
    using enum SortDirection;
    const SortOrder first = NextSortOrder(std::nullopt, ColumnId::kCurrent);
    EXPECT_EQ(first.column, ColumnId::kCurrent);
    EXPECT_EQ(first.direction, kAscending);
    const SortOrder second = NextSortOrder(first, ColumnId::kCurrent);
    EXPECT_EQ(second.direction, kDescending);
    EXPECT_EQ(NextSortOrder(second, ColumnId::kCurrent).direction, kAscending);
    // Starts from the descending order on purpose. From an ascending one, a direction carried over
    // to the new column would look the same as a fresh start.
    const SortOrder other = NextSortOrder(second, ColumnId::kTotal);
    EXPECT_EQ(other.column, ColumnId::kTotal);
    EXPECT_EQ(other.direction, kAscending);
}

} // namespace
} // namespace dravelin::finder
