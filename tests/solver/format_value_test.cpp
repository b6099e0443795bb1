// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/format_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace dravelin {
namespace {

struct FormatCase {
    double value;
    const char* text; // Windows-1252
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value;
}

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueTest, ShowsTheValue) {
    EXPECT_EQ(FormatValue(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, FormatValueTest,
    ::testing::Values(FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{4.7, "4.7 "},
                      FormatCase{12, "12.0 "}, FormatCase{0.5, "0.5 "}, FormatCase{0.012, "0.0 "},
                      FormatCase{0.0042, "4.2 m"}, FormatCase{0.0099999, "10.0 m"},
                      FormatCase{0.00047, "0.5 m"}, FormatCase{0.00002, "0.0 m"},
                      FormatCase{999.6, "1000.0 "}, FormatCase{1000, "1.0 k"},
                      FormatCase{0.001, "1.0 m"}, FormatCase{1234, "1.2 k"},
                      FormatCase{12345, "12.3 k"}, FormatCase{123456, "123.0 k"},
                      FormatCase{999600, "1000.0 k"}, FormatCase{2200000, "2.2 M"},
                      FormatCase{4700000000, "4.7 G"}, FormatCase{-0.0033, "-3.3 m"},
                      FormatCase{-47000, "-47.0 k"}));

// The tie band of the rounding (456.55, 457.55), exact ties of the printed
// digit going away from zero (8250 has the mantissa 8.25 exactly), and a
// negative mantissa that prints as zero keeping its sign.
INSTANTIATE_TEST_SUITE_P(Ties, FormatValueTest,
                         ::testing::Values(FormatCase{456.55, "456.0 "},
                                           FormatCase{457.55, "458.0 "}, FormatCase{8250, "8.3 k"},
                                           FormatCase{-2.25, "-2.3 "}, FormatCase{2.25, "2.3 "},
                                           FormatCase{0.25, "0.3 "}, FormatCase{-0.25, "-0.3 "},
                                           FormatCase{9.75, "9.8 "}, FormatCase{99.95, "100.0 "},
                                           FormatCase{-0.04, "-0.0 "}));

INSTANTIATE_TEST_SUITE_P(
    FurtherPrefixes, FormatValueTest,
    ::testing::Values(FormatCase{4.7e-6, "4.7 \xB5"}, FormatCase{2.2e-9, "2.2 n"},
                      FormatCase{1.5e-12, "1.5 p"}, FormatCase{3.3e-15, "3.3 f"},
                      FormatCase{1e12, "1.0 T"}, FormatCase{4.7e15, "4.7 P"},
                      FormatCase{2.2e18, "2.2 E"}, FormatCase{1e-17, "0.0 f"},
                      FormatCase{std::numeric_limits<double>::infinity(), "inf "},
                      FormatCase{-std::numeric_limits<double>::infinity(), "-inf "},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "0"}));

TEST(FormatValue, KeepsItsShapeAtTheEndsOfTheDoubleRange) {
    for (double value :
         {std::numeric_limits<double>::max(), -1e300, std::numeric_limits<double>::denorm_min()}) {
        const std::string text = FormatValue(value);
        ASSERT_GE(text.size(), 4u) << value;
        EXPECT_EQ(text.substr(text.size() - 2, 1), " ") << text;
        EXPECT_EQ(text.find('e'), std::string::npos) << "no exponent form: " << text;
    }
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::denorm_min()), "0.0 f");
}

