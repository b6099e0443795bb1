// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/series_table.h"

#include "core/power_of_ten.h"
#include "core/round_significant.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace dravelin {

bool IsSeriesSize(int n) {
    switch (n) {
    case 3:
    case 6:
    case 12:
    case 24:
    case 48:
    case 96:
    case 192:
        return true;
    default:
        return false;
    }
}

int SeriesDigits(int n) {
    return n > 24 ? 3 : 2;
}

namespace {

struct Correction {
    std::size_t index;
    double value;
};

// The published E3 to E24 values that the rounding rule does not reproduce.
// They are the doubles nearest to their decimal values, unlike the computed
// entries, which are integer multiples of a power of ten.
constexpr Correction kE3Corrections[] = {{2, 4.7}};
constexpr Correction kE6Corrections[] = {{3, 3.3}, {4, 4.7}};
constexpr Correction kE12Corrections[] = {{5, 2.7}, {6, 3.3}, {7, 3.9}, {8, 4.7}};
constexpr Correction kE24Corrections[] = {{10, 2.7}, {11, 3.0}, {12, 3.3}, {13, 3.6},
                                          {14, 3.9}, {15, 4.3}, {16, 4.7}};

std::span<const Correction> CorrectionsFor(int n) {
    switch (n) {
    case 3:
        return kE3Corrections;
    case 6:
        return kE6Corrections;
    case 12:
        return kE12Corrections;
    case 24:
        return kE24Corrections;
    default:
        return {};
    }
}

} // namespace

SeriesTable BuildSeriesTable(int n) {
    SeriesTable table;
    if (!IsSeriesSize(n)) {
        return table;
    }
    const int digits = SeriesDigits(n);
    const double exponent = 1.0 / n;
    table.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const double x = std::pow(PowerOfTen(i), exponent);
        table.push_back(RoundSignificant(x, digits));
    }
    table.push_back(table[0] * 10.0);
    for (const auto& [index, value] : CorrectionsFor(n)) {
        table[index] = value;
    }
    return table;
}

} // namespace dravelin
