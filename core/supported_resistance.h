// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dravelin {

// The resistances for which the nearest standard value and the approximation
// by one or two values are computed from normal doubles only. The pair search
// takes reciprocals of values up to two decades above the target and of the
// target itself, and multiplies the target by tolerances down to 0.625 %; from
// about 4.5e307 down the reciprocals, and from about 3.6e-306 up the products,
// keep all their digits. The round bounds leave a margin on either side.
inline constexpr double kLowestSupportedResistance = 1e-300;
inline constexpr double kHighestSupportedResistance = 1e300;

// True for a resistance within the bounds above (NaN is not).
inline bool IsSupportedResistance(double ohm) {
    return ohm >= kLowestSupportedResistance && ohm <= kHighestSupportedResistance;
}

} // namespace dravelin
