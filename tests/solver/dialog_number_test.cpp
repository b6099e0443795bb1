// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the numbers of the dialog's fields.
#include "solver/dialog_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace dravelin {
namespace {

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name << " \"" << c.text << '"';
}

class ParseDialogNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ParseDialogNumberTest, ReadsAcceptedText) {
    const std::optional<double> read = ParseDialogNumber(GetParam().text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, GetParam().value);
    EXPECT_EQ(std::signbit(*read), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseDialogNumberTest,
    ::testing::Values(
        ReadCase{"integer", "4700", 4700.0}, ReadCase{"zero", "0", 0.0},
        ReadCase{"zero between blanks and tabs", " \t0\t ", 0.0},
        ReadCase{"zero with a point", "0.0", 0.0}, ReadCase{"zero with an exponent", "0e5", 0.0},
        ReadCase{"zero with a d exponent", "0d0", 0.0}, ReadCase{"decimal point", "3.3", 3.3},
        ReadCase{"leading point", ".5", 0.5}, ReadCase{"trailing point", "5.", 5.0},
        ReadCase{"plus sign", "+12", 12.0}, ReadCase{"plus sign and point", "+.5", 0.5},
        ReadCase{"plus sign and exponent", "+1e3", 1000.0}, ReadCase{"negative", "-5", -5.0},
        ReadCase{"negative with a point", "-0.25", -0.25}, ReadCase{"exponent e", "1e3", 1000.0},
        ReadCase{"exponent E", "1E3", 1000.0}, ReadCase{"exponent d", "1d3", 1000.0},
        ReadCase{"exponent D with sign", "2.5D-3", 0.0025},
        ReadCase{"exponent d with plus", "1d+3", 1000.0},
        ReadCase{"negative with D", "-2.5D-3", -0.0025}, ReadCase{"blanks around", "  12  ", 12.0},
        ReadCase{"largest double", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        ReadCase{"subnormal", "1e-310", 1e-310},
        ReadCase{"smallest subnormal", "4.9e-324", std::numeric_limits<double>::denorm_min()},
        ReadCase{"underflow of a text that starts with 0", "01e-999", 0.0},
        ReadCase{"correctly rounded", "0.30000000000000004", 0.30000000000000004}));

class ParseDialogNumberRefusalTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ParseDialogNumberRefusalTest, RefusesText) {
    EXPECT_FALSE(ParseDialogNumber(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseDialogNumberRefusalTest,
    ::testing::Values(
        ReadCase{"empty", "", 0}, ReadCase{"blanks only", "   ", 0},
        ReadCase{"decimal comma", "1,5", 0}, ReadCase{"letter first", "abc", 0},
        ReadCase{"unit after the number", "12V", 0},
        ReadCase{"prefix letter after the number", "4.7k", 0},
        ReadCase{"zero with a sign", "-0", 0}, ReadCase{"zero with a plus sign", "+0", 0},
        ReadCase{"zero beginning with the point", ".0", 0},
        ReadCase{"exponent letter without digits", "1e", 0},
        ReadCase{"exponent sign without digits", "1e+", 0}, ReadCase{"d without digits", "1d", 0},
        ReadCase{"point alone", ".", 0}, ReadCase{"sign alone", "-", 0},
        ReadCase{"plus alone", "+", 0}, ReadCase{"two signs", "+-1", 0},
        ReadCase{"blank inside", "1 2", 0}, ReadCase{"blank after the sign", "- 1", 0},
        ReadCase{"hexadecimal", "0x10", 0}, ReadCase{"infinity written out", "inf", 0},
        ReadCase{"not a number written out", "nan", 0},
        ReadCase{"overflow to infinity", "1e999", 0}, ReadCase{"overflow with d", "1d999", 0},
        ReadCase{"overflow of a text that starts with 0", "01e999", 0},
        ReadCase{"negative overflow", "-1e999", 0},
        ReadCase{"overflow just above the largest double", "1.8e308", 0},
        ReadCase{"underflow to zero", "1e-999", 0}, ReadCase{"negative underflow", "-1e-999", 0},
        ReadCase{"newline is no blank", "\n5", 0}));

TEST(ParseDialogNumber, ReadsOnlyTheFirst31Characters) {
    // 31 characters of a number; whatever follows them is not read at all.
    const std::string digits31 = "1234567890123456789012345678901";
    EXPECT_EQ(ParseDialogNumber(digits31 + "V"), 1234567890123456789012345678901.0);
    EXPECT_EQ(ParseDialogNumber(std::string(30, ' ') + "7" + "junk"), 7.0);
    // The 32nd character is cut off, so the blanks leave nothing to read.
    EXPECT_FALSE(ParseDialogNumber(std::string(31, ' ') + "7").has_value());
}

struct WriteCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatDialogNumberTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FormatDialogNumberTest, WritesLikePercentG) {
    EXPECT_EQ(FormatDialogNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatDialogNumberTest,
    ::testing::Values(WriteCase{"zero", 0.0, "0"}, WriteCase{"integer", 4700.0, "4700"},
                      WriteCase{"one third", 1.0 / 3.0, "0.333333333333333"},
                      WriteCase{"negative", -2.5, "-2.5"}, WriteCase{"2e20", 2e20, "2e+020"},
                      WriteCase{"1e15", 1e15, "1e+015"},
                      WriteCase{"1e15 - 1", 999999999999999.0, "999999999999999"},
                      WriteCase{"0.0001", 0.0001, "0.0001"},
                      WriteCase{"below 0.0001", 0.00001, "1e-005"},
                      WriteCase{"negative exponent form", -1.5e-7, "-1.5e-007"},
                      WriteCase{"three-digit exponent", 1e300, "1e+300"},
                      WriteCase{"15 digits rounded", 1234567.89012345678, "1234567.89012346"}));

} // namespace
} // namespace dravelin
