// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/power_of_ten.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace dravelin {
namespace {

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// The two powers where glibc's pow, and so the table, lies one unit in the
// last place above the correctly rounded 10^k.
bool IsKnownOneUlpAbove(int k) {
    return k == 23 || k == 210;
}

// The correctly rounded 10^k, read from the decimal text by strtod.
TEST(PowerOfTen, IsTheCorrectlyRoundedPowerExceptWherePowIsNot) {
    for (int k = kLowestPowerOfTen; k <= kHighestPowerOfTen; ++k) {
        const std::string text = "1e" + std::to_string(k);
        const double rounded = std::strtod(text.c_str(), nullptr);
        const double fromTable = PowerOfTen(k);
        if (IsKnownOneUlpAbove(k)) {
            EXPECT_EQ(Bits(fromTable), Bits(rounded) + 1) << text;
        } else {
            EXPECT_EQ(Bits(fromTable), Bits(rounded)) << text;
        }
    }
}

TEST(PowerOfTen, OutsideTheTableIsZeroOrInfinity) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_GT(PowerOfTen(kLowestPowerOfTen), 0.0);
    EXPECT_LT(PowerOfTen(kHighestPowerOfTen), kInfinity);
    for (const int k : {kLowestPowerOfTen - 1, -400, -100000, INT_MIN}) {
        EXPECT_EQ(Bits(PowerOfTen(k)), Bits(0.0)) << k;
    }
    for (const int k : {kHighestPowerOfTen + 1, 400, 100000, INT_MAX}) {
        EXPECT_EQ(PowerOfTen(k), kInfinity) << k;
    }
}

#if defined(__GLIBC__) && defined(__x86_64__)
// The table holds glibc's pow on x86-64, which the program used before it;
// built there, std::pow must still give every entry bit for bit.
TEST(PowerOfTen, MatchesThePowOfThisBuild) {
    for (int k = kLowestPowerOfTen - 30; k <= kHighestPowerOfTen + 30; ++k) {
        EXPECT_EQ(Bits(PowerOfTen(k)), Bits(std::pow(10.0, k))) << "10^" << k;
    }
}
#endif

} // namespace
} // namespace dravelin
