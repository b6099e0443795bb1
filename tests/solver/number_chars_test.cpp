// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/number_chars.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace dravelin {
namespace {

// Number texts are checked in both directions against the C library, with printf as the reference
// for writing and strtod for reading. Tables of cases cover the rounding forms built on top:
// shortest text, exponent form and plain decimals. The exponent and prefix functions are tested by
// the bounds and quotients they must satisfy. These two constants serve the whole file, including
// the second unnamed namespace at its end, which is the same namespace reopened.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// printf in the C locale (the tests never change it) is the independent
// reference for the digits.
std::string Printf(const char* format, int precision, double value) {
    // Large enough for the longest text used here: the largest double in fixed form has 309
    // digits, plus a point and two decimals. A much higher precision would be cut off by snprintf
    // and give a wrong reference.
    char buffer[400];
    // The format has to consume an int for the precision and then a double, as "%.*g" does; any
    // other form is undefined behaviour.
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

// format and charsFormat must name the same form, since one drives the reference and the other the
// function under test.
struct PrintfCase {
    const char* format; // the printf form that DoubleToChars must match
    std::chars_format charsFormat;
    int precision;
};

void PrintTo(const PrintfCase& c, std::ostream* os) {
    *os << c.format << " precision " << c.precision;
}

class DoubleToCharsTest : public ::testing::TestWithParam<PrintfCase> {};

TEST_P(DoubleToCharsTest, WritesWhatPrintfWrites) {
    const PrintfCase& c = GetParam();
    // Chosen for the awkward spots: -0.0 keeps its sign, 999.96 with three digits carries to
    // 1e+03, 999999.7 with six digits carries to 1e+06 and so switches form, and the last three
    // values are the limits of the double range.
    for (const double value :
         {0.0, -0.0, 1.0, -2.5, 0.125, 1.0 / 3.0, 4700.0, 999.96, 999999.7, 1.2000000000000002,
          2.45e-15, 1.8e302, 6.02214076e23, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(DoubleToChars(value, c.charsFormat, c.precision),
                  Printf(c.format, c.precision, value))
            << value;
    }
}

// General form at 17, 15, 6 and 3 digits, and scientific and fixed form down to precision 0, where
// the decimal point disappears as well.
INSTANTIATE_TEST_SUITE_P(Forms, DoubleToCharsTest,
                         ::testing::Values(PrintfCase{"%.*g", std::chars_format::general, 17},
                                           PrintfCase{"%.*g", std::chars_format::general, 15},
                                           PrintfCase{"%.*g", std::chars_format::general, 6},
                                           PrintfCase{"%.*g", std::chars_format::general, 3},
                                           PrintfCase{"%.*e", std::chars_format::scientific, 0},
                                           PrintfCase{"%.*e", std::chars_format::scientific, 5},
                                           PrintfCase{"%.*f", std::chars_format::fixed, 0},
                                           PrintfCase{"%.*f", std::chars_format::fixed, 1},
                                           PrintfCase{"%.*f", std::chars_format::fixed, 2}));

TEST(DoubleToChars, ShortestReadsBackExactly) {
    // No precision is passed here, which asks for the fewest digits that still identify the
    // double.
    for (const double value : {0.1, 1.0 / 3.0, 1.2000000000000002, 4.7e-300, 1e23, -7.25,
                               std::numeric_limits<double>::max()}) {
        const std::string text = DoubleToChars(value, std::chars_format::general);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        // Never longer than the 17 digits that always suffice.
        EXPECT_LE(text.size(), Printf("%.*g", 17, value).size()) << text;
    }
    // Seventeen digits would give 0.10000000000000001. The shortest form stops as soon as the text
    // reads back as the same double.
    EXPECT_EQ(DoubleToChars(0.1, std::chars_format::general), "0.1");
    EXPECT_EQ(DoubleToChars(1e23, std::chars_format::scientific), "1e+23");
    EXPECT_EQ(DoubleToChars(-7.25, std::chars_format::fixed), "-7.25");
}

TEST(DoubleToChars, WritesTheNonFiniteAsPrintfDoes) {
    // The precision has no effect on these words, and the minus of a negative infinity stays.
    EXPECT_EQ(DoubleToChars(kInf, std::chars_format::general, 6), Printf("%.*g", 6, kInf));
    EXPECT_EQ(DoubleToChars(-kInf, std::chars_format::fixed, 1), Printf("%.*f", 1, -kInf));
    EXPECT_EQ(DoubleToChars(kNaN, std::chars_format::general, 17), Printf("%.*g", 17, kNaN));
}

TEST(ExactChars, IsPercent17g) {
    // Seventeen significant digits tell any two doubles apart, so 1200.0000000000002 must not
    // collapse to 1200.
    for (const double value : {0.0, 1200.0000000000002, 1.0 / 3.0, -4.7e-13, 1.8e302}) {
        EXPECT_EQ(ExactChars(value), Printf("%.*g", 17, value)) << value;
    }
}

class DoubleFromCharsTest : public ::testing::TestWithParam<const char*> {};

// strtod in the C locale is the reference: the same double, and the same
// number of characters read.
TEST_P(DoubleFromCharsTest, ReadsWhatStrtodReads) {
    // Both readers work on this one string, so their end pointers can be turned into offsets and
    // compared.
    const std::string text = GetParam();
    char* strtodEnd = nullptr;
    const double expected = std::strtod(text.c_str(), &strtodEnd);
    // A start value that none of the texts stands for, so a function that reports success without
    // storing anything is noticed.
    double value = -1.0;
    const std::from_chars_result result = DoubleFromChars(text, value);
    ASSERT_EQ(result.ec, std::errc{}) << text;
    EXPECT_EQ(value, expected) << text;
    // -0.0 equals 0.0 in the comparison above, so the sign of "-0" needs its own check.
    EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
    // Unfinished input has to stop at the right place: "12V" reads two characters, and "1e" and
    // "1e+" read one, because an exponent without digits does not belong to the number.
    EXPECT_EQ(result.ptr - text.data(), strtodEnd - text.c_str()) << text;
}

INSTANTIATE_TEST_SUITE_P(Texts, DoubleFromCharsTest,
                         ::testing::Values("0", "-0", "4700", "3.3", ".5", "5.", "-2.5e-3", "1E3",
                                           "1e+3", "12V", "1e", "1e+", "4.7k",
                                           "1.7976931348623157e308", "2.2250738585072014e-308",
                                           "4.9e-324", "0.30000000000000004",
                                           "1234567890123456789012345678901"));

TEST(DoubleFromChars, RefusesWhatIsNoNumberAndLeavesTheValue) {
    // strtod would accept "+1" and " 1", so these two cannot be tested against it and are listed
    // here as refused.
    for (const char* text : {"", "+1", " 1", ".", "-", "e5", "1,5"}) {
        double value = 42.0;
        // As a string_view the text is compared by content below; two const char pointers would be
        // compared by address.
        const std::string_view view = text;
        const std::from_chars_result result = DoubleFromChars(view, value);
        if (view == "1,5") {
            // The comma ends the number: one character read.
            EXPECT_EQ(result.ec, std::errc{});
            EXPECT_EQ(result.ptr, view.data() + 1);
            EXPECT_EQ(value, 1.0);
            continue;
        }
        EXPECT_EQ(result.ec, std::errc::invalid_argument) << text;
        // A refused text must leave the variable alone, so a caller's default survives a failed
        // read.
        EXPECT_EQ(value, 42.0) << text;
    }
}

TEST(DoubleFromChars, ReportsValuesBeyondTheDoubleRange) {
    // Too large, too large and negative, and too small to be told from zero. strtod would return
    // an infinity or about zero here, while DoubleFromChars reports an error and stores nothing.
    for (const char* text : {"1e999", "-1e999", "1e-999"}) {
        double value = 42.0;
        EXPECT_EQ(DoubleFromChars(text, value).ec, std::errc::result_out_of_range) << text;
        EXPECT_EQ(value, 42.0) << text;
    }
}

// exponent is the power of ten of the leading digit once value has been rounded to the given
// number of significant digits.
struct ExponentCase {
    double value;
    int digits;
    int exponent;
};

void PrintTo(const ExponentCase& c, std::ostream* os) {
    *os << c.value << " with " << c.digits << " digits";
}

class DecimalExponentTest : public ::testing::TestWithParam<ExponentCase> {};

// Rounding comes first: 999.96 with four digits becomes 1000 and gives 3, while 999.94 becomes
// 999.9 and gives 2. Taking the exponent of the unrounded value would give 2 for both.
TEST_P(DecimalExponentTest, CountsAfterRounding) {
    EXPECT_EQ(DecimalExponent(GetParam().value, GetParam().digits), GetParam().exponent);
}

// The last two are exact ties and go to the even digit: 9.5 with one digit becomes 10 and gives 1,
// while 8.5 becomes 8 and stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalExponentTest,
    ::testing::Values(ExponentCase{1.0, 3, 0}, ExponentCase{999.96, 4, 3},
                      ExponentCase{999.94, 4, 2}, ExponentCase{999999.7, 6, 6},
                      ExponentCase{999999.4, 6, 5}, ExponentCase{0.0042, 3, -3},
                      ExponentCase{0.00999, 2, -2}, ExponentCase{-47000.0, 3, 4},
                      ExponentCase{1.8e302, 2, 302}, ExponentCase{2.5e-15, 2, -15},
                      ExponentCase{4.9e-324, 1, -324}, ExponentCase{9.5, 1, 1},
                      ExponentCase{8.5, 1, 0}));

// significant is an upper limit on the digits, not a width: 4.7 with 12 digits stays "4.7".
struct WithinCase {
    double value;
    int significant;
    const char* text;
};

void PrintTo(const WithinCase& c, std::ostream* os) {
    *os << Printf("%.*g", 17, c.value) << " with " << c.significant << " digits";
}

class ShortestWithinTest : public ::testing::TestWithParam<WithinCase> {};

TEST_P(ShortestWithinTest, WritesTheRoundedValueWithoutPadding) {
    EXPECT_EQ(ShortestWithin(GetParam().value, GetParam().significant), GetParam().text);
}

// Plain notation covers the exponents -12 to 15 after rounding: 1e-12 and 9.99e15 are written out,
// while 2.5e-13 and 2e16 take the exponent form. Twelve digits also hide noise in the last bits,
// so 1200.0000000000002 becomes "1200". A negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestWithinTest,
    ::testing::Values(
        WithinCase{5.1 * 1e5, 12, "510000"}, WithinCase{1000 * 1.2, 12, "1200"},
        WithinCase{1200.0000000000002, 12, "1200"}, WithinCase{4.7, 12, "4.7"},
        WithinCase{-0.0147, 12, "-0.0147"}, WithinCase{1.0 / 3.0, 12, "0.333333333333"},
        WithinCase{2.0 / 3.0, 12, "0.666666666667"}, WithinCase{47e-6, 12, "0.000047"},
        WithinCase{1e-12, 12, "0.000000000001"}, WithinCase{2.5e-13, 12, "2.5e-13"},
        WithinCase{999999999999.6, 12, "1000000000000"},
        WithinCase{9.99e15, 12, "9990000000000000"}, WithinCase{2e16, 12, "2e+16"},
        WithinCase{-1.25e-15, 12, "-1.25e-15"}, WithinCase{0.0, 12, "0"}, WithinCase{-0.0, 12, "0"},
        WithinCase{1.0, 1, "1"}, WithinCase{0.126, 2, "0.13"}, WithinCase{0.1, 6, "0.1"},
        WithinCase{kInf, 12, "inf"}, WithinCase{-kInf, 12, "-inf"}, WithinCase{kNaN, 12, "nan"}));

// Whatever the magnitude, the text reads back as the value printf rounds to
// the same digits, and carries no zero it could drop.
TEST(ShortestWithin, ReadsBackAsThePrintfRounding) {
    // Reaches past both ends of the plain notation, so each mantissa is seen in both forms.
    for (int exponent = -20; exponent <= 20; ++exponent) {
        for (const double mantissa : {1.0, 1.0 / 3.0, -2.0 / 7.0, 9.999999999995, 5.1, -7.87}) {
            const double value = mantissa * std::pow(10.0, exponent);
            for (const int digits : {1, 3, 12, 17}) {
                const std::string text = ShortestWithin(value, digits);
                // "%.*e" counts the digits after the point, so one digit fewer is passed to get
                // the same number of significant ones.
                const std::string rounded = Printf("%.*e", digits - 1, value);
                const double expected = std::strtod(rounded.c_str(), nullptr);
                EXPECT_EQ(std::strtod(text.c_str(), nullptr), expected) << text;
                const std::size_t e = text.find('e');
                // Without an exponent e is npos and substr returns the whole text.
                const std::string mantissaText = text.substr(0, e);
                // Only zeros behind a decimal point are padding. A whole number such as "1200"
                // needs its final zeros.
                if (mantissaText.find('.') != std::string::npos) {
                    EXPECT_NE(mantissaText.back(), '0') << text;
                    EXPECT_NE(mantissaText.back(), '.') << text;
                }
                // Read from the rounded text, so a carry is included: 9.999999999995e15 with three
                // digits is 1.00e+16 and therefore expects the exponent form. atoi copes with the
                // sign and the leading zeros.
                const int decimalExponent = std::atoi(rounded.c_str() + rounded.find('e') + 1);
                EXPECT_EQ(e == std::string::npos, decimalExponent >= -12 && decimalExponent < 16)
                    << text;
            }
        }
    }
}

// A NaN's sign bit depends on the processor that computed it (x86 sets it
// for inf - inf, WebAssembly does not); its text must not.
TEST(NaNChars, AreTheSameForEitherSignBit) {
    // copysign sets the sign bit directly, and the assertion after it confirms that the two NaNs
    // in the loop really differ.
    const double negativeNaN = std::copysign(kNaN, -1.0);
    ASSERT_TRUE(std::signbit(negativeNaN));
    for (const double nan : {kNaN, negativeNaN}) {
        EXPECT_EQ(ExactChars(nan), "nan");
        EXPECT_EQ(ShortestWithin(nan, 12), "nan");
    }
}

// dropZeros decides what happens to zeros at the end of the mantissa: 7.5e301 with three digits is
// "7.50e+301" when they stay and "7.5e+301" when they go.
struct ExponentFormCase {
    double value;
    int significant;
    bool dropZeros;
    const char* text;
};

void PrintTo(const ExponentFormCase& c, std::ostream* os) {
    *os << Printf("%.*g", 17, c.value) << " with " << c.significant << " digits";
}

class ExponentCharsTest : public ::testing::TestWithParam<ExponentFormCase> {};

// printf's "%.*e" gives the digits; the exponent loses its padding and keeps
// its sign, as the command line reads numbers.
TEST_P(ExponentCharsTest, WritesPrintfsMantissaAndASignedExponent) {
    const ExponentFormCase& c = GetParam();
    EXPECT_EQ(ExponentChars(c.value, c.significant, c.dropZeros), c.text);
    const std::string printf = Printf("%.*e", c.significant - 1, c.value);
    // Parses the expected text, not the result, so a mistyped entry in the table is caught by
    // printf's own rounding.
    EXPECT_EQ(std::strtod(c.text, nullptr), std::strtod(printf.c_str(), nullptr)) << printf;
}

// 9.996e15 with three digits carries into the next power of ten and still shows all three digits,
// "1.00e+16". For 1.0 the exponent is "+0" where printf pads it to two digits.
INSTANTIATE_TEST_SUITE_P(Values, ExponentCharsTest,
                         ::testing::Values(ExponentFormCase{7.5e301, 3, false, "7.50e+301"},
                                           ExponentFormCase{7.5e301, 3, true, "7.5e+301"},
                                           ExponentFormCase{-1.5e-15, 4, true, "-1.5e-15"},
                                           ExponentFormCase{9.996e15, 3, false, "1.00e+16"},
                                           ExponentFormCase{2e16, 12, true, "2e+16"},
                                           ExponentFormCase{4.9e-324, 1, false, "5e-324"},
                                           ExponentFormCase{1.0, 1, false, "1e+0"}));

TEST(PrefixGroup, RoundsTheExponentDownToAPowerOf1000) {
    // The negative exponents matter most: integer division truncates towards zero and would put -1
    // and -4 into groups 0 and -1, while rounding down gives -1 and -2.
    const struct {
        int exponent;
        int group;
    } cases[] = {{0, 0},   {2, 0},   {3, 1},   {5, 1},   {6, 2},    {-1, -1},
                 {-3, -1}, {-4, -2}, {-6, -2}, {-7, -3}, {-15, -5}, {18, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(PrefixGroup(c.exponent), c.group) << c.exponent;
        // The group's prefix starts at or below the exponent, the next above it.
        EXPECT_LE(3 * c.group, c.exponent);
        // Together with the line before, this leaves exactly one valid group. For -4 it is -2,
        // since -6 is not above -4 and -3 is.
        EXPECT_GT(3 * (c.group + 1), c.exponent);
    }
}

TEST(ScaleToPrefix, DividesByThePowerOf1000) {
    // Powers of 1000 with a group of 0 or more are exact doubles in this range, so one division
    // gives the double nearest to the quotient and the results can be compared exactly.
    const struct {
        double value;
        int group;
        double scaled;
    } cases[] = {{4700.0, 1, 4.7},  {2.2e6, 2, 2.2},      {4.7e9, 3, 4.7},
                 {820.0, 0, 820.0}, {-33000.0, 1, -33.0}, {1e12, 4, 1.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleToPrefix(c.value, c.group), c.scaled) << c.value;
    }
    // Below one the power is itself rounded; the quotient stays within an ulp.
    EXPECT_DOUBLE_EQ(ScaleToPrefix(1e-7, -3), 100.0);
    // EXPECT_DOUBLE_EQ allows four units in the last place, enough for a rounded power followed by
    // a rounded division.
    EXPECT_DOUBLE_EQ(ScaleToPrefix(0.0033, -1), 3.3);
    EXPECT_DOUBLE_EQ(ScaleToPrefix(1.5e-12, -4), 1.5);
}

TEST(PrefixLetter, NamesEveryPowerOf1000FromFemtoToExa) {
    // Ordered from the smallest group upwards, with the empty string for group 0. The list must
    // cover the range between the two constants, because the loop uses the distance from
    // kSmallestPrefixGroup as the index.
    const char* const letters[] = {"f", "p", "n", "\xB5", "m", "", "k", "M", "G", "T", "P", "E"};
    for (int group = kSmallestPrefixGroup; group <= kLargestPrefixGroup; ++group) {
        const char* expected = letters[group - kSmallestPrefixGroup];
        EXPECT_STREQ(PrefixLetter(group), expected) << group;
        // MicroSign::kAscii changes only group -2, where the single byte 0xB5 gives way to a plain
        // "u".
        EXPECT_STREQ(PrefixLetter(group, MicroSign::kAscii), group == -2 ? "u" : expected) << group;
    }
}

// STREQ compares the characters, not the addresses. Negating a NaN flips its sign bit, which must
// not put a minus in front of the word.
TEST(NonFiniteWord, NamesInfinitiesAndNaN) {
    EXPECT_STREQ(NonFiniteWord(kInf), "unendlich");
    EXPECT_STREQ(NonFiniteWord(-kInf), "-unendlich");
    EXPECT_STREQ(NonFiniteWord(kNaN), "nicht definiert");
    EXPECT_STREQ(NonFiniteWord(-kNaN), "nicht definiert");
}

} // namespace
} // namespace dravelin

