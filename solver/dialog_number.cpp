// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/dialog_number.h"

#include "solver/number_chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace dravelin {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsExponentLetter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Length of the longest beginning of text that is a decimal number: sign,
// digits with an optional point, optional exponent. 0 when there is none.
std::size_t NumberLength(std::string_view text) {
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        return at - start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t mantissaDigits = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) {
        return 0;
    }
    const std::size_t mantissaEnd = at;
    if (at < text.size() && IsExponentLetter(text[at])) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            return mantissaEnd; // a letter without exponent digits is not part of the number
        }
    }
    return at;
}

// Converts a number already checked by NumberLength, correctly rounded like
// strtod in the C locale: beyond the double range infinity, below it zero.
double Convert(std::string_view number) {
    std::string text(number);
    std::replace_if(text.begin(), text.end(), IsExponentLetter, 'e');
    const bool negative = text.front() == '-';
    std::string_view unsignedText(text);
    if (text.front() == '+' || negative) {
        unsignedText.remove_prefix(1); // from_chars reads no '+'
    }
    double magnitude = 0.0;
    if (DoubleFromChars(unsignedText, magnitude).ec == std::errc::result_out_of_range) {
        // Of at most 31 characters the digits alone lie between 1e-31 and
        // 1e31, so only the exponent's sign tells an overflow from an underflow.
        const bool underflow = text.find("e-") != std::string::npos;
        magnitude = underflow ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<double> ParseDialogNumber(std::string_view text) {
    text = text.substr(0, std::min(text.size(), kNumberFieldReadLength));
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    const char first = at < text.size() ? text[at] : '\0';
    const std::size_t length = NumberLength(text.substr(at));
    const double value = length == 0 ? 0.0 : Convert(text.substr(at, length));
    if (value == 0.0 && first != '0') {
        return std::nullopt;
    }
    // Overflow to infinity is no number the calculation could use.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    at += length;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatDialogNumber(double value) {
    std::string text = DoubleToChars(value, std::chars_format::general, 15);
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        // to_chars writes at least two exponent digits after the sign.
        const std::size_t digitsAt = e + 2;
        const std::size_t digitCount = text.size() - digitsAt;
        if (digitCount < 3) {
            text.insert(digitsAt, 3 - digitCount, '0');
        }
    }
    return text;
}

} // namespace dravelin
