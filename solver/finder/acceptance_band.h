// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <optional>

namespace dravelin::finder {

// The outputs (U2 at U1, or a regulator's Vout) a built divider may give
// and still count as good, both ends included: the wanted output +- the
// request's largest deviation, wanted * (1 - maxDeviation) to wanted *
// (1 + maxDeviation), ordered low to high, narrowed to the bounds on the
// output (outMin, outMax) when they are given; a bound on one side alone is
// closed on the other by what the output can reach (0 and U1 for a divider,
// 0 and infinity for a regulator). None when the request bounds the output
// nowhere. Every bound on the output the request may hold is turned into
// this one band here, so the yield has one rule.
std::optional<VoltageRange> AcceptanceBand(const FinderRequest& request);

} // namespace dravelin::finder
