// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's report and messages in English: worked examples written out,
// the same lines and numbers as the German report, and no German words.
#include "report_check.h"
#include "solver/calculate_divider.h"
#include "solver/format_value.h"
#include "tests/solver/texts/german_words.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {
namespace {

using dravelin::testing::ExpectReport;
using texts::Language;

struct EnglishCase {
    const char* name;
    int n;
    DividerRequest request;
    const char* expected; // UTF-8, LF; a message is compared the same way
};

std::string Calculate(const EnglishCase& c, Language language) {
    return CalculateDivider(c.n, c.request, language).text;
}

class EnglishReportTest : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishReportTest, WritesTheEnglishText) {
    const std::string english = Calculate(GetParam(), Language::kEnglish);
    ExpectReport(english, GetParam().expected);
    EXPECT_EQ(dravelin::testing::GermanWordIn(ReportToUtf8(english)), std::nullopt);
}

// The numbers of each line of a report (runs of digits, points, signs and
// "%"), which the two languages share; the words between them are left out.
std::vector<std::vector<std::string>> NumbersByLine(const std::string& windows1252) {
    std::vector<std::vector<std::string>> lines(1);
    std::string number;
    const auto endNumber = [&] {
        if (!number.empty()) {
            lines.back().push_back(number);
            number.clear();
        }
    };
    for (const char c : windows1252) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '+' ||
            c == '%') {
            number += c;
            continue;
        }
        endNumber();
        if (c == '\n') {
            lines.emplace_back();
        }
    }
    endNumber();
    return lines;
}

TEST_P(EnglishReportTest, HasTheLinesAndNumbersOfTheGermanText) {
    const std::string german = Calculate(GetParam(), Language::kGerman);
    const std::string english = Calculate(GetParam(), Language::kEnglish);
    EXPECT_EQ(NumbersByLine(english), NumbersByLine(german)) << ReportToUtf8(english);
    EXPECT_EQ(CalculateDivider(GetParam().n, GetParam().request, Language::kEnglish).solved,
              CalculateDivider(GetParam().n, GetParam().request, Language::kGerman).solved);
}

