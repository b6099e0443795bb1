// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/find_arguments.h"

#include <CLI/CLI.hpp>

namespace dravelin::cli {

// `find --sort KEY [--descending]`: the rows of each section in the order of
// one column (solver/finder_view/finder_sort.h) instead of the ranking.
void AddSortOptions(CLI::App& command, FindArguments& arguments);

// Refuses a key that is no column of the request, naming the keys that
// are; throws a CLI11 error.
void CheckSortKey(const FindArguments& arguments);

// The result in the order asked for (as found without --sort).
void ApplySort(FindArguments& arguments);

} // namespace dravelin::cli
