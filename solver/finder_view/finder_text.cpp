// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_text.h"

#include "core/series_table.h"
#include "solver/finder/divider_rank.h"
#include "solver/number_chars.h"
#include "solver/resistor_wording.h"
#include "solver/texts/catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace dravelin::finder {

namespace {

// The prefixes the finder uses: from p (10^-12, group -4) up to T (10^12).
constexpr int kLowestGroup = -4;
constexpr int kHighestGroup = 4;

// Also the length of kOhms in FormatLeg: raising it without adding an OhmWithDigits entry there
// leaves a null function pointer at the end of the table.
constexpr int kMostPartDigits = 6;

constexpr int kGivenDigits = 6;
constexpr int kSpreadsheetDigits = 12;

// `value` with `digits` significant digits, scaled to its prefix, with the
// unit; trailing zeros dropped when `trim`.
std::string Scaled(double value, int digits, bool trim, const char* unit) {
    // Infinities and NaN leave first, since the steps below read a decimal exponent from the
    // printed number.
    if (!std::isfinite(value)) {
        return NonFiniteWord(value);
    }
    // Without this a zero would print as many zeros as `digits` asks for when `trim` is off, such
    // as "0.00 Ohm".
    if (value == 0.0) {
        return std::string("0 ") + unit;
    }
    // The exponent is that of the rounded value, so a carry moves to the next prefix: 999.96 with
    // four digits has exponent 3 and becomes "1 kOhm" when trimmed, not "1000 Ohm".
    const int exponent = DecimalExponent(value, digits);
    const int group = PrefixGroup(exponent);
    if (group < kLowestGroup || group > kHighestGroup) {
        return ExponentChars(value, digits, trim) + " " + unit;
    }
    const double scaled = ScaleToPrefix(value, group);
    // The digits before the point use up part of `digits`: 7870 with three has exponent 3 and
    // group 1, leaving two decimals, "7.87". For 120 with two digits the sum is -1, and the limit
    // of 0 keeps the whole "120".
    const int decimals = std::max(0, digits - 1 - (exponent - 3 * group));
    std::string text = DoubleToChars(scaled, std::chars_format::fixed, decimals);
    if (trim) {
        DropTrailingZeros(text);
    }
    return text + " " + PrefixLetter(group, MicroSign::kUtf8) + unit;
}

// True when `value` rounded to `digits` significant digits reads back
// within a relative 1e-9 of it.
bool ShowsAllDigits(double value, int digits) {
    // Scientific form has one digit before the point, hence `digits - 1`. 7870 with two digits
    // reads back as 7900 and fails; with three it passes.
    const std::string scientific = DoubleToChars(value, std::chars_format::scientific, digits - 1);
    double back = 0.0;
    DoubleFromChars(scientific, back);
    return std::fabs(back - value) <= std::fabs(value) * 1e-9;
}

// The digit count is a template argument because a plain function pointer carries no state. It is
// only a minimum: OhmWithDigits<2>(7870) still gives "7.87 kOhm".
template <int Digits> std::string OhmWithDigits(double value) {
    return FormatPart(value, Digits);
}

} // namespace

std::string FormatPart(double ohms, int minDigits) {
    int digits = std::clamp(minDigits, 1, kMostPartDigits);
    if (std::isfinite(ohms) && ohms != 0.0) {
        // Stops at six digits even if the value needs more: 1234567 shows as "1.23457 MOhm".
        while (digits < kMostPartDigits && !ShowsAllDigits(ohms, digits)) {
            ++digits;
        }
    }
    // `trim` stays off so that the zeros asked for by `minDigits` survive.
    return Scaled(ohms, digits, false, "Ohm");
}

int PartDigits(const FinderRequest& request) {
    return request.ownValues.empty() ? SeriesDigits(request.seriesSize) : 2;
}

std::string FormatLeg(const FoundLeg& leg, int minDigits, texts::Language language) {
    // DescribeResistor takes a plain function, one per digit count.
    constexpr std::array<std::string (*)(double), kMostPartDigits> kOhms = {
        OhmWithDigits<1>, OhmWithDigits<2>, OhmWithDigits<3>,
        OhmWithDigits<4>, OhmWithDigits<5>, OhmWithDigits<6>};
    // Clamping before the subtraction keeps the index within the table, 0 to 5.
    const int digits = std::clamp(minDigits, 1, kMostPartDigits);
    return DescribeResistor(leg, kOhms[static_cast<std::size_t>(digits - 1)], language);
}

std::string FormatFigure(double value, const char* unit) {
    return Scaled(value, 4, true, unit);
}

std::string FormatGiven(double value, const char* unit) {
    return Scaled(value, kGivenDigits, true, unit);
}

std::string FormatGivenPercent(double fraction) {
    const double percent = fraction * 100.0;
    // Tested after the multiplication, because a very large finite fraction can overflow to
    // infinity there.
    if (!std::isfinite(percent)) {
        return NonFiniteWord(percent);
    }
    // Six digits also hide the binary noise of the multiplication: 0.07 * 100.0 is slightly above
    // 7 and prints as "7 %".
    return ShortestWithin(percent, kGivenDigits) + " %";
}

std::string FormatSpreadsheetNumber(double value) {
    return ShortestWithin(value, kSpreadsheetDigits);
}

std::string FormatFinderDeviation(double deviation) {
    if (!std::isfinite(deviation)) {
        return kUndefinedWord;
    }
    // Below the ranking's grid a deviation is the rounding noise of
    // an exact divider.
    if (std::fabs(deviation) < kRatioGrid) {
        return "0 ppm";
    }
    const char* sign = deviation > 0.0 ? "+" : "-";
    const double magnitude = std::fabs(deviation);
    if (magnitude < 0.001) {
        const double ppm = magnitude * 1e6;
        // Anything smaller would print as "0.0" with one decimal.
        if (ppm < 0.05) {
            return "< 0.1 ppm";
        }
        // From 0.95 on, one decimal could round up to "1.0", so whole ppm start there: 0.94 gives
        // "0.9 ppm", 0.97 gives "1 ppm".
        const std::string digits = DoubleToChars(ppm, std::chars_format::fixed, ppm < 0.95 ? 1 : 0);
        return sign + digits + " ppm";
    }
    const double percent = magnitude * 100.0;
    // Taken after rounding to three digits, so 9.996 % counts as exponent 1 and prints as "10.0 %"
    // below, not "10.00 %".
    const int exponent = DecimalExponent(percent, 3);
    if (!WithinPlainDigits(exponent)) {
        return sign + ExponentChars(percent, 3, false) + " %"; // "+7.50e+301 %"
    }
    if (exponent >= 2) {
        // Whole percent, the digits after the third zeros: "+750000 %".
        return sign + ShortestWithin(percent, 3) + " %";
    }
    // The exponent is at most 1 here, so the decimals stay positive: 0.6 % has exponent -1 and
    // gets three, "0.600".
    return sign + DoubleToChars(percent, std::chars_format::fixed, 2 - exponent) + " %";
}

std::string SectionHeading(int parts, texts::Language language) {
    return texts::FillSlots(Text(language, texts::TextId::kFinderSectionHeading),
                            {{"count", std::to_string(parts)}});
}

} // namespace dravelin::finder
