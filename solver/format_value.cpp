// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/format_value.h"

#include "core/compat/double_chars.h"
#include "core/round_significant.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace dravelin {

namespace {

struct Prefix {
    double divisor;
    const char* letter;
};

// Groups -5 to 6, indexed by group + 5. The divisors are written as literals
// so that each is the double nearest to its power of ten.
constexpr int kLowestGroup = -5;
constexpr int kHighestGroup = 6;
constexpr std::array<Prefix, 12> kPrefixes = {{
    {1e-15, "f"},
    {1e-12, "p"},
    {1e-9, "n"},
    {1e-6, "\xB5"}, // micro sign in Windows-1252
    {1e-3, "m"},
    {1.0, ""},
    {1e3, "k"},
    {1e6, "M"},
    {1e9, "G"},
    {1e12, "T"},
    {1e15, "P"},
    {1e18, "E"},
}};

// Adds one unit in the last digit of a decimal text of digits and at most one
// point, carrying leftwards ("9.9" gives "10.0").
void IncrementLastDigit(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.') {
            continue;
        }
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The power of 1000 that FormatValue divides a finite non-zero value by,
// before it is limited to the prefixes there are.
int GroupOf(double value) {
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return exponent / 3; // truncates toward zero: -2 to 2 all form group 0
}

} // namespace

std::string FormatOneDecimal(double value) {
    // A double's exact decimal value has a 5 in the second decimal and nothing
    // after it exactly when four times the value is an odd integer. to_chars
    // rounds such ties to even; these ties must go away from zero instead.
    const double quadruple = value * 4.0;
    const bool tie = std::isfinite(quadruple) && std::trunc(quadruple) == quadruple &&
                     std::fmod(quadruple, 2.0) != 0.0;

    // Large enough for the fixed form of any double (309 integer digits).
    std::array<char, 400> buffer{};
    const double magnitude = std::fabs(value);
    const auto result = compat::ToChars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                        std::chars_format::fixed, tie ? 2 : 1);
    std::string digits(buffer.data(), result.ptr);
    if (tie) {
        digits.pop_back(); // the exact trailing 5
        IncrementLastDigit(digits);
    }
    if (std::signbit(value)) {
        digits.insert(digits.begin(), '-');
    }
    return digits;
}

std::string FormatValue(double value) {
    if (!(value < 0.0 || value > 0.0)) {
        return "0";
    }
    if (std::isinf(value)) {
        return value < 0.0 ? "-inf " : "inf ";
    }
    int group = GroupOf(value);
    if (group < kLowestGroup) {
        group = kLowestGroup;
    } else if (group > kHighestGroup) {
        group = kHighestGroup;
    }
    const Prefix& prefix = kPrefixes[static_cast<std::size_t>(group - kLowestGroup)];
    const double mantissa = RoundSignificant(value / prefix.divisor, 3);
    return FormatOneDecimal(mantissa) + " " + prefix.letter;
}

std::string FormatReportValue(double value) {
    if (std::isnan(value)) {
        return "nicht definiert ";
    }
    if (std::isinf(value)) {
        return value < 0.0 ? "-unendlich " : "unendlich ";
    }
    if (value == 0.0) {
        return FormatValue(value);
    }
    const int group = GroupOf(value);
    if (group >= kLowestGroup && group <= kHighestGroup) {
        return FormatValue(value);
    }
    // Locale-independent, shortest form of three significant digits.
    std::array<char, 32> buffer{};
    const auto result = compat::ToChars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::general, 3);
    return std::string(buffer.data(), result.ptr) + " ";
}

std::string FormatReportDeviation(double deviation) {
    if (!std::isfinite(deviation)) {
        return "nicht definiert";
    }
    if (std::fabs(deviation) < kOnePartPerMillion) {
        return "< 1ppm";
    }
    return FormatReportValue(RoundSignificant(deviation * 100.0, 3)) + "%";
}

std::string FormatDeviation(double deviation) {
    if (std::fabs(deviation) < kOnePartPerMillion) {
        return "< 1ppm";
    }
    return FormatValue(RoundSignificant(deviation * 100.0, 3)) + "%";
}

} // namespace dravelin
