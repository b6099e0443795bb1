// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/nearest_standard_value.h"

#include "core/power_of_ten.h"

#include <cmath>
#include <cstddef>

namespace dravelin {

namespace {

// Power-of-ten exponent of x's decade; 0 where x has no finite decade
// (zero, negative, infinite, NaN), so the conversion to int stays defined.
int DecadeExponent(double x) {
    if (!(x > 0.0) || !std::isfinite(x)) {
        return 0;
    }
    return static_cast<int>(std::floor(std::log10(x)));
}

// The table entry nearest to y (a value of the decade from 1 to 10) that the
// halving search reaches.
double SearchDecade(const SeriesTable& table, double y) {
    const int count = static_cast<int>(table.size());
    auto entry = [&table](int i) { return table[static_cast<std::size_t>(i)]; };
    int index = count / 2;
    int step = count / 4;
    for (;;) {
        const int probed = index;
        const double diff = y - entry(probed);
        if (diff > 0.0) {
            index = probed + step;
        } else if (diff == 0.0) {
            return entry(probed);
        } else {
            // Also taken for a NaN difference, which then stops below.
            index = probed - step;
        }
        if (index < 0 || index > count - 1) {
            return entry(probed);
        }
        if (step == 1 && !(std::fabs(y - entry(index)) < std::fabs(diff))) {
            return entry(probed);
        }
        step = step < 4 ? 1 : step / 2;
    }
}

} // namespace

double NearestStandardValue(const SeriesTable& table, double x) {
    if (table.empty()) {
        return x;
    }
    const int exponent = DecadeExponent(x);
    const double scale = PowerOfTen(exponent);
    if (!std::isnormal(scale)) {
        // Below about 1e-307 the power of ten is subnormal or zero and has lost
        // its digits (5e-324 would give a scale of 0). Work on the value lifted
        // by 1e20 instead and scale the entry back down.
        constexpr int kLift = 20;
        constexpr double kLiftFactor = 1e20;
        const double liftedScale = PowerOfTen(exponent + kLift);
        const double entry = SearchDecade(table, (x * kLiftFactor) / liftedScale);
        return (liftedScale * entry) / kLiftFactor;
    }
    // One multiplication of the entry by the decade, not rounded further:
    // 8.200000000000001 * 100 gives 820.0000000000001.
    return scale * SearchDecade(table, x / scale);
}

} // namespace dravelin
