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

// Indexed by group - kSmallestPrefixGroup, so the order is fixed and the empty entry is group 0.
// The micro sign here is the single Windows-1252 byte; PrefixLetter replaces it for the other
// encodings.
constexpr std::array<const char*, 12> kPrefixLetters = {"f", "p", "n", "\xB5", "m", "",
                                                        "k", "M", "G", "T",    "P", "E"};

// Plain digits from 1e-12 (the pico of the finder's figures) to below 1e16.
constexpr int kLowestPlainExponent = -12;
constexpr int kHighestPlainExponent = 15;

// The sign bit of a NaN depends on the processor that made it (x86 sets it
// for 0/0 and inf - inf, WebAssembly does not): one text for every NaN.
constexpr const char* kNaNChars = "nan";

} // namespace

std::string DoubleToChars(double value, std::chars_format format, int precision) {
    std::array<char, kBufferSize> buffer{};
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    // kShortest selects the overload without a precision, rather than being passed on as a number
    // of digits.
    const std::to_chars_result result =
        precision == kShortest ? compat::ToChars(first, last, value, format)
                               : compat::ToChars(first, last, value, format, precision);
    // The characters written are not null-terminated, so the end pointer gives the length.
    return std::string(first, result.ptr);
}

std::from_chars_result DoubleFromChars(std::string_view text, double& value) {
    return compat::FromChars(text.data(), text.data() + text.size(), value,
                             std::chars_format::general);
}

std::string ShortestChars(double value) {
    std::string plain = DoubleToChars(value, std::chars_format::fixed);
    std::string exponent = DoubleToChars(value, std::chars_format::scientific);
    // On equal length the plain form wins: 10000 stays "10000", while 100000 becomes "1e+05".
    return exponent.size() < plain.size() ? exponent : plain;
}

std::string ExactChars(double value) {
    if (std::isnan(value)) {
        return kNaNChars;
    }
    // 17 significant digits are enough to tell any two doubles apart.
    return DoubleToChars(value, std::chars_format::general, 17);
}

void DropTrailingZeros(std::string& digits) {
    // Without a point the zeros are part of the whole number: "100" must not become "1". With one,
    // the point also stops the loop below.
    if (digits.find('.') == std::string::npos) {
        return;
    }
    while (digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.back() == '.') {
        digits.pop_back();
    }
}

bool WithinPlainDigits(int decimalExponent) {
    return decimalExponent >= kLowestPlainExponent && decimalExponent <= kHighestPlainExponent;
}

std::string ExponentChars(double value, int significant, bool dropZeros) {
    const int digits = std::clamp(significant, 1, 17);
    const std::string scientific = DoubleToChars(value, std::chars_format::scientific, digits - 1);
    // The exponent is cut off first, so that dropping zeros touches only the mantissa and not the
    // end of "e+20".
    std::string mantissa = scientific.substr(0, scientific.find('e'));
    if (dropZeros) {
        DropTrailingZeros(mantissa);
    }
    // Uses the same digit count as the mantissa, so both include the same carry: 9.996e20 with
    // three digits gives "1.00" and 21. Writing the exponent anew also drops its padding, "e-5"
    // instead of "e-05", and a negative one brings its own sign.
    const int exponent = DecimalExponent(value, digits);
    return mantissa + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
}

namespace {

// The number of a finite non-zero scientific text ("-1.2500e+03") in plain
// digits, trailing zeros after the point dropped: "-1250".
std::string PlainDigits(const std::string& scientific) {
    // For "-1.2500e+03" the digits collected are "12500", trimmed to "125"; exponent 3 means four
    // whole digits, so one zero is added back and the result is "-1250".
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
    std::size_t start = e + 1;
    // std::from_chars accepts a minus sign but no leading plus.
    if (scientific[start] == '+') {
        ++start;
    }
    int exponent = 0;
    std::from_chars(scientific.data() + start, scientific.data() + scientific.size(), exponent);
    const std::string sign = scientific.front() == '-' ? "-" : "";
    if (exponent < 0) {
        // Exponent -3 with digits "25" puts two zeros after the point: "0.0025".
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        return sign + digits + std::string(whole - digits.size(), '0');
    }
    // More digits than whole places: "12345" with exponent 2 splits into "123.45".
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

} // namespace

std::string ShortestWithin(double value, int significant) {
    if (std::isnan(value)) {
        return kNaNChars;
    }
    if (std::isinf(value)) {
        return DoubleToChars(value, std::chars_format::general);
    }
    // Negative zero also gives "0" here, whereas PlainDecimalChars keeps its sign.
    if (value == 0.0) {
        return "0";
    }
    const int precision = std::clamp(significant, 1, 17) - 1;
    // The rounded value decides between plain and exponent form, so a number that rounds up to
    // 1e16 already takes the exponent.
    const int exponent = DecimalExponent(value, precision + 1);
    if (!WithinPlainDigits(exponent)) {
        return ExponentChars(value, precision + 1, true);
    }
    return PlainDigits(DoubleToChars(value, std::chars_format::scientific, precision));
}

std::string PlainDecimalChars(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? kNaNChars : DoubleToChars(value, std::chars_format::general);
    }
    if (value == 0.0) {
        return std::signbit(value) ? "-0" : "0";
    }
    // Has no switch to exponent form, unlike ShortestWithin: 1e300 is written out with 301 digits.
    return PlainDigits(DoubleToChars(value, std::chars_format::scientific));
}

// Reads the exponent from the rounded text instead of taking a logarithm, so a carry is included:
// 999.96 gives 3 with four digits and 2 with five. `digits` must be at least 1 and `value` finite.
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
    // Integer division truncates toward zero; subtracting 2 first makes it round down for negative
    // exponents: -3 gives group -1, -4 gives -2.
    return (decimalExponent >= 0 ? decimalExponent : decimalExponent - 2) / 3;
}

double ScaleToPrefix(double value, int group) {
    return value / std::pow(1000.0, group);
}

const char* PrefixLetter(int group, MicroSign micro) {
    if (group == -2 && micro == MicroSign::kAscii) {
        return "u";
    }
    if (group == -2 && micro == MicroSign::kUtf8) {
        return "\xC2\xB5";
    }
    // The index is not checked, so a caller must limit the group first, as Scaled does.
    return kPrefixLetters[static_cast<std::size_t>(group - kSmallestPrefixGroup)];
}

const char* NonFiniteWord(double value) {
    // NaN has to be tested first, since it fails `value > 0.0` and would read as negative
    // infinity. Callers pass only non-finite values; a finite one would be named an infinity.
    if (std::isnan(value)) {
        return kUndefinedWord;
    }
    return value > 0.0 ? kInfiniteWord : kNegativeInfiniteWord;
}

} // namespace dravelin
