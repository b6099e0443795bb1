// SPDX-License-Identifier: GPL-3.0-or-later
// The one percent rule of the command line and the finder's fields.
#include "solver/percent_text.h"

#include "solver/value_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace dravelin {
namespace {

std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    if (!ParseValue(text, value)) {
        return std::nullopt;
    }
    return value;
}

struct PercentRow {
    const char* name;
    std::string text;
    PercentUnits units;
    PercentFault fault;
    double written;
    double fraction;
};

std::ostream& operator<<(std::ostream& out, const PercentRow& row) {
    return out << row.name;
}

class ReadPercentTest : public ::testing::TestWithParam<PercentRow> {};

TEST_P(ReadPercentTest, ReadsTheNumberTheUnitAndTheRange) {
    const PercentRow& row = GetParam();
    const PercentReading reading = ReadPercent(row.text, row.units, Number);
    EXPECT_EQ(reading.fault, row.fault);
    if (row.fault != PercentFault::kNotANumber) {
        EXPECT_EQ(reading.written, row.written);
        EXPECT_EQ(reading.fraction, row.fraction);
    }
}

constexpr PercentUnits kPercent = PercentUnits::kPercent;
constexpr PercentUnits kPpm = PercentUnits::kPercentOrPpm;
constexpr PercentFault kNone = PercentFault::kNone;
constexpr PercentFault kNotANumber = PercentFault::kNotANumber;
constexpr PercentFault kOutOfRange = PercentFault::kOutOfRange;

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadPercentTest,
    ::testing::Values(PercentRow{"Plain", "10", kPercent, kNone, 10.0, 0.1},
                      PercentRow{"WithSign", "10%", kPercent, kNone, 10.0, 0.1},
                      PercentRow{"Prefixed", "500m%", kPercent, kNone, 0.5, 0.005},
                      PercentRow{"Zero", "0", kPercent, kNone, 0.0, 0.0},
                      PercentRow{"JustBelowTheWhole", "99.99999999999999", kPercent, kNone,
                                 99.99999999999999, 99.99999999999999 / 100.0},
                      PercentRow{"TheWhole", "100%", kPercent, kOutOfRange, 100.0, 1.0},
                      PercentRow{"Negative", "-1", kPercent, kOutOfRange, -1.0, -0.01},
                      PercentRow{"NegativeZero", "-0", kPercent, kOutOfRange, -0.0, -0.0},
                      PercentRow{"NegativeZeroPpm", "-0ppm", kPpm, kOutOfRange, -0.0, -0.0},
                      PercentRow{"PpmWhereOnlyPercent", "50ppm", kPercent, kNotANumber, 0.0, 0.0},
                      PercentRow{"Ppm", "50ppm", kPpm, kNone, 50.0, 50.0 / 1e6},
                      PercentRow{"PercentWherePpmToo", "0.1%", kPpm, kNone, 0.1, 0.1 / 100.0},
                      PercentRow{"MillionPpm", "1Mppm", kPpm, kOutOfRange, 1e6, 1.0},
                      PercentRow{"TwoUnits", "5%ppm", kPpm, kNotANumber, 0.0, 0.0},
                      PercentRow{"UnitTwice", "5%%", kPercent, kNotANumber, 0.0, 0.0},
                      PercentRow{"UnitAlone", "%", kPercent, kNotANumber, 0.0, 0.0},
                      PercentRow{"BlankBeforeUnit", "5 %", kPercent, kNotANumber, 0.0, 0.0},
                      PercentRow{"Comma", "0,5", kPercent, kNotANumber, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<PercentRow>& row) { return std::string(row.param.name); });

TEST(ReadPercent, GivesTheNumberWithoutItsUnit) {
    EXPECT_EQ(ReadPercent("abc%", PercentUnits::kPercent, Number).number, "abc");
    EXPECT_EQ(ReadPercent("abcppm", PercentUnits::kPercentOrPpm, Number).number, "abc");
    EXPECT_EQ(ReadPercent("abcppm", PercentUnits::kPercent, Number).number, "abcppm");
}

// The number the next reading gets, whatever the text.
double gNumber = 0.0;
std::optional<double> GivenNumber(std::string_view) {
    return gNumber;
}

// The range is checked on the number as written; the largest double below
// the whole must still give a fraction below 1, which callers that check
// the fraction rely on.
TEST(ReadPercent, TheLargestNumberBelowTheWholeStaysBelowOne) {
    for (const auto& [text, whole] : {std::pair{"x%", 100.0}, std::pair{"xppm", 1e6}}) {
        gNumber = std::nextafter(whole, 0.0);
        const PercentReading reading = ReadPercent(text, PercentUnits::kPercentOrPpm, GivenNumber);
        EXPECT_EQ(reading.fault, PercentFault::kNone) << text;
        EXPECT_LT(reading.fraction, 1.0) << text;
        gNumber = whole;
        EXPECT_EQ(ReadPercent(text, PercentUnits::kPercentOrPpm, GivenNumber).fault,
                  PercentFault::kOutOfRange)
            << text;
    }
}

} // namespace
} // namespace dravelin
