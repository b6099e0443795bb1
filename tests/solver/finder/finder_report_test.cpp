// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/finder_report.h"

#include "core/iec_series_table.h"
#include "core/power_of_ten.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/finder_csv.h"
#include "solver/finder/finder_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// A lone part is its own leg: its value doubles as the first part and the second stays 0.0, which
// the CSV writes as an empty cell.
FoundLeg Single(double v) {
    return {v, LegKind::kSingle, v, 0.0};
}
// Pass the larger part first, because nothing here reorders them. The leg's value is the sum, so
// Series(5600, 220) stands for 5820 with 5600 kept as the first part.
FoundLeg Series(double larger, double smaller) {
    return {SeriesValue(smaller, larger), LegKind::kSeries, larger, smaller};
}

// The text under test is formatted while the parameters are built, before a test body runs.
// `actual` therefore owns its string, while `name` and `expected` point to literals that live as
// long as the program.
struct TextCase {
    const char* name;
    std::string actual;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in TextCase's namespace.
// Without it a failing case would be printed as raw bytes rather than by its name.
std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.name;
}

// One fixture serves the three suites below, and each case's `name` becomes the last part of its
// test name. Names must therefore be unique within a suite and made of letters and digits.
class FinderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FinderText, ReadsAsExpected) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// Parts as the series form them (1000 * 7.87 is not the double 7870) show
// every digit and no more.
INSTANTIATE_TEST_SUITE_P(
    Parts, FinderText,
    ::testing::Values(
        TextCase{"E96ThreeDigits", FormatPart(1000 * 7.87, 3), "7.87 kOhm"},
        TextCase{"E96AtOneKilo", FormatPart(1000 * 1.02, 3), "1.02 kOhm"},
        TextCase{"E96WholeDecade", FormatPart(1000, 3), "1.00 kOhm"},
        TextCase{"E24SmallDecade", FormatPart(10 * 16.0), "160 Ohm"},
        TextCase{"E24WithTrailingZero", FormatPart(1000 * 1.2000000000000002), "1.2 kOhm"},
        TextCase{"E24WholeDecade", FormatPart(1000), "1.0 kOhm"},
        TextCase{"OwnValueFourDigits", FormatPart(4753), "4.753 kOhm"},
        TextCase{"Milliohms", FormatPart(0.047), "47 mOhm"},
        TextCase{"Gigaohms", FormatPart(2.2e9), "2.2 GOhm"},
        TextCase{"BeyondThePrefixes", FormatPart(4.7e15), "4.7e+15 Ohm"},
        TextCase{"Infinite", FormatPart(INFINITY), "unendlich"},
        TextCase{"Undefined", FormatPart(NAN), "nicht definiert"},
        TextCase{"LegInSeries", FormatLeg(Series(7870, 160), 3), "7.87 kOhm in Reihe zu 160 Ohm"},
        TextCase{"LegParallel",
                 FormatLeg({ParallelValue(6200, 100000), LegKind::kParallel, 6200, 100000}),
                 "6.2 kOhm parallel zu 100 kOhm"}),
    [](const auto& c) { return std::string(c.param.name); });

// FormatFigure rounds to four significant digits, FormatGiven to six, and both drop trailing
// zeros. The prefix has to suit the rounded number: 999.96 becomes 1000 at four digits and so
// reads 1 kOhm, not 1000 Ohm. Values outside the prefixes fall back to an exponent. The micro sign
// is the single byte B5, not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Figures, FinderText,
    ::testing::Values(TextCase{"FourDigits", FormatFigure(3.25162, "V"), "3.252 V"},
                      TextCase{"TrailingZerosDropped", FormatFigure(0.00121, "A"), "1.21 mA"},
                      TextCase{"Whole", FormatFigure(12, "V"), "12 V"},
                      TextCase{"RoundsIntoTheNextPrefix", FormatFigure(999.96, "Ohm"), "1 kOhm"},
                      TextCase{"Negative", FormatFigure(-0.0125, "A"), "-12.5 mA"},
                      TextCase{"Micro", FormatFigure(2.5e-6, "W"), "2.5 \xB5W"},
                      TextCase{"Tiny", FormatFigure(2.5e-15, "V"), "2.5e-15 V"},
                      TextCase{"Huge", FormatFigure(1.23456e17, "Ohm"), "1.235e+17 Ohm"},
                      TextCase{"Zero", FormatFigure(0, "V"), "0 V"},
                      TextCase{"GivenKeepsSixDigits", FormatGiven(1.234, "V"), "1.234 V"},
                      TextCase{"GivenRoundsTheSeventh", FormatGiven(1.2345678, "V"), "1.23457 V"},
                      TextCase{"GivenKilo", FormatGiven(10000, "Ohm"), "10 kOhm"},
                      TextCase{"GivenBeyondThePrefixes", FormatGiven(1.8e302, "V"), "1.8e+302 V"}),
    [](const auto& c) { return std::string(c.param.name); });

