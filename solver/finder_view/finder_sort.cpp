// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_sort.h"

#include "solver/finder_view/finder_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace dravelin::finder {

// Gives the table's columns short text keys and sorts the rows of a result by a chosen column.
// This switch is the one place that pairs columns with keys; the lookups from key to column
// compare against it, so both directions agree. SortedResult asks SortValue for a number per row
// and orders each section by it in a copy of the result. NextSortOrder picks the order that
// follows a click, and the direction names turn into text and back.
std::string_view SortKey(ColumnId id) {
    // No default: a new column does not compile until it has its key.
    switch (id) {
    case ColumnId::kR1:
        return "r1";
    case ColumnId::kR2:
        return "r2";
    case ColumnId::kTotal:
        return "total";
    case ColumnId::kVoltage:
        return "voltage";
    case ColumnId::kDeviation:
        return "deviation";
    case ColumnId::kU1ForU2:
        return "u1";
    case ColumnId::kCurrent:
        return "current";
    case ColumnId::kPowerR1:
        return "power-r1";
    case ColumnId::kPowerR2:
        return "power-r2";
    case ColumnId::kOutputResistance:
        return "rout";
    case ColumnId::kRangeLow:
        return "low";
    case ColumnId::kRangeHigh:
        return "high";
    case ColumnId::kRangeDeviationLow:
        return "low-deviation";
    case ColumnId::kRangeDeviationHigh:
        return "high-deviation";
    case ColumnId::kSpreadLow:
        return "spread-low";
    case ColumnId::kSpreadHigh:
        return "spread-high";
    case ColumnId::kYield:
        return "yield";
    case ColumnId::kNote:
        return "note";
    }
    return {};
}

// Finds only columns that the table of this request has; the key of any other column gives
// nullopt, just like an unknown key.
std::optional<ColumnId> SortColumnOf(const FinderRequest& request, std::string_view key) {
    for (const TableColumn& column : TableColumns(request)) {
        if (SortKey(column.id) == key) {
            return column.id;
        }
    }
    return std::nullopt;
}

std::vector<std::string> SortKeys(const FinderRequest& request) {
    std::vector<std::string> keys;
    for (const TableColumn& column : TableColumns(request)) {
        // SortKey returns a string_view, which converts to std::string only explicitly;
        // emplace_back does that, push_back would not compile.
        keys.emplace_back(SortKey(column.id));
    }
    return keys;
}

namespace {

// Serves only to list columns, not to search. A column that appears under a further condition
// needs that condition set here, or its key is missing from SortKeysOfEveryColumn and
// SortColumnNamed.
FinderRequest EveryColumn() {
    FinderRequest every;
    every.tolerance = 0.01;
    every.maxDeviation = 0.01; // the yield's band
    every.showAll = true;
    return every;
}

} // namespace

std::vector<std::string> SortKeysOfEveryColumn() {
    return SortKeys(EveryColumn());
}

// A column found here need not be in the table of a given request; SortColumnOf answers that.
std::optional<ColumnId> SortColumnNamed(std::string_view key) {
    return SortColumnOf(EveryColumn(), key);
}

namespace {

std::optional<double> RangeEnd(const FoundDivider& d, bool high) {
    // The row itself decides which range counts: one with a vout uses voutRange, any other
    // u2Range.
    const std::optional<VoltageRange>& range = d.vout ? d.voutRange : d.u2Range;
    if (!range) {
        return std::nullopt;
    }
    return high ? range->high : range->low;
}

// The deviation of a range's end from the wanted voltage, as the table's
// cell shows it.
std::optional<double> RangeDeviation(const FinderRequest& request, const FoundDivider& d,
                                     bool high) {
    const std::optional<double> end = RangeEnd(d, high);
    if (!end) {
        return std::nullopt;
    }
    // Here the request decides, in RangeEnd the row does. Both must agree, so pass a row only with
    // the request it was found for.
    const double wanted = request.regulator ? request.regulator->vout : request.u2;
    return DeviationFrom(*end, wanted);
}

} // namespace

