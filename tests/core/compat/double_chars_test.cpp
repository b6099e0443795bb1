// SPDX-License-Identifier: GPL-3.0-or-later
// The portable conversions against the standard library's own, byte for byte,
// where the standard library has them (the native build).
#include "core/compat/double_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if defined(__cpp_lib_to_chars)

namespace dravelin::compat {
namespace {

using Limits = std::numeric_limits<double>;

struct Written {
    std::string text;
    std::errc ec;
    bool operator==(const Written&) const = default;
};

template <typename Convert> Written Write(std::size_t room, Convert convert) {
    std::vector<char> buffer(room + 1, '#');
    const std::to_chars_result r = convert(buffer.data(), buffer.data() + room);
    return {std::string(buffer.data(), r.ptr), r.ec};
}

constexpr std::array kFormats = {std::chars_format::fixed, std::chars_format::scientific,
                                 std::chars_format::general};
constexpr std::array kAllPrecisions = {-1, 0, 1, 2, 3, 5, 6, 14, 15, 16, 17, 18, 30, 330};
// The precisions the engine writes with, for the sweeps.
constexpr std::array kEnginePrecisions = {1, 2, 3, 6, 15, 17};

// Every form the engine might write `value` in, by both implementations.
template <std::size_t N> void ExpectSameText(double value, const std::array<int, N>& precisions) {
    SCOPED_TRACE(::testing::Message()
                 << "value bits " << std::hex << std::bit_cast<std::uint64_t>(value));
    constexpr std::size_t kRoom = 700; // the longest fixed form with 330 decimals
    EXPECT_EQ(Write(kRoom, [&](char* f, char* l) { return portable::ToChars(f, l, value); }),
              Write(kRoom, [&](char* f, char* l) { return std::to_chars(f, l, value); }));
    for (const std::chars_format format : kFormats) {
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_EQ(
            Write(kRoom, [&](char* f, char* l) { return portable::ToChars(f, l, value, format); }),
            Write(kRoom, [&](char* f, char* l) { return std::to_chars(f, l, value, format); }));
        for (const int precision : precisions) {
            SCOPED_TRACE(precision);
            EXPECT_EQ(Write(kRoom,
                            [&](char* f, char* l) {
                                return portable::ToChars(f, l, value, format, precision);
                            }),
                      Write(kRoom, [&](char* f, char* l) {
                          return std::to_chars(f, l, value, format, precision);
                      }));
        }
    }
}

struct Read {
    std::ptrdiff_t length;
    std::errc ec;
    std::uint64_t bits;
    bool operator==(const Read&) const = default;
};

constexpr double kUntouched = -1234.5;

template <typename Convert> Read ReadWith(const std::string& text, Convert convert) {
    double value = kUntouched;
    const std::from_chars_result r = convert(text.data(), text.data() + text.size(), value);
    // NaN payloads are not part of the promise; only that it is a NaN of the sign.
    const std::uint64_t bits =
        std::isnan(value) ? (std::signbit(value) ? 1u : 2u) : std::bit_cast<std::uint64_t>(value);
    return {r.ptr - text.data(), r.ec, bits};
}

void ExpectSameReading(const std::string& text) {
    SCOPED_TRACE("text \"" + text + "\"");
    for (const std::chars_format format : kFormats) {
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_EQ(ReadWith(text, [&](const char* f, const char* l,
                                     double& v) { return portable::FromChars(f, l, v, format); }),
                  ReadWith(text, [&](const char* f, const char* l, double& v) {
                      return std::from_chars(f, l, v, format);
                  }));
    }
}

class DoubleToCharsTest : public ::testing::TestWithParam<double> {};

TEST_P(DoubleToCharsTest, WritesTheStandardBytes) {
    ExpectSameText(GetParam(), kAllPrecisions);
}

TEST_P(DoubleToCharsTest, ReadsItsOwnTextsAsTheStandardDoes) {
    std::array<char, 64> buffer{};
    const double value = GetParam();
    const auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    ExpectSameReading(std::string(buffer.data(), shortest.ptr));
    const auto exact = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::scientific, 16);
    ExpectSameReading(std::string(buffer.data(), exact.ptr));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, DoubleToCharsTest,
    ::testing::Values(0.0, -0.0, 1.0, -1.0, 0.1, 0.3, 2.5, 0.125, 100.0, 1e-4, 1e-5, 123456.0,
                      1234567.0, 123456.7, 999999.5, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23,
                      9007199254740993.0, 12345678901234567890.0, 0.000123, 5e-324,
                      Limits::denorm_min(), Limits::min(), Limits::max(), Limits::epsilon(),
                      std::ldexp(1.0, -1022) * 3.0, std::ldexp(1.0, 1023), std::ldexp(1.0, -1000),
                      std::ldexp(1.0, 90), 4.35, 1e-308, 2.2250738585072009e-308,
                      Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(),
                      -Limits::quiet_NaN()));

// Random bit patterns with a fixed seed: every sign, exponent and mantissa.
TEST(DoubleToCharsSweepTest, RandomDoublesWriteTheStandardBytes) {
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 5000; ++i) {
        const double value = std::bit_cast<double>(random());
        ExpectSameText(value, kEnginePrecisions);
        if (HasFailure()) {
            return;
        }
    }
}