// Deviations go in as fractions. Below 0.001 they read in ppm, so 0.000999 gives +999 ppm, and
// from 0.001 on in percent with three significant digits, so 0.001 gives +0.100 %. A tiny but real
// 2e-8 is 0.02 ppm and reads "< 0.1 ppm", whereas -1.3e-16 is mere rounding noise and counts as
// exact.
INSTANTIATE_TEST_SUITE_P(
    Deviations, FinderText,
    ::testing::Values(TextCase{"Exact", FormatFinderDeviation(0.0), "0 ppm"},
                      TextCase{"WholePpm", FormatFinderDeviation(12.3e-6), "+12 ppm"},
                      TextCase{"TenthPpm", FormatFinderDeviation(-0.4e-6), "-0.4 ppm"},
                      TextCase{"Noise", FormatFinderDeviation(-1.3e-16), "0 ppm"},
                      TextCase{"BelowATenthPpm", FormatFinderDeviation(2e-8), "< 0.1 ppm"},
                      TextCase{"JustBelowATenthPercent", FormatFinderDeviation(0.000999),
                               "+999 ppm"},
                      TextCase{"ATenthPercent", FormatFinderDeviation(0.001), "+0.100 %"},
                      TextCase{"Percent", FormatFinderDeviation(0.006), "+0.600 %"},
                      TextCase{"NegativePercent", FormatFinderDeviation(-0.123449), "-12.3 %"},
                      TextCase{"Large", FormatFinderDeviation(4.06), "+406 %"},
                      TextCase{"Undefined", FormatFinderDeviation(NAN), "nicht definiert"},
                      TextCase{"Infinite", FormatFinderDeviation(-INFINITY), "nicht definiert"},
                      TextCase{"Heading", SectionHeading(3), "3 Widerst\xE4nde"}),
    [](const auto& c) { return std::string(c.param.name); });

// Every E192 value of a decade, at every decade the finder uses, reads
// differently from its neighbours: no two parts share a text.
TEST(FormatPart, KeepsEveryE192NeighbourDistinguishable) {
    // E192 steps as finely as 1.00, 1.01, 1.02, so three digits are needed: with two, the first
    // values would all read 1.0.
    const SeriesTable table = BuildIecSeriesTable(192);
    for (int k = -3; k <= 12; ++k) {
        // A fresh set for each decade limits the comparison to values of the same decade.
        std::set<std::string> texts;
        for (std::size_t i = 0; i + 1 < table.size(); ++i) {
            const std::string text = FormatPart(PowerOfTen(k) * table[i], 3);
            // insert() gives false in `second` when the text is already there, which is how a
            // repeat shows up.
            EXPECT_TRUE(texts.insert(text).second) << text << " twice at decade " << k;
        }
    }
}

// Each call returns a new request, so a test can change its copy freely. The 10 % window around
// 10000 gives the 9 kOhm to 11 kOhm seen in the report's first line. Load, tolerance and limits
// keep their defaults.
FinderRequest TwelveToFive() {
    FinderRequest r;
    r.seriesSize = 12;
    r.u1 = 12;
    r.u2 = 5;
    r.window = WindowAround(10000, 10);
    return r;
}

// The dividers of the design's own examples: 5.6 k / 3.9 k and the pairs
// 5820 / 4170.
FinderResult TwoSections(const FinderRequest& request) {
    // The result is put together by hand, without a search, so the report tests don't depend on
    // what FindDividers would pick. The request goes into every figure through DescribeDivider, so
    // set load and tolerance before calling this.
    FinderResult result;
    result.status = FinderStatus::kFound;
    result.sections = {{2, {DescribeDivider(Single(5600), Single(3900), request)}},
                       {4, {DescribeDivider(Series(5600, 220), Series(3900, 270), request)}}};
    return result;
}

// The first divider by hand: 5600 + 3900 = 9500 Ohm, U2 = 12 * 3900 / 9500 = 4.926 V, which is
// 1.47 % below 5 V. In reverse, 5 * 9500 / 3900 = 12.18 V. The current is 12 / 9500 = 1.263 mA,
// and the output resistance 5600 * 3900 / 9500 = 2.299 kOhm.
TEST(FormatFinderReport, ListsTheSectionsWithEveryFigure) {
    const FinderRequest request = TwelveToFive();
    // The whole text is compared, so CRLF line ends, blank lines and the single-byte umlauts are
    // all part of the expected format.
    const std::string expected =
        "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Widerstand 9 kOhm bis 11 kOhm\r\n"
        "\r\n"
        "2 Widerst\xE4nde\r\n"
        "\r\n"
        "1. R1 = 5.6 kOhm\r\n"
        "   R2 = 3.9 kOhm\r\n"
        "   Widerstand = 9.5 kOhm\r\n"
        "   Abweichung f\xFCr U1 = 12 V: U2 = 4.926 V, -1.47 %\r\n"
        "   Abweichung f\xFCr U2 = 5 V: U1 = 12.18 V, +1.50 %\r\n"
        "   Strom = 1.263 mA, Leistung R1 = 8.935 mW, R2 = 6.223 mW, "
        "Ausgangswiderstand = 2.299 kOhm\r\n"
        "\r\n"
        "4 Widerst\xE4nde\r\n"
        "\r\n"
        "1. R1 = 5.6 kOhm in Reihe zu 220 Ohm\r\n"
        "   R2 = 3.9 kOhm in Reihe zu 270 Ohm\r\n"
        "   Widerstand = 9.99 kOhm\r\n"
        "   Abweichung f\xFCr U1 = 12 V: U2 = 5.009 V, +0.180 %\r\n"
        "   Abweichung f\xFCr U2 = 5 V: U1 = 11.98 V, -0.180 %\r\n"
        "   Strom = 1.201 mA, Leistung R1 = 8.08 mW, R2 = 5.627 mW, "
        "Ausgangswiderstand = 2.429 kOhm\r\n";
    EXPECT_EQ(FormatFinderReport(request, TwoSections(request)), expected);
}

