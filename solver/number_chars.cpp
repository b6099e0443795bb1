// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/number_chars.h"

#include "core/compat/double_chars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace dravelin {

namespace {

// Long enough for every form: fixed notation of the largest double has 309
// digits before the point; the callers ask for a few decimals at most.
constexpr std::size_t kBufferSize = 400;

constexpr std::array<const char*, 12> kPrefixLetters = {"f", "p", "n", "\xB5", "m", "",
                                                        "k", "M", "G", "T",    "P", "E"};

// ShortestWithin writes digits without an exponent from 1e-12 (the pico of
// the finder's figures) to below 1e16.
constexpr int kLowestPlainExponent = -12;
constexpr int kHighestPlainExponent = 15;

} // namespace

std::string DoubleToChars(double value, std::chars_format format, int precision) {
    std::array<char, kBufferSize> buffer{};
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    const std::to_chars_result result =
        precision == kShortest ? compat::ToChars(first, last, value, format)
                               : compat::ToChars(first, last, value, format, precision);
    return std::string(first, result.ptr);
}

std::from_chars_result DoubleFromChars(std::string_view text, double& value) {
    return compat::FromChars(text.data(), text.data() + text.size(), value,
                             std::chars_format::general);
}

std::string ExactChars(double value) {
    return DoubleToChars(value, std::chars_format::general, 17);
}

std::string ShortestWithin(double value, int significant) {
    if (!std::isfinite(value)) {
        return DoubleToChars(value, std::chars_format::general);
    }
    if (value == 0.0) {
        return "0";
    }
    const int precision = std::clamp(significant, 1, 17) - 1;
    const std::string scientific = DoubleToChars(value, std::chars_format::scientific, precision);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] >= '0' && scientific[i] <= '9') {
            digits += scientific[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int exponent = DecimalExponent(value, precision + 1);
    const std::string sign = value < 0.0 ? "-" : "";
    if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
        const std::string fraction = digits.size() > 1 ? "." + digits.substr(1) : "";
        return sign + digits.substr(0, 1) + fraction + (exponent < 0 ? "e" : "e+") +
               std::to_string(exponent);
    }
    if (exponent < 0) {
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        return sign + digits + std::string(whole - digits.size(), '0');
    }
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

int DecimalExponent(double value, int digits) {
    const std::string scientific = DoubleToChars(value, std::chars_format::scientific, digits - 1);
    std::size_t start = scientific.find('e') + 1;
    if (scientific[start] == '+') {
        ++start;
    }
    int exponent = 0;
    std::from_chars(scientific.data() + start, scientific.data() + scientific.size(), exponent);
    return exponent;
}

int PrefixGroup(int decimalExponent) {
    return (decimalExponent >= 0 ? decimalExponent : decimalExponent - 2) / 3;
}

double ScaleToPrefix(double value, int group) {
    return value / std::pow(1000.0, group);
}

const char* PrefixLetter(int group, MicroSign micro) {
    if (group == -2 && micro == MicroSign::kAscii) {
        return "u";
    }
    return kPrefixLetters[static_cast<std::size_t>(group - kSmallestPrefixGroup)];
}

const char* NonFiniteWord(double value) {
    if (std::isnan(value)) {
        return kUndefinedWord;
    }
    return value > 0.0 ? kInfiniteWord : kNegativeInfiniteWord;
}

} // namespace dravelin
