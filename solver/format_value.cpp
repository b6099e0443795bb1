// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/format_value.h"

#include "core/round_significant.h"
#include "solver/number_chars.h"
#include "solver/report_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

namespace dravelin {

namespace {

// The report uses every prefix there is, f to E. Its divisors are written as
// literals so that each is the double nearest to its power of ten (the
// scaling of the other texts, ScaleToPrefix, computes the power instead).
constexpr int kLowestGroup = kSmallestPrefixGroup;
constexpr int kHighestGroup = kLargestPrefixGroup;
constexpr std::array<double, 12> kDivisors = {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1.0,
                                              1e3,   1e6,   1e9,  1e12, 1e15, 1e18};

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

// The number FormatValue prints before the prefix of `group`.
double MantissaIn(double value, int group) {
    return value / kDivisors[static_cast<std::size_t>(group - kLowestGroup)];
}

// The digits of a mantissa from 0.01 to below 1 that FormatValue shortens to
// one decimal, when its third significant digit is not 0: "0.115", "0.0115".
std::optional<std::string> ThreeDigitsBelowOne(double mantissa) {
    const int exponent = DecimalExponent(mantissa, 3);
    if (exponent >= 0) {
        return std::nullopt; // rounds up to 1.00
    }
    // The third significant digit is the last of 2 - exponent decimals.
    std::string digits = DoubleToChars(mantissa, std::chars_format::fixed, 2 - exponent);
    if (digits.back() == '0') {
        return std::nullopt;
    }
    return digits;
}

} // namespace

std::string FormatOneDecimal(double value) {
    // A double's exact decimal value has a 5 in the second decimal and nothing
    // after it exactly when four times the value is an odd integer. to_chars
    // rounds such ties to even; these ties must go away from zero instead.
    const double quadruple = value * 4.0;
    const bool tie = std::isfinite(quadruple) && std::trunc(quadruple) == quadruple &&
                     std::fmod(quadruple, 2.0) != 0.0;

    std::string digits = DoubleToChars(std::fabs(value), std::chars_format::fixed, tie ? 2 : 1);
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
    const double mantissa = RoundSignificant(MantissaIn(value, group), 3);
    return FormatOneDecimal(mantissa) + " " + PrefixLetter(group);
}

std::string FormatReportValue(double value, texts::Language language) {
    if (!std::isfinite(value)) {
        return NonFiniteReportWord(value, language) + " ";
    }
    if (value == 0.0) {
        return FormatValue(value);
    }
    const int group = GroupOf(value);
    if (group >= kLowestGroup && group <= kHighestGroup) {
        return FormatValue(value);
    }
    // Locale-independent, shortest form of three significant digits.
    return DoubleToChars(value, std::chars_format::general, 3) + " ";
}

std::string FormatReportValue(double value) {
    return FormatReportValue(value, texts::Language::kGerman);
}

std::string FormatReportPart(double value, texts::Language language) {
    if (!std::isfinite(value) || value == 0.0) {
        return FormatReportValue(value, language);
    }
    const int group = GroupOf(value);
    if (group < kLowestGroup || group > kHighestGroup) {
        return FormatReportValue(value, language); // the exponent form keeps three digits
    }
    const double mantissa = MantissaIn(value, group);
    const double rounded = RoundSignificant(mantissa, 3);
    const double magnitude = std::fabs(rounded);
    if (magnitude >= 1.0 && magnitude < 10.0) {
        // Three significant digits from 1 to 10 are two decimals.
        const std::string twoDecimals = DoubleToChars(rounded, std::chars_format::fixed, 2);
        if (twoDecimals.back() != '0') {
            return twoDecimals + " " + PrefixLetter(group);
        }
    } else if (std::fabs(mantissa) < 1.0) {
        // RoundSignificant keeps only two digits here; ask for three.
        if (const auto digits = ThreeDigitsBelowOne(mantissa)) {
            return *digits + " " + PrefixLetter(group);
        }
    }
    return FormatValue(value);
}

std::string FormatReportPart(double value) {
    return FormatReportPart(value, texts::Language::kGerman);
}

std::string FormatReportDeviation(double deviation, texts::Language language) {
    if (!std::isfinite(deviation)) {
        return ReportText(language, texts::TextId::kReportUndefined);
    }
    if (std::fabs(deviation) < kOnePartPerMillion) {
        return "< 1ppm";
    }
    return FormatReportValue(RoundSignificant(deviation * 100.0, 3), language) + "%";
}

std::string FormatReportDeviation(double deviation) {
    return FormatReportDeviation(deviation, texts::Language::kGerman);
}

} // namespace dravelin
