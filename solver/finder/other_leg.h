// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/finder/leg_bounds.h"

namespace dravelin::finder {

// A relative 1e-9 either way: far beyond the few units in the last place by
// which a computed bound can miss the exact one. Bounds derived for the
// search are widened by it, so that they never cut off a divider.
inline constexpr double kHair = 1e-9;
inline double LowerByHair(double x) {
    return x * (1.0 - kHair);
}
inline double HigherByHair(double x) {
    return x * (1.0 + kHair);
}

// Divider mode: the values of the other leg (R2 when `otherIsR2`) that give
// a ratio within q (1 - d) .. q (1 + d) with the bounded leg in `bounded`.
// Either end of `bounded` may be open (0, infinity).
ValueRange OtherLegOfRatio(const FinderRequest& request, bool otherIsR2, ValueRange bounded,
                           double d);

// Regulator mode: the other leg's values for Vout within the deviation d.
ValueRange OtherLegOfVout(const RegulatorTarget& t, bool otherIsR2, ValueRange bounded, double d);

} // namespace dravelin::finder
