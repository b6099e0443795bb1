// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_table.h"

#include <optional>
#include <vector>

namespace dravelin::finder {

// Which columns of the result table fold away when the table is narrower
// than its cells. The front end measures, this decides, the front end hides.

// A column's place in the folding, least needed first (0), the two ends of a
// pair sharing theirs; none for a column that always stays: the legs, the
// voltage and its deviation (and the front end's own number column), and a
// figure the request sets a limit on (the current, the parts' power, Rout),
// which the user wants to compare.
std::optional<int> FoldRank(ColumnId id, const DividerLimits& limits = {});

// One column as the front end measured it.
struct FitColumn {
    std::optional<int> foldRank; // FoldRank, none for a column that always stays
    int width = 0;               // of its widest cell or heading
    bool userHidden = false;     // hidden by the user: never shown
    bool userShown = false;      // shown by the user: never folded
};

// Which columns to hide, one flag per column: the user's hidden ones, and
// while the shown ones are wider than `room` the folds from the least
// needed up; then, most needed first, each fold comes back as long as it
// fits into the room the folds after it made.
std::vector<bool> FitColumns(const std::vector<FitColumn>& columns, int room);

} // namespace dravelin::finder
