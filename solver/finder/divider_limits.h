// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/divider_figures.h"
#include "solver/finder/finder_request.h"

#include <optional>
#include <vector>

namespace dravelin::finder {

// The value of one limit; none when it is not given.
const std::optional<double>& LimitValue(const DividerLimits& limits, Limit limit);

// The limits a request gives, in Limit order.
std::vector<Limit> GivenLimits(const DividerLimits& limits);

// kBadLimit for a limit that is not positive and finite, kCurrentConflict (or kPartConflict)
// for a minimum current above the maximum; kNone otherwise.
RequestFault CheckLimits(const DividerLimits& limits);

// Whether a divider with these figures meets one limit (a limit not given is
// met): the magnitude of the current (a negative U1 drives a negative one),
// the larger of the two largest part powers, the output resistance, the
// smallest and the largest part, each compared with its limit, both ends included and a
// figure that equals the limit in decimal counted as within it (AtLeast,
// AtMost).
bool Meets(Limit limit, const DividerLimits& limits, const DividerFigures& figures);

// Whether it meets every limit given.
bool MeetsAll(const DividerLimits& limits, const DividerFigures& figures);

} // namespace dravelin::finder
