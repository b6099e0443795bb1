// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/column_fold.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// A column as the tests write it: its fold rank (-1: always stays), width,
// and the user's choice ('h' hidden, 's' shown, '-' none).
struct Column {
    int rank;
    int width;
    char user;
};

struct FoldCase {
    const char* name;
    std::vector<Column> columns;
    int room;
    std::string hidden; // one 'x' per hidden column, '.' per shown one
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class FitColumnsTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FitColumnsTest, HidesTheLeastNeededUntilTheRestFits) {
    std::vector<FitColumn> columns;
    for (const Column& c : GetParam().columns) {
        columns.push_back({c.rank < 0 ? std::nullopt : std::optional<int>(c.rank), c.width,
                           c.user == 'h', c.user == 's'});
    }
    std::string hidden;
    for (const bool h : FitColumns(columns, GetParam().room)) {
        hidden += h ? 'x' : '.';
    }
    EXPECT_EQ(hidden, GetParam().hidden);
}

// Worked by hand: the widths of the columns not hidden add up, and folds go
// from rank 0 up while they are wider than the room.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitColumnsTest,
    ::testing::Values(
        FoldCase{"all fit", {{-1, 50, '-'}, {0, 30, '-'}, {1, 30, '-'}}, 110, "..."},
        FoldCase{"least needed first", {{-1, 50, '-'}, {0, 30, '-'}, {1, 30, '-'}}, 80, ".x."},
        FoldCase{"a pair folds together",
                 {{-1, 50, '-'}, {0, 30, '-'}, {1, 20, '-'}, {1, 20, '-'}},
                 50,
                 ".xxx"},
        FoldCase{"folding goes on until the rest fits",
                 {{-1, 50, '-'}, {0, 10, '-'}, {1, 60, '-'}},
                 65,
                 ".xx"},
        FoldCase{"never below the columns that stay", {{-1, 100, '-'}, {0, 30, '-'}}, 40, ".x"},
        FoldCase{"the user's hidden column stays hidden and makes room",
                 {{-1, 50, '-'}, {0, 30, '-'}, {1, 30, 'h'}},
                 80,
                 "..x"},
        FoldCase{"the user's shown column never folds",
                 {{-1, 50, '-'}, {0, 30, 's'}, {1, 30, '-'}},
                 80,
                 "..x"},
        FoldCase{"a rank without a column is skipped",
                 {{-1, 50, '-'}, {2, 30, '-'}, {4, 30, '-'}},
                 80,
                 ".x."}));

TEST(FoldRank, KeepsTheLegsAndTheVoltageAndPairsTheEnds) {
    EXPECT_FALSE(FoldRank(ColumnId::kR1).has_value());
    EXPECT_FALSE(FoldRank(ColumnId::kVoltage).has_value());
    EXPECT_FALSE(FoldRank(ColumnId::kDeviation).has_value());
    EXPECT_EQ(FoldRank(ColumnId::kPowerR1), FoldRank(ColumnId::kPowerR2));
    EXPECT_EQ(FoldRank(ColumnId::kRangeLow), FoldRank(ColumnId::kRangeHigh));
    EXPECT_LT(FoldRank(ColumnId::kU1ForU2), FoldRank(ColumnId::kCurrent));
    EXPECT_EQ(FoldRank(ColumnId::kSpreadLow), FoldRank(ColumnId::kSpreadHigh));
    // The yield is the last figure to fold: it answers what the tolerance asks.
    for (int id = 0; id <= static_cast<int>(ColumnId::kNote); ++id) {
        const std::optional<int> rank = FoldRank(static_cast<ColumnId>(id));
        if (rank && static_cast<ColumnId>(id) != ColumnId::kYield) {
            EXPECT_LT(*rank, FoldRank(ColumnId::kYield));
        }
    }
}

// A figure the request limits is one the user compares: it stays; the
// others keep their place in the folding.
struct LimitCase {
    const char* name;
    DividerLimits limits;
    std::vector<ColumnId> staying; // of the figures below
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

// `limits` with one more limit set.
DividerLimits Limits(std::optional<double> DividerLimits::*limit, double value,
                     DividerLimits limits = {}) {
    limits.*limit = value;
    return limits;
}

class FoldRankWithLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FoldRankWithLimits, KeepsTheLimitedFigures) {
    for (const ColumnId id : {ColumnId::kCurrent, ColumnId::kPowerR1, ColumnId::kPowerR2,
                              ColumnId::kOutputResistance, ColumnId::kTotal, ColumnId::kU1ForU2}) {
        const std::vector<ColumnId>& staying = GetParam().staying;
        const bool stays = std::find(staying.begin(), staying.end(), id) != staying.end();
        EXPECT_EQ(FoldRank(id, GetParam().limits).has_value(), !stays) << static_cast<int>(id);
        if (!stays) {
            EXPECT_EQ(FoldRank(id, GetParam().limits), FoldRank(id));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FoldRankWithLimits,
    ::testing::Values(
        LimitCase{"none", {}, {}},
        LimitCase{"max current", Limits(&DividerLimits::maxCurrent, 1e-3), {ColumnId::kCurrent}},
        LimitCase{"min current", Limits(&DividerLimits::minCurrent, 1e-3), {ColumnId::kCurrent}},
        LimitCase{"max power", Limits(&DividerLimits::maxPower, 0.1),
                  {ColumnId::kPowerR1, ColumnId::kPowerR2}},
        LimitCase{"max rout", Limits(&DividerLimits::maxOutputResistance, 1e3),
                  {ColumnId::kOutputResistance}},
        LimitCase{"largest part bounds no figure", Limits(&DividerLimits::maxPart, 1e6), {}},
        LimitCase{"all three",
                  Limits(&DividerLimits::maxOutputResistance, 1e3,
                         Limits(&DividerLimits::maxPower, 0.1,
                                Limits(&DividerLimits::maxCurrent, 1e-3))),
                  {ColumnId::kCurrent, ColumnId::kPowerR1, ColumnId::kPowerR2,
                   ColumnId::kOutputResistance}}));

} // namespace
} // namespace dravelin::finder
