// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace dravelin {

// True for a number a resistance or a ratio can be: greater than zero and
// finite (not NaN, not infinite).
inline bool IsPositiveFinite(double x) {
    return x > 0.0 && std::isfinite(x);
}

} // namespace dravelin
