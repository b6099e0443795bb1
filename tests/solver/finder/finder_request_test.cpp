// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/finder_request.h"

#include "core/iec_series_table.h"
#include "core/series_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dravelin::finder {
namespace {

TEST(PartTableNamed, ReadsTheNameEachTableGoesBy) {
    // Going from table to name and back catches a name that only one of the two functions knows.
    for (const PartTable table : {PartTable::kIec, PartTable::kRule}) {
        EXPECT_EQ(PartTableNamed(PartTableName(table)), table);
    }
    EXPECT_EQ(PartTableName(PartTable::kIec), "iec");
    EXPECT_EQ(PartTableName(PartTable::kRule), "rule");
}

// The match is exact: case, a trailing blank and a mere beginning such as "ie" all count as
// different text.
TEST(PartTableNamed, RefusesAnyOtherText) {
    for (const char* text : {"", "IEC", "Rule", "iec ", "e24", "ie"}) {
        EXPECT_FALSE(PartTableNamed(text).has_value()) << '"' << text << '"';
    }
}

TEST(BuildPartTable, TakesTheValuesFromTheChosenSource) {
    for (const int n : {3, 6, 12, 24, 48, 96, 192}) {
        EXPECT_EQ(BuildPartTable(PartTable::kIec, n), BuildIecSeriesTable(n)) << "E" << n;
        EXPECT_EQ(BuildPartTable(PartTable::kRule, n), BuildSeriesTable(n)) << "E" << n;
    }
    // E96 is where the two sources part: 1.87 published, 1.86 by the rule.
    EXPECT_NE(BuildPartTable(PartTable::kIec, 96), BuildPartTable(PartTable::kRule, 96));
    // A size that is no E series gives an empty table, which callers can test for.
    EXPECT_TRUE(BuildPartTable(PartTable::kIec, 25).empty());
}

TEST(FinderRequest, DefaultsAreTheNamedOnes) {
    const FinderRequest request;
    EXPECT_EQ(request.seriesSize, kDefaultSeries);
    EXPECT_EQ(request.top, kDefaultTop);
    EXPECT_EQ(request.table, PartTable::kIec);
    EXPECT_TRUE(IsSeriesSize(kDefaultSeries));
    // An untouched request has to lie within the permitted range of rows.
    EXPECT_GE(kDefaultTop, 1);
    EXPECT_LE(kDefaultTop, kMaxTop);
}

TEST(WindowAround, SpansThePercentEitherSideOfRges) {
    // The second argument is in percent, not a fraction: 10 gives 10000 * 0.9 and 10000 * 1.1.
    // Those ends are computed, hence the comparison with a small rounding allowance, while the
    // reference is passed through unchanged.
    const TotalWindow w = WindowAround(10000, 10);
    EXPECT_DOUBLE_EQ(w.rmin, 9000);
    EXPECT_DOUBLE_EQ(w.rmax, 11000);
    EXPECT_EQ(w.reference, 10000);
}

TEST(WindowBetween, PrefersTheGeometricMiddle) {
    const TotalWindow w = WindowBetween(1000, 4000);
    EXPECT_EQ(w.rmin, 1000);
    EXPECT_EQ(w.rmax, 4000);
    // The square root of 1000 * 4000 is 2000, a factor of two from either end. The arithmetic
    // middle would be 2500.
    EXPECT_EQ(w.reference, std::sqrt(1000.0 * 4000.0));
}

} // namespace
} // namespace dravelin::finder
