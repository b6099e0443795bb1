// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/power_of_ten.h"

#include <array>
#include <cstddef>
#include <limits>

namespace dravelin {

namespace {

// 10^k at index k - kLowestPowerOfTen; the entries are generated (see the
// top of the included file).
constexpr std::array<double, kHighestPowerOfTen - kLowestPowerOfTen + 1> kPowersOfTen = {
#include "core/power_of_ten_table.inc"
};

// A table with entries missing would be filled up with zeros.
static_assert(kPowersOfTen.front() > 0.0 && kPowersOfTen.back() > 1e307);

} // namespace

double PowerOfTen(int k) {
    if (k < kLowestPowerOfTen) {
        return 0.0;
    }
    if (k > kHighestPowerOfTen) {
        return std::numeric_limits<double>::infinity();
    }
    return kPowersOfTen[static_cast<std::size_t>(k - kLowestPowerOfTen)];
}

} // namespace dravelin