// 5.6 k / 3.9 k at 1 %: 12 * 3861 / (5656 + 3861) = 4.868 V up to
// 12 * 3939 / (5544 + 3939) = 4.984 V.
TEST(FormatFinderReport, AddsTheToleranceRangeAndTheRequestsExtras) {
    // Exclusion, largest deviation and table choice only change the heading here, as no search
    // runs. Load and tolerance also change the figures.
    FinderRequest request = TwelveToFive();
    request.tolerance = 0.01;
    request.load = 1e6;
    request.maxDeviation = 0.02;
    request.excluded = {4700};
    request.table = PartTable::kRule;
    const std::string text = FormatFinderReport(request, TwoSections(request));
    // The first blank line ends the heading block. The literals are split after \xF6 and \xB1
    // because a hex escape takes in every hex digit that follows: the c of "chstens" or the 2
    // would otherwise become part of it.
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")),
              "E12 (Rechenregel), U1 = 12 V, U2 = 5 V, Widerstand 9 kOhm bis 11 kOhm\r\n"
              "Last RL = 1 MOhm parallel zu R2; Abweichung h\xF6"
              "chstens \xB1"
              "2 %; ohne 4.7 kOhm");
    // The load lowers the bound from 4.868 V: 3861 Ohm parallel to 1 MOhm is about 3846 Ohm, and
    // 12 * 3846 / (5656 + 3846) = 4.857 V.
    EXPECT_NE(text.find("   Toleranz \xB1"
                        "1 %: U2 = 4.857 V bis "),
              std::string::npos)
        << text;

    // A fresh request without the load, so that both ends match the plain calculation above the
    // test.
    FinderRequest plain = TwelveToFive();
    plain.tolerance = 0.01;
    const std::string unloaded = FormatFinderReport(plain, TwoSections(plain));
    EXPECT_NE(unloaded.find("   Toleranz \xB1"
                            "1 %: U2 = 4.868 V bis 4.984 V\r\n"),
              std::string::npos)
        << unloaded;
}

TEST(FormatFinderCsv, HeaderWithUnitsThenEveryRowExact) {
    FinderRequest request = TwelveToFive();
    request.tolerance = 0.01;
    const FinderResult result = TwoSections(request);
    const std::string csv = FormatFinderCsv(request, result);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find('\n', at);
        // This must stop the test: npos + 1 wraps to 0, and the loop would start over without end.
        ASSERT_NE(end, std::string::npos) << "every line ends with LF";
        lines.push_back(csv.substr(at, end - at));
        at = end + 1;
    }
    // A header and one row for each of the two dividers. The indexing below relies on this count.
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(lines[0].rfind("parts,rank,R1 (Ohm),R1 kind,", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(",current (A),"), std::string::npos);
    EXPECT_NE(lines[0].find(",U2 low (V),U2 high (V)"), std::string::npos);
    // Counting separators works because no cell contains a comma.
    const auto columns = [](const std::string& line) {
        return std::count(line.begin(), line.end(), ',') + 1;
    };
    // Two leading cells for parts and rank, 17 for the divider, and two for the U2 bounds.
    EXPECT_EQ(columns(lines[0]), 2 + 17 + 2);
    EXPECT_EQ(columns(lines[1]), columns(lines[0]));
    EXPECT_EQ(lines[1], "2,1," + FormatExactRow(result.sections[0].dividers[0], ',', ""));
    // The rank starts again at 1 in each section. Values are plain ohms without prefixes: 5600 +
    // 220 = 5820, 3900 + 270 = 4170, together 9990.
    EXPECT_EQ(lines[2].rfind("4,1,5820,series,5600,220,4170,series,3900,270,9990,", 0), 0u)
        << lines[2];
    // A single part's second part is an empty cell.
    EXPECT_NE(lines[1].find(",single,5600,,3900,single,3900,,"), std::string::npos) << lines[1];
}

} // namespace
} // namespace dravelin::finder
