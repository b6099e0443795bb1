// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/number_chars.h"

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

} // namespace

std::string DoubleToChars(double value, std::chars_format format, int precision) {
    std::array<char, kBufferSize> buffer{};
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    const std::to_chars_result result = precision == kShortest
                                            ? std::to_chars(first, last, value, format)
                                            : std::to_chars(first, last, value, format, precision);
    return std::string(first, result.ptr);
}

std::from_chars_result DoubleFromChars(std::string_view text, double& value) {
    return std::from_chars(text.data(), text.data() + text.size(), value,
                           std::chars_format::general);
}

std::string ExactChars(double value) {
    return DoubleToChars(value, std::chars_format::general, 17);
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