// The number a row is sorted by, or nullopt when the row has none for this column. Deviations keep
// their sign, so ascending order puts -5 % before +0.1 %.
std::optional<double> SortValue(ColumnId column, const FinderRequest& request,
                                const FoundDivider& d) {
    // No default: a new column does not compile until it has its number.
    switch (column) {
    case ColumnId::kR1:
        return d.r1.value;
    case ColumnId::kR2:
        return d.r2.value;
    case ColumnId::kTotal:
        return d.total;
    case ColumnId::kVoltage:
        return d.vout ? *d.vout : d.u2AtU1;
    case ColumnId::kDeviation:
        return d.vout ? d.voutDeviation : d.u2Deviation;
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
        return RangeEnd(d, false);
    case ColumnId::kRangeHigh:
        return RangeEnd(d, true);
    case ColumnId::kRangeDeviationLow:
        return RangeDeviation(request, d, false);
    case ColumnId::kRangeDeviationHigh:
        return RangeDeviation(request, d, true);
    case ColumnId::kSpreadLow:
        return d.spread ? std::optional<double>(d.spread->threeSigma.low) : std::nullopt;
    case ColumnId::kSpreadHigh:
        return d.spread ? std::optional<double>(d.spread->threeSigma.high) : std::nullopt;
    case ColumnId::kYield:
        // The yield is optional within the spread, so a row can have a spread and still no number
        // here.
        return d.spread ? d.spread->yield : std::nullopt;
    case ColumnId::kNote:
        // Ascending order puts the rows that improve on fewer parts first and the marked ones
        // after them.
        return d.improvesOnFewerParts ? 0.0 : 1.0;
    }
    return std::nullopt;
}

FinderResult SortedResult(const FinderRequest& request, const FinderResult& result,
                          SortOrder order) {
    FinderResult sorted = result;
    const bool descending = order.direction == SortDirection::kDescending;
    for (FinderSection& section : sorted.sections) {
        std::vector<std::pair<std::optional<double>, FoundDivider>> rows;
        rows.reserve(section.dividers.size());
        for (FoundDivider& d : section.dividers) {
            // std::move is only a cast here; the divider is moved inside emplace_back, after
            // SortValue has read it.
            rows.emplace_back(SortValue(order.column, request, d), std::move(d));
        }
        // Stable: equal numbers keep the rank order in either direction.
        std::stable_sort(rows.begin(), rows.end(), [descending](const auto& a, const auto& b) {
            // Rows without a number go last in both directions: 3, none, 1 becomes 1, 3, none or
            // 3, 1, none. Two such rows count as equal, as a strict weak ordering requires.
            if (!a.first || !b.first) {
                return a.first.has_value() && !b.first.has_value();
            }
            // Descending swaps the operands instead of negating the result, which would call equal
            // numbers "less" and break the sort's precondition.
            return descending ? *b.first < *a.first : *a.first < *b.first;
        });
        section.dividers.clear();
        for (auto& row : rows) {
            section.dividers.push_back(std::move(row.second));
        }
    }
    return sorted;
}

// Clicks on one column alternate between ascending and descending; another column, or no order
// yet, starts ascending.
SortOrder NextSortOrder(const std::optional<SortOrder>& current, ColumnId clicked) {
    if (current && current->column == clicked && current->direction == SortDirection::kAscending) {
        return {clicked, SortDirection::kDescending};
    }
    return {clicked, SortDirection::kAscending};
}

std::string_view SortDirectionName(SortDirection direction) {
    return direction == SortDirection::kDescending ? "desc" : "asc";
}

// Must accept just what SortDirectionName returns. The match is exact, so "ASC" gives nullopt.
std::optional<SortDirection> SortDirectionNamed(std::string_view name) {
    if (name == "asc") {
        return SortDirection::kAscending;
    }
    if (name == "desc") {
        return SortDirection::kDescending;
    }
    return std::nullopt;
}

} // namespace dravelin::finder
