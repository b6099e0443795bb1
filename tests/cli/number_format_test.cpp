// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the command line writes them: exact doubles and readable values.
#include "cli/number_format.h"
#include "solver/value_parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace dravelin::cli {
namespace {

class FormatExactTest : public ::testing::TestWithParam<double> {};

// The test process runs in the C locale, so printf is the reference.
TEST_P(FormatExactTest, MatchesPrintfPercent17g) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.17g", GetParam());
    EXPECT_EQ(FormatExact(GetParam()), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatExactTest,
                         ::testing::Values(0.0, -0.0, 1.0, 10.0, 1.2000000000000002,
                                           820.0000000000001, 4700.0, 0.1, 1.0 / 3.0, -2.5e-300,
                                           1e-5, 0.0001, 1e16, 1e17, 1e21, 123456789012345678.0,
                                           1e300, 4.9406564584124654e-324,
                                           std::numeric_limits<double>::max(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()));

struct ReadableRow {
    double value;
    const char* text;
};

class FormatReadableTest : public ::testing::TestWithParam<ReadableRow> {};

TEST_P(FormatReadableTest, ScalesToAPrefixAndReadsBack) {
    const ReadableRow& row = GetParam();
    EXPECT_EQ(FormatReadable(row.value), row.text);
    double back = 0.0;
    EXPECT_TRUE(ParseValue(FormatReadable(row.value), back)) << row.text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatReadableTest,
    ::testing::Values(ReadableRow{4700.0, "4.7k"}, ReadableRow{820.0000000000001, "820"},
                      ReadableRow{0.047, "47m"}, ReadableRow{0.5, "500m"}, ReadableRow{1e9, "1G"},
                      ReadableRow{999999.7, "1M"}, ReadableRow{2454.5454545454545, "2.45455k"},
                      ReadableRow{1e-7, "100n"}, ReadableRow{2.2e-6, "2.2u"},
                      ReadableRow{1e-12, "1p"}, ReadableRow{1e-13, "1e-13"},
                      ReadableRow{1e15, "1e+15"}, ReadableRow{-47000.0, "-47k"},
                      ReadableRow{0.0, "0"}, ReadableRow{1.8e302, "1.8e+302"}));

// The readable style with a unit, and what no number can show.
struct QuantityRow {
    double value;
    const char* unit;
    const char* text;
};

class FormatQuantityTest : public ::testing::TestWithParam<QuantityRow> {};

TEST_P(FormatQuantityTest, ValueBlankPrefixAndUnit) {
    EXPECT_EQ(FormatQuantity(GetParam().value, GetParam().unit), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatQuantityTest,
    ::testing::Values(QuantityRow{3320.0, "Ohm", "3.32 kOhm"}, QuantityRow{12.0, "V", "12 V"},
                      QuantityRow{0.0033, "V", "3.3 mV"}, QuantityRow{1e9, "Ohm", "1 GOhm"},
                      QuantityRow{1.8e302, "V", "1.8e+302 V"}, QuantityRow{1e-13, "V", "1e-13 V"},
                      QuantityRow{-2.2e-6, "V", "-2.2 uV"}, QuantityRow{0.0, "V", "0 V"},
                      QuantityRow{std::numeric_limits<double>::infinity(), "V", "infinite"},
                      QuantityRow{-std::numeric_limits<double>::infinity(), "V", "-infinite"},
                      QuantityRow{std::numeric_limits<double>::quiet_NaN(), "V", "undefined"}));

struct DeviationRow {
    double deviation;
    const char* text;
};

class FormatDeviationTextTest : public ::testing::TestWithParam<DeviationRow> {};

TEST_P(FormatDeviationTextTest, PercentWithThreeDigits) {
    EXPECT_EQ(FormatDeviationText(GetParam().deviation), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatDeviationTextTest,
    ::testing::Values(DeviationRow{0.006, "0.6 %"}, DeviationRow{0.00625, "0.625 %"},
                      DeviationRow{-0.10204, "-10.2 %"}, DeviationRow{0.0107527, "1.08 %"},
                      DeviationRow{9.9e-7, "< 1ppm"}, DeviationRow{-9.9e-7, "< 1ppm"},
                      DeviationRow{1e-6, "0.0001 %"}, DeviationRow{1e300, "1e+302 %"},
                      DeviationRow{std::numeric_limits<double>::infinity(), "undefined"},
                      DeviationRow{std::numeric_limits<double>::quiet_NaN(), "undefined"}));

TEST(FormatPercent, ThreeSignificantDigits) {
    EXPECT_EQ(FormatPercent(10.000000000000002), "10 %");
    EXPECT_EQ(FormatPercent(0.625), "0.625 %");
    EXPECT_EQ(FormatPercent(std::numeric_limits<double>::infinity()), "infinite");
}

} // namespace
} // namespace dravelin::cli
