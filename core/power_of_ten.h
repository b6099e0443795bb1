// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dravelin {

// The powers of ten that have a finite, non-zero double.
inline constexpr int kLowestPowerOfTen = -323;
inline constexpr int kHighestPowerOfTen = 308;

// 10^k as the one double the program scales by, for every int k: from a
// table, so that standard values, tables and reports are the same on every
// CPU and C library (pow(10, k) itself differs in the last bit between
// them). The table holds the correctly rounded 10^k, computed from exact
// arithmetic, except for k = 23 and k = 210: there it keeps the value of
// glibc's pow on x86-64, which the program used before, one unit in the last
// place above. Below kLowestPowerOfTen the result is 0.0, above
// kHighestPowerOfTen +infinity, as from pow.
double PowerOfTen(int k);

} // namespace dravelin