// The dialog's report: FormatValue's own text as far as its prefixes reach,
// exponent form beyond them, words for what is not a finite number.
class FormatReportValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatReportValueTest, ShowsTheValue) {
    EXPECT_EQ(FormatReportValue(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    BeyondThePrefixes, FormatReportValueTest,
    ::testing::Values(FormatCase{1.8e302, "1.8e+302 "}, FormatCase{1e21, "1e+21 "},
                      FormatCase{-4.567e25, "-4.57e+25 "},
                      FormatCase{std::numeric_limits<double>::max(), "1.8e+308 "},
                      FormatCase{9.9e-18, "9.9e-18 "}, FormatCase{-1e-300, "-1e-300 "},
                      FormatCase{std::numeric_limits<double>::denorm_min(), "4.94e-324 "},
                      FormatCase{std::numeric_limits<double>::infinity(), "unendlich "},
                      FormatCase{-std::numeric_limits<double>::infinity(), "-unendlich "},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "nicht definiert "}));

// The last values that still have a prefix keep FormatValue's text.
INSTANTIATE_TEST_SUITE_P(AtTheEndsOfThePrefixes, FormatReportValueTest,
                         ::testing::Values(FormatCase{0.0, "0"}, FormatCase{9.9996e20, "1000.0 E"},
                                           FormatCase{-2.2e18, "-2.2 E"},
                                           FormatCase{1e-17, "0.0 f"},
                                           FormatCase{3.3e-15, "3.3 f"}));

TEST(FormatReportValue, AgreesWithFormatValueWhereverAPrefixReaches) {
    // Three values in every decade from 1e-17 to 1e21, of both signs.
    for (int decade = -17; decade <= 20; ++decade) {
        for (double mantissa : {1.0, 4.75, 9.995}) {
            for (double sign : {1.0, -1.0}) {
                const double value = sign * mantissa * std::pow(10.0, decade);
                EXPECT_EQ(FormatReportValue(value), FormatValue(value)) << value;
            }
        }
    }
}

// A resistor part of the report: the third significant digit stays where it
// is not 0, so that the text names the part; every other value keeps the
// report's common form.
class FormatReportPartTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatReportPartTest, NamesThePart) {
    EXPECT_EQ(FormatReportPart(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    ThirdDigit, FormatReportPartTest,
    ::testing::Values(FormatCase{1150, "1.15 k"}, FormatCase{1150.0000000000002, "1.15 k"},
                      FormatCase{3010, "3.01 k"}, FormatCase{9090, "9.09 k"},
                      FormatCase{1.15, "1.15 "}, FormatCase{4.99e-3, "4.99 m"},
                      FormatCase{1.21e-6, "1.21 \xB5"}, FormatCase{2.05e-15, "2.05 f"},
                      FormatCase{1.15e6, "1.15 M"}, FormatCase{9.53e9, "9.53 G"},
                      FormatCase{1.02e12, "1.02 T"}, FormatCase{3.32e15, "3.32 P"},
                      FormatCase{1.05e18, "1.05 E"}, FormatCase{8250, "8.25 k"},
                      FormatCase{9089.999999999998, "9.09 k"},
                      FormatCase{1.0699999999999998e3, "1.07 k"}));

// Where the third digit is 0 (also after rounding) or the common form shows
// it anyway, nothing changes.
INSTANTIATE_TEST_SUITE_P(
    CommonForm, FormatReportPartTest,
    ::testing::Values(FormatCase{4700, "4.7 k"}, FormatCase{30100, "30.1 k"},
                      FormatCase{115, "115.0 "}, FormatCase{10000, "10.0 k"},
                      FormatCase{1000, "1.0 k"}, FormatCase{2.0, "2.0 "},
                      FormatCase{8.200000000000001e3, "8.2 k"}, FormatCase{1004, "1.0 k"},
                      FormatCase{1104, "1.1 k"}, FormatCase{2996, "3.0 k"},
                      FormatCase{9996, "10.0 k"}, FormatCase{1.3e6, "1.3 M"}, FormatCase{0.0, "0"},
                      FormatCase{1.15e21, "1.15e+21 "}, FormatCase{4.7e-18, "4.7e-18 "},
                      FormatCase{std::numeric_limits<double>::infinity(), "unendlich "},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "nicht definiert "}));

// Below 1 before the prefix the common form keeps one decimal only; a
// non-zero third digit brings all three back, a part of two digits keeps the
// common form (0.47 as E24 has always shown it).
INSTANTIATE_TEST_SUITE_P(
    BelowOneBeforeThePrefix, FormatReportPartTest,
    ::testing::Values(FormatCase{0.115, "0.115 "}, FormatCase{0.0115, "0.0115 "},
                      FormatCase{0.0999, "0.0999 "}, FormatCase{1.15e-4, "0.115 m"},
                      FormatCase{2.05e-5, "0.0205 m"}, FormatCase{0.47, "0.5 "},
                      FormatCase{0.13, "0.1 "}, FormatCase{0.012, "0.0 "},
                      FormatCase{4e-4, "0.4 m"}, FormatCase{0.9999, "1.0 "}));

struct DeviationCase {
    double deviation;
    const char* text;
};

void PrintTo(const DeviationCase& c, std::ostream* os) {
    *os << c.deviation;
}

class FormatReportDeviationTest : public ::testing::TestWithParam<DeviationCase> {};

TEST_P(FormatReportDeviationTest, ShowsTheDeviation) {
    EXPECT_EQ(FormatReportDeviation(GetParam().deviation), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Deviations, FormatReportDeviationTest,
    ::testing::Values(DeviationCase{-0.0482, "-4.8 %"}, DeviationCase{5e-7, "< 1ppm"},
                      DeviationCase{0.0, "< 1ppm"}, DeviationCase{9.99e-7, "< 1ppm"},
                      DeviationCase{-9.99e-7, "< 1ppm"}, DeviationCase{0.000001, "0.1 m%"},
                      DeviationCase{0.00004, "4.0 m%"}, DeviationCase{0.0256, "2.6 %"},
                      DeviationCase{0.00005, "5.0 m%"}, DeviationCase{1e30, "1e+32 %"},
                      DeviationCase{std::numeric_limits<double>::infinity(), "nicht definiert"},
                      DeviationCase{-std::numeric_limits<double>::infinity(), "nicht definiert"},
                      DeviationCase{std::numeric_limits<double>::quiet_NaN(), "nicht definiert"}));

TEST(FormatOneDecimal, RoundsTheExactBinaryValueOutsideTies) {
    EXPECT_EQ(FormatOneDecimal(1234.5678), "1234.6");
    EXPECT_EQ(FormatOneDecimal(-0.05), "-0.1"); // -0.05 is just above -0.05 in magnitude
    EXPECT_EQ(FormatOneDecimal(0.15), "0.1");   // the double is just below 0.15
}

} // namespace
} // namespace dravelin
