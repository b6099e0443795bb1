// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/number_text.h"

#include "core/compat/double_chars.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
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
    if (at < text.size() &&
        (text[at] == 'e' || text[at] == 'E' || text[at] == 'd' || text[at] == 'D')) {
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

// Converts a number already checked by NumberLength, independent of the
// process locale (Qt sets it from the environment, which may want a comma).
double Convert(std::string_view number) {
    std::string text(number);
    for (char& c : text) {
        if (c == 'd' || c == 'D') {
            c = 'e';
        }
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, cLocale);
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
    std::array<char, 64> buffer{};
    const auto result = dravelin::compat::ToChars(buffer.data(), buffer.data() + buffer.size(),
                                                  value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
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
