// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/value_parser.h"

#include "solver/number_chars.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

namespace dravelin {

namespace {

// Exponents beyond this are clamped while they are read; the range check below
// still refuses them, and clamping keeps the arithmetic far from overflow.
constexpr long long kExponentClamp = 1'000'000'000;

// A decimal exponent this far outside the double range (on top of the digits
// written) cannot come back into it: such texts are refused without conversion.
constexpr long long kRangeMargin = 400;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a run of digits starting at pos; pos ends after the last one.
std::string_view ReadDigits(std::string_view text, std::size_t& pos) {
    const std::size_t begin = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return text.substr(begin, pos - begin);
}

// The power of ten of an SI prefix at pos, advancing pos past it; false if none.
bool ReadPrefix(std::string_view text, std::size_t& pos, int& powerOfTen) {
    if (pos >= text.size()) {
        return false;
    }
    // The micro sign in UTF-8: U+00B5 MICRO SIGN or U+03BC GREEK SMALL LETTER MU.
    const std::string_view rest = text.substr(pos);
    if (rest.substr(0, 2) == "\xC2\xB5" || rest.substr(0, 2) == "\xCE\xBC") {
        pos += 2;
        powerOfTen = -6;
        return true;
    }
    switch (text[pos]) {
    case 'p':
        powerOfTen = -12;
        break;
    case 'n':
        powerOfTen = -9;
        break;
    case 'u':
        powerOfTen = -6;
        break;
    case 'm':
        powerOfTen = -3;
        break;
    case 'k':
        powerOfTen = 3;
        break;
    case 'M':
        powerOfTen = 6;
        break;
    case 'G':
        powerOfTen = 9;
        break;
    default:
        return false;
    }
    ++pos;
    return true;
}

// Reads "e" or "E", an optional sign and at least one digit; false if malformed.
bool ReadExponent(std::string_view text, std::size_t& pos, long long& exponent) {
    ++pos; // the letter
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view digits = ReadDigits(text, pos);
    if (digits.empty()) {
        return false;
    }
    long long magnitude = 0;
    for (const char digit : digits) {
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > kExponentClamp) {
            magnitude = kExponentClamp;
        }
    }
    exponent = negative ? -magnitude : magnitude;
    return true;
}

// The parts of an accepted text: the digits before and after the decimal point
// (or the code letter) and the power of ten to apply to "integer.fraction".
struct DecimalParts {
    std::string_view integerDigits;
    std::string_view fractionDigits;
    long long powerOfTen = 0;
};

// Splits the unsigned part of the text into its DecimalParts; false if it is
// not a value in one of the accepted forms.
bool SplitValue(std::string_view text, DecimalParts& parts) {
    std::size_t pos = 0;
    parts.integerDigits = ReadDigits(text, pos);
    int prefixPower = 0;

    if (pos < text.size() && text[pos] == 'R') {
        // Resistor code with R for the decimal point: "2R2", "R47", "4R".
        ++pos;
        parts.fractionDigits = ReadDigits(text, pos);
    } else if (ReadPrefix(text, pos, prefixPower)) {
        // Plain number with a prefix ("47k") or resistor code ("4k7").
        parts.fractionDigits = ReadDigits(text, pos);
        parts.powerOfTen = prefixPower;
    } else {
        // Decimal number: optional fraction, exponent and prefix.
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            parts.fractionDigits = ReadDigits(text, pos);
        }
        if (parts.integerDigits.empty() && parts.fractionDigits.empty()) {
            return false;
        }
        if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
            if (!ReadExponent(text, pos, parts.powerOfTen)) {
                return false;
            }
        }
        if (ReadPrefix(text, pos, prefixPower)) {
            parts.powerOfTen += prefixPower;
        }
    }
    return pos == text.size() && !(parts.integerDigits.empty() && parts.fractionDigits.empty());
}

} // namespace

bool ParseValue(std::string_view text, double& value) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    DecimalParts parts;
    if (!SplitValue(text, parts)) {
        return false;
    }

    // The value is the integer "integerDigits fractionDigits" times 10^exponent.
    std::string digits;
    digits.reserve(parts.integerDigits.size() + parts.fractionDigits.size() + 24);
    digits.append(parts.integerDigits).append(parts.fractionDigits);
    const long long exponent =
        parts.powerOfTen - static_cast<long long>(parts.fractionDigits.size());

    if (digits.find_first_not_of('0') == std::string::npos) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    const auto digitCount = static_cast<long long>(digits.size());
    if (exponent > kRangeMargin || exponent + digitCount < -kRangeMargin) {
        return false; // far beyond the largest or below the smallest double
    }

    // Written out as plain digits with an exponent, the conversion by
    // from_chars is correctly rounded and does not depend on the locale.
    digits += 'e';
    digits += std::to_string(exponent);
    double magnitude = 0.0;
    const char* const end = digits.data() + digits.size();
    const auto [ptr, ec] = DoubleFromChars(digits, magnitude);
    if (ec != std::errc{} || ptr != end) {
        return false; // overflow, or a non-zero value that would read as 0
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace dravelin