// Powers of two have the narrow interval below them, where the shortest
// digits are not always the nearest ones.
TEST(DoubleToCharsSweepTest, PowersOfTwoWriteTheStandardBytes) {
    for (int e = -1074; e <= 1023; ++e) {
        ExpectSameText(std::ldexp(1.0, e), kEnginePrecisions);
        if (HasFailure()) {
            return;
        }
    }
}

// Values as the engine meets them: few digits times a power of ten.
TEST(DoubleToCharsSweepTest, ShortDecimalsWriteTheStandardBytes) {
    std::mt19937_64 random(4711);
    std::uniform_int_distribution<int> digits(1, 999999);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 5000; ++i) {
        const std::string text =
            std::to_string(digits(random)) + "e" + std::to_string(exponent(random));
        ExpectSameText(std::strtod(text.c_str(), nullptr), kEnginePrecisions);
        if (HasFailure()) {
            return;
        }
    }
}

TEST(DoubleToCharsSweepTest, TooSmallABufferIsReportedAsTheStandardDoes) {
    for (const double value : {0.0, 1.5, -123.25, 1e300, 5e-324}) {
        for (std::size_t room = 0; room < 8; ++room) {
            EXPECT_EQ(Write(room, [&](char* f, char* l) { return portable::ToChars(f, l, value); }),
                      Write(room, [&](char* f, char* l) { return std::to_chars(f, l, value); }));
            EXPECT_EQ(Write(room,
                            [&](char* f, char* l) {
                                return portable::ToChars(f, l, value, std::chars_format::fixed, 3);
                            }),
                      Write(room, [&](char* f, char* l) {
                          return std::to_chars(f, l, value, std::chars_format::fixed, 3);
                      }));
        }
    }
}

class FromCharsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FromCharsTest, ReadsAsTheStandardDoes) {
    ExpectSameReading(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FromCharsTest,
    ::testing::Values("0", "-0", "1", "1.", ".5", "-.5e-3x", "007", "1e", "1e+", "1e-x", "1E5",
                      "1e+05", "5.e2", ".", "-", "", "+1", " 1", "e5", "x", "12abc", "1.2.3", "inf",
                      "-INF", "infinity", "Infinityx", "infinit", "nan", "-NaN", "nan(123)", "nan(",
                      "nan()", "nan(a_b)", "1e400", "-1e400", "1e-400", "0e999999", "0.000e-5000",
                      "4.9e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
                      "2.2250738585072011e-308", "1.7976931348623157e308", "1.7976931348623159e308",
                      "9007199254740993", "9007199254740993.000000000000000000001",
                      "123456789012345678901234567890e-20", "0.1000000000000000055511151231257827",
                      "0.10000000000000000555111512312578271"));

// Random texts from the characters a number is made of.
TEST(FromCharsSweepTest, RandomTextsReadAsTheStandardDoes) {
    std::mt19937_64 random(1995);
    constexpr std::string_view kAlphabet = "0123456789012345678901234567890.e-+E";
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += kAlphabet[pick(random)];
        }
        ExpectSameReading(text);
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace dravelin::compat

#endif
