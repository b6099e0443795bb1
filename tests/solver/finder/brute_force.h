// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"

#include <vector>

namespace dravelin::finder::testing {

// The finder's answer by plain enumeration: every part (the series over the
// candidate decades of the window, or of the window derived without one, or
// the own values; without the excluded ones), every leg of the definition
// (no early loop ends; a fixed resistor is its one part), every pair of
// legs checked against the window, the legs' bounds, the largest deviation
// (of U2, or of Vout for a regulator; without a window the implied one
// unless both legs are bounded) and each limit (the one on a part's value
// on every part, a fixed one too), each section sorted by the ranking, then
// the rows of more parts that do not improve on fewer marked or left out.
// With output bounds, the output over every corner of the tolerances (each
// part and Vref at -t and +t) stays within them; ranked by the worst case,
// the first key is the larger miss of those corners' extremes, on a grid of
// 1 ppm of the wanted output. With one
// bound and no wanted output, the bound is the wanted output.
// Slow and obviously complete; the reference for the fast search.
std::vector<FinderSection> BruteForceSections(const FinderRequest& request);

// The same with the standard parts of the decades `decades` (both ends
// included) in place of the candidate decades.
std::vector<FinderSection> BruteForceSections(const FinderRequest& request, DecadeRange decades);

// Every pair leg of `parts` (ascending) up to `rmax`, formed with the pair
// formulas one by one and sorted by LegBefore: the reference for the pair
// table and its keys.
std::vector<LegCandidate> PairLegsByFormula(const std::vector<double>& parts, double rmax);

} // namespace dravelin::finder::testing
