// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include "core/compat/stop_token.h"

#include <vector>

namespace dravelin::finder {

// The request's fault, if any.
RequestFault CheckRequest(const FinderRequest& request);

// Searches; checks the request once itself. Each section holds the `top`
// best dividers with that many parts under the ranking: the error of the
// measure (the ratio, or a regulator's Vout) on a grid of kRatioGrid times
// the wanted one (RatioBucket), then the distance of the total from the
// window's reference, then the smaller total, then the two legs in leg
// table order. Exact: each section is the same as sorting every divider of
// the section by that order, over the dividers with the total in the window
// (when one is given), both legs within their bounds (a fixed leg is its
// one part), the deviation within maxDeviation (without a window and with a
// leg not bounded on both ends: within kDerivedDeviation when none is
// given), every limit met by the row's own figures, and the output's range
// (at the tolerance; the nominal output without one) within outMin and
// outMax. Ranked by the worst case (RankBy::kWorst), the first key is
// instead the larger deviation of the range's ends from the wanted output
// (WorstDeviation), on a grid of kWorstGrid. With one bound and the wanted
// output left 0, the bound is the wanted output. Then the rows of 3
// and 4 parts that do not improve on fewer parts (row_pruning.h) are marked,
// or without showAll left out and counted; a section left empty so stays
// in the result. With limits and no divider left, nothingFits counts why
// (nothing_fits.h). With limits or output bounds (and ranked by the worst
// case with a load or a pin current) the search may give up as kTooMuchWork
// when they turn away millions of dividers. `stop` lets a caller on another
// thread abandon a search that a newer request supersedes: the search polls
// it and returns kCancelled soon after a stop is requested.
FinderResult FindDividers(const FinderRequest& request, compat::stop_token stop = {});

// The numbers of parts of the sections the search looks at for the request,
// ascending: 2 always; with pairs 3 unless both legs are fixed, and 4 unless
// either is. A front end that lists empty sections lists these.
std::vector<int> SearchedSectionParts(const FinderRequest& request);

// The figures of one divider from its two legs, for the request's voltages,
// load and tolerance. In regulator mode: vout, voutDeviation, voutRange
// (with a part or Vref tolerance), current, powers, outputResistance and
// total; ratio, ratioError, u2AtU1, u2Deviation, u1AtU2, u1Deviation and
// u2Range are left 0 or empty and are not to be shown.
FoundDivider DescribeDivider(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request);

} // namespace dravelin::finder
