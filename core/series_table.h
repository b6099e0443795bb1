// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace dravelin {

// The N values of one standard series in the decade from 1 to 10, strictly
// ascending and starting with exactly 1.0, followed by the closing value 10.0
// that stands for 1.0 of the next decade: N + 1 entries in all.
using SeriesTable = std::vector<double>;

// True for the seven sizes 3, 6, 12, 24, 48, 96 and 192.
bool IsSeriesSize(int n);

// Significant digits of the values of a series: 2 up to E24, 3 above.
int SeriesDigits(int n);

// Builds the table of the series with n values per decade. n must be one of
// the seven sizes (IsSeriesSize); for any other n the table is empty.
SeriesTable BuildSeriesTable(int n);

} // namespace dravelin
