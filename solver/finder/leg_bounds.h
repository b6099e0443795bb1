// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <algorithm>
#include <limits>

namespace dravelin::finder {

// The values a leg may take, both ends included; an open end is 0 or
// infinity.
struct ValueRange {
    double low = 0.0;
    double high = std::numeric_limits<double>::infinity();

    bool Contains(double value) const { return value >= low && value <= high; }
};

// Narrows `range` to its overlap with `with`.
inline void Intersect(ValueRange& range, ValueRange with) {
    range.low = std::max(range.low, with.low);
    range.high = std::min(range.high, with.high);
}

// [fixed, fixed] for a fixed leg, else [min, max] with open ends open, the
// ends widened so that a value equal to them in decimal lies within
// (LowestWithin, HighestWithin).
ValueRange RangeOf(const LegBounds& leg);

// Fixed, or given both a min and a max.
bool BoundedOnBothEnds(const LegBounds& leg);

// kBadLegValue when a value given is not positive and finite; `conflict`
// when a fixed value comes with a min or a max, or the min lies above the
// max; kNone otherwise.
RequestFault CheckLeg(const LegBounds& leg, RequestFault conflict);

} // namespace dravelin::finder
