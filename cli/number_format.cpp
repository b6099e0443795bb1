// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_format.h"

#include "solver/format_value.h"
#include "solver/number_chars.h"

#include <charconv>
#include <cmath>

namespace dravelin::cli {

namespace {

constexpr int kReadableDigits = 6;
constexpr int kPercentDigits = 3;

// The prefixes of the command line: from p (10^-12) up to G (10^9), micro as
// "u" so that the text stays ASCII.
constexpr int kLowestGroup = -4;
constexpr int kHighestGroup = 3;

// The word for a value that is not finite.
std::string NonFiniteWord(double value) {
    if (std::isnan(value)) {
        return "undefined";
    }
    return value > 0.0 ? "infinite" : "-infinite";
}

// The number and its prefix letter (empty without one), as FormatReadable
// joins them.
struct ScaledText {
    std::string number;
    std::string prefix;
};

ScaledText Scale(double value) {
    if (value == 0.0) {
        return {DoubleToChars(value, std::chars_format::general, kReadableDigits), ""};
    }
    // The exponent after rounding to the digits shown, so that 999999.7 counts
    // as 1e6 and gets "M", not "1000k".
    const int group = PrefixGroup(DecimalExponent(value, kReadableDigits));
    if (group < kLowestGroup || group > kHighestGroup) {
        return {DoubleToChars(value, std::chars_format::general, kReadableDigits), ""};
    }
    return {DoubleToChars(ScaleToPrefix(value, group), std::chars_format::general, kReadableDigits),
            PrefixLetter(group, MicroSign::kAscii)};
}

} // namespace

std::string FormatExact(double value) {
    return ExactChars(value);
}

std::string FormatFixed(double value, int decimals) {
    return DoubleToChars(value, std::chars_format::fixed, decimals);
}

std::string FormatReadable(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteWord(value);
    }
    const ScaledText text = Scale(value);
    return text.number + text.prefix;
}

std::string FormatQuantity(double value, std::string_view unit) {
    if (!std::isfinite(value)) {
        return NonFiniteWord(value);
    }
    const ScaledText text = Scale(value);
    return text.number + " " + text.prefix + std::string(unit);
}

std::string FormatPercent(double percent) {
    if (!std::isfinite(percent)) {
        return NonFiniteWord(percent);
    }
    return DoubleToChars(percent, std::chars_format::general, kPercentDigits) + " %";
}

std::string FormatDeviationText(double deviation) {
    if (!std::isfinite(deviation)) {
        return "undefined";
    }
    if (std::fabs(deviation) < kOnePartPerMillion) {
        return "< 1ppm";
    }
    return FormatPercent(deviation * 100.0);
}

} // namespace dravelin::cli
