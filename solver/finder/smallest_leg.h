// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/candidate_set.h"
#include "solver/finder/finder_request.h"
#include "solver/finder/search_plan.h"

namespace dravelin::finder {

// A lower bound on every leg value that is not fixed, over the dividers the
// plan visits (total within plan.rmin .. plan.rmax, legs within plan.r1 and
// plan.r2) whose deviation (of U2, or of a regulator's Vout, relative) is at
// most `d`; `d` may be infinite. 0 when no bound is known (a leg may come
// arbitrarily close to 0 within the deviation), infinity when both legs are
// fixed. It takes the full formula: a load, a pin current of either sign
// and any size.
double SmallestFreeLeg(const FinderRequest& request, const SearchPlan& plan, double d);

// The candidate decades of the request's standard parts: CandidateDecades of
// the plan's share and window; when a part they leave out could be
// `smallestPart` or more (the decade below holds the series' largest entry
// `largestEntry`), reaching down to two decades below smallestPart's
// decade (0 and infinity add nothing), at most kMaxDecades in all (`cut`
// says whether that cut them).
DecadeRange DecadesReaching(const SearchPlan& plan, double smallestPart, double largestEntry,
                            bool& cut);

} // namespace dravelin::finder