namespace dravelin {
namespace {

// plain is the full decimal text, with as many zeros as the magnitude needs.
struct PlainCase {
    double value;
    const char* plain;
};

class PlainDecimalCharsTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainDecimalCharsTest, WritesTheShortestDigitsWithoutExponent) {
    EXPECT_EQ(PlainDecimalChars(GetParam().value), GetParam().plain);
}

// The digits are the shortest that identify the double, padded with zeros: 1e23 becomes a 1 and 23
// zeros, although the double itself is slightly below that. Unlike ShortestWithin, this form keeps
// the sign of a negative zero.
INSTANTIATE_TEST_SUITE_P(Values, PlainDecimalCharsTest,
                         ::testing::Values(PlainCase{1e23, "100000000000000000000000"},
                                           PlainCase{1e-7, "0.0000001"}, PlainCase{4700.0, "4700"},
                                           PlainCase{0.1, "0.1"}, PlainCase{-12.5, "-12.5"},
                                           PlainCase{1.0 / 3.0, "0.3333333333333333"},
                                           PlainCase{0.0, "0"}, PlainCase{-0.0, "-0"},
                                           PlainCase{kInf, "inf"}, PlainCase{-kInf, "-inf"},
                                           PlainCase{kNaN, "nan"}));

// strtod is the independent reader: every text, from the smallest to the
// largest magnitudes, reads back as its value and never takes the exponent form.
TEST(PlainDecimalChars, ReadsBackExactlyAcrossTheRange) {
    // Multiplying by 7.3 covers the range in about 700 steps and changes the mantissa each time,
    // where a factor of 10 would stay close to round numbers.
    for (double value = 1e-300; value < 1e300; value *= 7.3) {
        for (const double signed_value : {value, -value}) {
            const std::string plain = PlainDecimalChars(signed_value);
            EXPECT_EQ(plain.find_first_of("eE"), std::string::npos) << plain;
            // Exact equality, since even a text of some 300 characters has to identify its double.
            EXPECT_EQ(std::strtod(plain.c_str(), nullptr), signed_value) << plain;
        }
    }
}

} // namespace
} // namespace dravelin
