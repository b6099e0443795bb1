// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/finder_view/finder_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::finder {

// The rows of a result in the order of one of its columns, the same in the
// command line (find --sort), the window and the page. Each section keeps
// its place; its rows are ordered by the number behind the column's cell
// (a leg by its value, a deviation by its signed fraction, the note's
// column by whether the row is marked), and rows with the same number keep
// the finder's rank order, in both directions. The row numbers ("Nr.")
// then count the rows as they stand.

enum class SortDirection { kAscending, kDescending };

struct SortOrder {
    ColumnId column = ColumnId::kTotal;
    SortDirection direction = SortDirection::kAscending;
};

// The column's name for the command line and the page: "r1", "total",
// "rout", ... one word per column, the same in every language and mode.
std::string_view SortKey(ColumnId id);

// The column named `key` (SortKey) among the columns of `request`; none
// for another word or a column this request does not have.
std::optional<ColumnId> SortColumnOf(const FinderRequest& request, std::string_view key);

// The keys of the columns of `request`, in the table's order.
std::vector<std::string> SortKeys(const FinderRequest& request);

// The keys of the columns a divider with a tolerance and every row shown
// has: those of every request, for a help text.
std::vector<std::string> SortKeysOfEveryColumn();

// The column named `key` in any request; none for another word.
std::optional<ColumnId> SortColumnNamed(std::string_view key);

// The number behind a divider's cell in `column`; none where the cell is
// empty (a range the divider does not have).
std::optional<double> SortValue(ColumnId column, const FinderRequest& request,
                                const FoundDivider& divider);

// `result` with the rows of each section in `order`. Rows without a number
// in the column come last, in rank order.
FinderResult SortedResult(const FinderRequest& request, const FinderResult& result,
                          SortOrder order);

// The order after a click on the heading of `clicked`: ascending on a new
// column, the other direction on the column already sorted by.
SortOrder NextSortOrder(const std::optional<SortOrder>& current, ColumnId clicked);

// The command line's and the page's word for a direction: "asc", "desc".
std::string_view SortDirectionName(SortDirection direction);
std::optional<SortDirection> SortDirectionNamed(std::string_view name);

} // namespace dravelin::finder
