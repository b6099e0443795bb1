#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes core/power_of_ten.cpp: the table of 10^k that PowerOfTen reads.
# Each entry is the C library's pow(10, k) on the machine that runs this
# script (Python's math.pow calls it). The committed table was made on
# x86-64 with glibc 2.36, whose pow the program used before the table:
#   python3 scripts/power_of_ten_table.py > core/power_of_ten.cpp
import math

LOWEST = -323  # 10^-324 rounds to zero
HIGHEST = 308  # 10^309 overflows

print("""// SPDX-License-Identifier: GPL-3.0-or-later
// Written by scripts/power_of_ten_table.py from glibc 2.36's pow on x86-64;
// do not edit by hand.
#include "core/power_of_ten.h"

#include <array>
#include <limits>

namespace dravelin {

namespace {

static_assert(kLowestPowerOfTen == %d && kHighestPowerOfTen == %d);

// 10^k at index k - kLowestPowerOfTen.
constexpr std::array<double, %d> kPowersOfTen = {""" % (LOWEST, HIGHEST, HIGHEST - LOWEST + 1))
entries = [(math.pow(10.0, k).hex() + ",", k) for k in range(LOWEST, HIGHEST + 1)]
width = max(len(entry) for entry, _ in entries) + 1
for entry, k in entries:
    print("    %s// 1e%d" % (entry.ljust(width), k))
print("""};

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

} // namespace dravelin""")
