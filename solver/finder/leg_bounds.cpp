// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/leg_bounds.h"

#include "core/positive_finite.h"
#include "solver/finder/decimal_bounds.h"

namespace dravelin::finder {

ValueRange RangeOf(const LegBounds& leg) {
    if (leg.fixed) {
        return {*leg.fixed, *leg.fixed};
    }
    ValueRange range;
    if (leg.min) {
        range.low = LowestWithin(*leg.min);
    }
    if (leg.max) {
        range.high = HighestWithin(*leg.max);
    }
    return range;
}

bool BoundedOnBothEnds(const LegBounds& leg) {
    return leg.fixed || (leg.min && leg.max);
}

RequestFault CheckLeg(const LegBounds& leg, RequestFault conflict) {
    for (const std::optional<double>& value : {leg.fixed, leg.min, leg.max}) {
        if (value && !IsPositiveFinite(*value)) {
            return RequestFault::kBadLegValue;
        }
    }
    if ((leg.fixed && (leg.min || leg.max)) || (leg.min && leg.max && *leg.min > *leg.max)) {
        return conflict;
    }
    return RequestFault::kNone;
}

} // namespace dravelin::finder