constexpr double kMax = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Reports, EnglishReportTest,
    ::testing::Values(
        EnglishCase{"R2Unknown",
                    12,
                    {12, 5, 10000, 0, 0, 1, 1},
                    "Solution\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                    "Resistance = 16.8 kOhm\nDeviation: -4.8 %\n"},
        EnglishCase{"ExactHit",
                    12,
                    {10, 5, 10000, 0, 0, 1, 1},
                    "Solution\nU1 = 10.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 10.0 kOhm\n"
                    "Resistance = 20.0 kOhm\nDeviation: < 1ppm\n"},
        EnglishCase{"U1Unknown",
                    12,
                    {0, 3.3, 10000, 4700, 0, 1, 1},
                    "Solution\nU1 = 10.3 V\nU2 = 3.3 V\nR1 = 10.0 kOhm\nR2 = 4.7 kOhm\n"
                    "Resistance = 14.7 kOhm\n"},
        // Micro is the one character beyond ASCII.
        EnglishCase{"MicroVolts",
                    12,
                    {1.2e-6, 0.5e-6, 10000, 0, 0, 1, 1},
                    "Solution\nU1 = 1.2 µV\nU2 = 0.5 µV\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                    "Resistance = 16.8 kOhm\nDeviation: -4.8 %\n"},
        EnglishCase{"TotalOverflows",
                    12,
                    {1e-300, 0, kMax, kMax, 0, 1, 1},
                    "Solution\nU1 = 1e-300 V\nU2 = 0V\nR1 = 1.8e+308 Ohm\nR2 = 1.8e+308 Ohm\n"
                    "Resistance = infinite Ohm\n"},
        EnglishCase{"DesignBothVoltagesDeviate",
                    12,
                    {12, 5, 0, 0, 10000, 1, 1},
                    "Solution:\nR1 = 5.6 kOhm\nR2 = 3.9 kOhm\nResistance = 9.5 kOhm\n\n"
                    "\nDeviation for U1 = 12.0 V:\nU2 = 4.9 V\n-1.5 %\n"
                    "\nDeviation for U2 = 5.0 V:\nU1 = 12.2 V\n1.5 %\n"},
        EnglishCase{"DesignRatioMet",
                    12,
                    {10, 5, 0, 0, 20000, 1, 1},
                    "Solution:\nR1 = 10.0 kOhm\nR2 = 10.0 kOhm\nResistance = 20.0 kOhm\n\n"
                    "U1 = 10.0  V\nU2 = 5.0  V\n"},
        EnglishCase{"DesignSeriesPairs",
                    12,
                    {12, 5, 0, 0, 10000, 2, 2},
                    "Solution:\nR1 = 220.0 Ohm in series with 5.6 kOhm\n"
                    "R2 = 270.0 Ohm in series with 3.9 kOhm\nResistance = 10.0 kOhm\n\n"
                    "\nDeviation for U1 = 12.0 V:\nU2 = 5.0 V\n0.2 %\n"
                    "\nDeviation for U2 = 5.0 V:\nU1 = 12.0 V\n-0.2 %\n"},
        // 2.7 k parallel to 27 k is 2454.5 Ohm, within 10 % of the 2450 Ohm R1 needs.
        EnglishCase{"DesignParallelPair",
                    12,
                    {12, 5, 0, 0, 4200, 2, 1},
                    "Solution:\nR1 = 2.7 kOhm parallel to 27.0 kOhm\nR2 = 1.8 kOhm\n"
                    "Resistance = 4.3 kOhm\n\n"
                    "\nDeviation for U1 = 12.0 V:\nU2 = 5.1 V\n1.5 %\n"
                    "\nDeviation for U2 = 5.0 V:\nU1 = 11.8 V\n-1.5 %\n"}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Messages, EnglishReportTest,
    ::testing::Values(
        EnglishCase{"NoSeries", -1, {12, 5, 10000, 0, 0, 1, 1}, "Please select a resistor series."},
        EnglishCase{
            "NoVoltage", 12, {0, 0, 1000, 0, 0, 1, 1}, "At least one voltage must be given!"},
        EnglishCase{"NoUnknown", 12, {12, 5, 1000, 1000, 0, 1, 1}, "No unknowns (U1, U2, R1, R2)"},
        EnglishCase{"NoTotal", 12, {12, 5, 0, 0, 0, 1, 1}, "Total resistance must be given!"},
        EnglishCase{"NoR1", 12, {12, 5, 0, 0, 4200, 1, 1}, "No solution could be found for R1!"},
        EnglishCase{"NoR2", 12, {12, 13, 10000, 0, 0, 1, 1}, "No solution could be found for R2"},
        EnglishCase{"NoU1", 12, {0, 5, 1000, -1000, 0, 1, 1}, "No solution could be found for U1!"},
        EnglishCase{
            "NoU2", 12, {12, 0, 1000, -1000, 0, 1, 1}, "No solution could be found for U2!"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(EnglishReport, MessagesAreKnownByName) {
    const CalculationResult result =
        CalculateDivider(12, DividerRequest{12, 5, 0, 0, 0, 1, 1}, Language::kEnglish);
    EXPECT_FALSE(result.solved);
    EXPECT_EQ(result.message, Message::kNoTotalResistance);
}

struct WordCase {
    double value;
    const char* german;
    const char* english;
};

// The words for numbers that are not finite.
TEST(EnglishReport, NamesNumbersThatAreNotFinite) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const WordCase& c : std::array<WordCase, 3>{{{kInf, "unendlich ", "infinite "},
                                                      {-kInf, "-unendlich ", "-infinite "},
                                                      {nan, "nicht definiert ", "undefined "}}}) {
        EXPECT_EQ(FormatReportValue(c.value, Language::kGerman), c.german);
        EXPECT_EQ(FormatReportValue(c.value, Language::kEnglish), c.english);
        EXPECT_EQ(FormatReportPart(c.value, Language::kEnglish), c.english);
    }
    EXPECT_EQ(FormatReportDeviation(nan, Language::kEnglish), "undefined");
    EXPECT_EQ(FormatReportDeviation(kInf, Language::kGerman), "nicht definiert");
}

} // namespace
} // namespace dravelin
