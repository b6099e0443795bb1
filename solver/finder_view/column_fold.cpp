// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/column_fold.h"

#include <algorithm>
#include <cstddef>

namespace dravelin::finder {

std::optional<int> FoldRank(ColumnId id, const DividerLimits& limits) {
    // The figures one compares rows by (Rout, current, power, the total)
    // stay longest; the derived ones (U1 for U2, the deviations of the
    // range's ends, the statistical range) fold first.
    switch (id) {
    case ColumnId::kU1ForU2:
        return 0;
    case ColumnId::kRangeDeviationLow:
    case ColumnId::kRangeDeviationHigh:
        return 1;
    case ColumnId::kSpreadLow:
    case ColumnId::kSpreadHigh:
        return 2;
    case ColumnId::kPowerR1:
    case ColumnId::kPowerR2:
        return limits.maxPower ? std::nullopt : std::optional<int>(3);
    case ColumnId::kOutputResistance:
        return limits.maxOutputResistance ? std::nullopt : std::optional<int>(4);
    case ColumnId::kTotal:
        return 5;
    case ColumnId::kCurrent:
        return limits.minCurrent || limits.maxCurrent ? std::nullopt : std::optional<int>(6);
    case ColumnId::kRangeLow:
    case ColumnId::kRangeHigh:
        return 7;
    // The yield answers the question the tolerance asks: it goes last.
    case ColumnId::kYield:
        return 8;
    case ColumnId::kR1:
    case ColumnId::kR2:
    case ColumnId::kVoltage:
    case ColumnId::kDeviation:
    case ColumnId::kNote:
        break;
    }
    return std::nullopt;
}

namespace {

// The columns of fold `rank` that the user left to the front end.
std::vector<std::size_t> Foldable(const std::vector<FitColumn>& columns, int rank) {
    std::vector<std::size_t> fold;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].foldRank == rank && !columns[c].userHidden && !columns[c].userShown) {
            fold.push_back(c);
        }
    }
    return fold;
}

int WidthOf(const std::vector<FitColumn>& columns, const std::vector<std::size_t>& fold) {
    int sum = 0;
    for (const std::size_t c : fold) {
        sum += columns[c].width;
    }
    return sum;
}

int Ranks(const std::vector<FitColumn>& columns) {
    int ranks = 0;
    for (const FitColumn& column : columns) {
        ranks = std::max(ranks, column.foldRank.value_or(-1) + 1);
    }
    return ranks;
}

} // namespace

std::vector<bool> FitColumns(const std::vector<FitColumn>& columns, int room) {
    std::vector<bool> hidden(columns.size(), false);
    int used = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        hidden[c] = columns[c].userHidden;
        used += hidden[c] ? 0 : columns[c].width;
    }
    const int ranks = Ranks(columns);
    std::vector<bool> folded(static_cast<std::size_t>(ranks), false);
    for (int rank = 0; rank < ranks && used > room; ++rank) {
        const std::vector<std::size_t> fold = Foldable(columns, rank);
        folded[static_cast<std::size_t>(rank)] = !fold.empty();
        used -= WidthOf(columns, fold);
    }
    bool bringBack = true;
    for (int rank = ranks; rank-- > 0;) {
        const std::vector<std::size_t> fold = Foldable(columns, rank);
        const auto f = static_cast<std::size_t>(rank);
        if (folded[f] && bringBack) {
            bringBack = used + WidthOf(columns, fold) <= room;
            folded[f] = !bringBack;
            used += bringBack ? WidthOf(columns, fold) : 0;
        }
        for (const std::size_t c : fold) {
            hidden[c] = folded[f];
        }
    }
    return hidden;
}

} // namespace dravelin::finder
