// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/compat/double_chars.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace dravelin::compat::portable {

namespace {

constexpr int kMostDigits = 17; // enough for every double to read back

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (text.size() > static_cast<std::size_t>(last - first)) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

std::string Printf(const char* pattern, int precision, double value) {
    const int size = std::snprintf(nullptr, 0, pattern, precision, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, precision, value);
    text.pop_back();
    return text;
}

std::string NonFinite(double value) {
    const char* sign = std::signbit(value) ? "-" : "";
    return std::string(sign) + (std::isnan(value) ? "nan" : "inf");
}

// A positive finite value as `mantissa` (exactly `digits` decimal digits) times
// 10^(exponent - digits + 1).
struct Decimal {
    std::uint64_t mantissa;
    int digits;
    int exponent;
};

std::uint64_t PowerOfTenInteger(int k) {
    std::uint64_t p = 1;
    for (int i = 0; i < k; ++i) {
        p *= 10;
    }
    return p;
}

std::string ScientificText(const Decimal& d) {
    std::string digits = std::to_string(d.mantissa);
    std::string text = digits.substr(0, 1);
    if (d.digits > 1) {
        text += '.';
        text += digits.substr(1);
    }
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

bool ReadsBack(const Decimal& d, double value) {
    const std::string text = ScientificText(d);
    return std::strtod(text.c_str(), nullptr) == value;
}

// The shortest decimal that reads back as `value` (positive, finite); of
// several with that many digits, the nearest, as std::to_chars chooses.
Decimal Shortest(double value) {
    for (int digits = 1;; ++digits) {
        const std::string nearest = Printf("%.*e", digits - 1, value);
        Decimal d{0, digits, std::atoi(nearest.c_str() + nearest.find('e') + 1)};
        for (const char c : nearest.substr(0, nearest.find('e'))) {
            if (c != '.') {
                d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            }
        }
        if (digits == kMostDigits || ReadsBack(d, value)) {
            return d;
        }
        // Just above a power of two the doubles below lie twice as close, so
        // the neighbour on the other side may read back when the nearest
        // does not.
        const std::uint64_t lowest = PowerOfTenInteger(digits - 1);
        Decimal up = d;
        if (++up.mantissa == lowest * 10) {
            up.mantissa = lowest;
            ++up.exponent;
        }
        Decimal down = d;
        if (down.mantissa-- == lowest) {
            down.mantissa = lowest * 10 - 1;
            --down.exponent;
        }
        if (ReadsBack(up, value)) {
            return up;
        }
        if (ReadsBack(down, value)) {
            return down;
        }
    }
}

std::string FixedText(const Decimal& d, double value) {
    if (d.exponent >= d.digits - 1) {
        // No fraction digits: the integer is written in full, as %.0f does.
        return Printf("%.*f", 0, value);
    }
    const std::string digits = std::to_string(d.mantissa);
    if (d.exponent >= 0) {
        const auto point = static_cast<std::size_t>(d.exponent) + 1;
        return digits.substr(0, point) + "." + digits.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
}

std::string ShortestText(double value, std::chars_format format, bool plain) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0) {
        return sign + (format == std::chars_format::scientific ? "0e+00" : "0");
    }
    const double magnitude = std::fabs(value);
    const Decimal d = Shortest(magnitude);
    std::string text;
    if (plain) {
        std::string fixed = FixedText(d, magnitude);
        std::string scientific = ScientificText(d);
        text = fixed.size() <= scientific.size() ? fixed : scientific;
    } else if (format == std::chars_format::fixed) {
        text = FixedText(d, magnitude);
    } else if (format == std::chars_format::scientific) {
        text = ScientificText(d);
    } else {
        // As %g with its default precision of six decides.
        text = d.exponent >= -4 && d.exponent < 6 ? FixedText(d, magnitude) : ScientificText(d);
    }
    return sign + text;
}

bool Has(std::chars_format format, std::chars_format part) {
    return (static_cast<int>(format) & static_cast<int>(part)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether [p, last) starts with `word` in any case.
bool StartsWith(const char* p, const char* last, const char* word) {
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < n) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (Lower(p[i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// "inf", "infinity", "nan" and "nan(chars)" at p; the end, or nullptr.
const char* NonFiniteEnd(const char* p, const char* last, double& magnitude) {
    if (StartsWith(p, last, "infinity")) {
        magnitude = HUGE_VAL;
        return p + 8;
    }
    if (StartsWith(p, last, "inf")) {
        magnitude = HUGE_VAL;
        return p + 3;
    }
    if (!StartsWith(p, last, "nan")) {
        return nullptr;
    }
    magnitude = std::nan("");
    const char* end = p + 3;
    if (end != last && *end == '(') {
        const char* q = end + 1;
        while (q != last && (IsDigit(*q) || *q == '_' || (Lower(*q) >= 'a' && Lower(*q) <= 'z'))) {
            ++q;
        }
        if (q != last && *q == ')') {
            end = q + 1;
        }
    }
    return end;
}

} // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
    return Put(first, last, ShortestText(value, std::chars_format::general, true));
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format) {
    if (format == std::chars_format::hex) {
        return {last, std::errc::invalid_argument}; // not needed, not provided
    }
    return Put(first, last, ShortestText(value, format, false));
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
    if (precision < 0) {
        precision = 6;
    }
    if (!std::isfinite(value)) {
        return Put(first, last, NonFinite(value));
    }
    switch (format) {
    case std::chars_format::fixed:
        return Put(first, last, Printf("%.*f", precision, value));
    case std::chars_format::scientific:
        return Put(first, last, Printf("%.*e", precision, value));
    case std::chars_format::general:
        return Put(first, last, Printf("%.*g", precision, value));
    default:
        break;
    }
    return {last, std::errc::invalid_argument}; // hex: not needed, not provided
}

std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) {
        ++p;
    }
    double magnitude = 0.0;
    if (const char* end = NonFiniteEnd(p, last, magnitude)) {
        value = negative ? -magnitude : magnitude;
        return {end, std::errc{}};
    }
    const char* const numberStart = p;
    bool anyDigit = false;
    bool nonZeroDigit = false;
    while (p != last && IsDigit(*p)) {
        anyDigit = true;
        nonZeroDigit = nonZeroDigit || *p != '0';
        ++p;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) {
            anyDigit = true;
            nonZeroDigit = nonZeroDigit || *p != '0';
            ++p;
        }
    }
    if (!anyDigit) {
        return {first, std::errc::invalid_argument};
    }
    const char* const mantissaEnd = p;
    if (Has(format, std::chars_format::scientific) && p != last && Lower(*p) == 'e') {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) {
                ++q;
            }
            p = q;
        }
    }
    if (format == std::chars_format::scientific && p == mantissaEnd) {
        return {first, std::errc::invalid_argument}; // the exponent is required
    }
    const std::string text(numberStart, p);
    magnitude = std::strtod(text.c_str(), nullptr);
    if (std::isinf(magnitude) || (magnitude == 0.0 && nonZeroDigit)) {
        return {p, std::errc::result_out_of_range};
    }
    value = negative ? -magnitude : magnitude;
    return {p, std::errc{}};
}

} // namespace dravelin::compat::portable
