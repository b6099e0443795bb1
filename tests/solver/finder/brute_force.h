// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"

#include <vector>

namespace dravelin::finder::testing {

// The finder's answer by plain enumeration: every part (the series over the
// candidate decades, or the own values; without the excluded ones), every
// leg of the definition (no early loop ends), every pair of legs checked
// against the window and the largest deviation, each section sorted by the
// ranking. Slow and obviously complete; the reference for the fast search.
std::vector<FinderSection> BruteForceSections(const FinderRequest& request);

// Every pair leg of `parts` (ascending) up to `rmax`, formed with the pair
// formulas one by one and sorted by LegBefore: the reference for the pair
// table and its keys.
std::vector<LegCandidate> PairLegsByFormula(const std::vector<double>& parts, double rmax);

} // namespace dravelin::finder::testing
