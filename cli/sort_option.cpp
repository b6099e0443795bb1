// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sort_option.h"

#include "solver/echo_text.h"
#include "solver/finder_view/finder_sort.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::cli {

namespace {

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

} // namespace

void AddSortOptions(CLI::App& command, FindArguments& arguments) {
    CLI::Option* sort =
        command
            .add_option("--sort", arguments.sort,
                        "List the rows of each section (its best --top) by this column, smallest "
                        "first, instead of by rank; rows with equal values keep their rank "
                        "order, and the numbers count the rows as listed. A column of the "
                        "table: " +
                            Joined(finder::SortKeysOfEveryColumn()) +
                            " (u1 only for a divider, low to spread-high only with a "
                            "tolerance, yield only with it and --max-error or an output bound, "
                            "note only with --all)")
            ->type_name("COLUMN");
    command.add_flag("--descending", arguments.descending, "With --sort: largest first")
        ->needs(sort);
}

void CheckSortKey(const FindArguments& arguments) {
    if (arguments.sort.empty() && !arguments.descending) {
        return;
    }
    if (finder::SortColumnOf(arguments.request, arguments.sort)) {
        return;
    }
    const std::vector<std::string> all = finder::SortKeysOfEveryColumn();
    const bool known = std::find(all.begin(), all.end(), arguments.sort) != all.end();
    throw CLI::ValidationError(
        "--sort", "'" + EchoText(arguments.sort) + "' is " +
                      (known ? "not a column of this request" : "no column") +
                      " (expected one of " + Joined(finder::SortKeys(arguments.request)) + ")");
}

void ApplySort(FindArguments& arguments) {
    const std::optional<finder::ColumnId> column =
        finder::SortColumnOf(arguments.request, arguments.sort);
    if (!column || arguments.result.status != finder::FinderStatus::kFound) {
        return;
    }
    arguments.result =
        finder::SortedResult(arguments.request, arguments.result,
                             {*column, arguments.descending ? finder::SortDirection::kDescending
                                                            : finder::SortDirection::kAscending});
}

} // namespace dravelin::cli
