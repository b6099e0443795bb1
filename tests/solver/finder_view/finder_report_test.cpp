// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_report.h"

#include "core/iec_series_table.h"
#include "core/power_of_ten.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/output_spread.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_text.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::AdjustableRegulator;
using testing::OwnValues;
using testing::Tolerance;
using testing::TwelveToFive;
using testing::VrefTolerance;

// Checks what the finder prints for its dividers: the German text report, the CSV export and the
// raw export, compared with literal strings and recalculated figures. No search runs here. Small
// builders make legs, turn them into rows through DescribeDivider and collect them in a
// FinderResult, which then goes to the formatter together with a request. Where a test builds rows
// with TwoSections, it passes the formatter the same request, because the tolerance range and the
// spread in a row come from it. The single-value formatters are covered by three tables of cases
// that share one test body.
FoundLeg Single(double v) {
    return {v, LegKind::kSingle, v, 0.0};
}
// The total is summed smaller part first, while the leg stores the larger part first. The stored
// order is the one the texts show: Series(7870, 160) reads "7.87 kOhm in Reihe zu 160 Ohm".
FoundLeg Series(double larger, double smaller) {
    return {SeriesValue(smaller, larger), LegKind::kSeries, larger, smaller};
}

// The formatter has already run when a case is built, so actual holds its finished text and the
// test body only compares. A formatter that crashes therefore does so while the tests are being
// registered, not inside a named test.
struct TextCase {
    const char* name;
    std::string actual;
    const char* expected;
};

// Without this operator googletest would print a failing parameter as raw bytes. The name is
// enough, since the comparison prints both texts itself.
std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.name;
}

// Holds no state. It only ties the tables of parts, figures and deviations below to the one test
// body.
class FinderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FinderText, ReadsAsExpected) {
    // The match is exact to the byte, so spaces, signs and the UTF-8 bytes of "µ" and "ä" count
    // too.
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

// FormatFigure rounds to four significant digits and drops trailing zeros, FormatGiven keeps six:
// 1.2345678 V reads 1.23457 V. The prefix has to suit the rounded number: 999.96 becomes 1000 at
// four digits and must read "1 kOhm", not "1000 Ohm". Numbers outside the range of the prefixes
// fall back to an exponent.
INSTANTIATE_TEST_SUITE_P(
    Figures, FinderText,
    ::testing::Values(TextCase{"FourDigits", FormatFigure(3.25162, "V"), "3.252 V"},
                      TextCase{"TrailingZerosDropped", FormatFigure(0.00121, "A"), "1.21 mA"},
                      TextCase{"Whole", FormatFigure(12, "V"), "12 V"},
                      TextCase{"RoundsIntoTheNextPrefix", FormatFigure(999.96, "Ohm"), "1 kOhm"},
                      TextCase{"Negative", FormatFigure(-0.0125, "A"), "-12.5 mA"},
                      TextCase{"Micro", FormatFigure(2.5e-6, "W"), "2.5 µW"},
                      TextCase{"Tiny", FormatFigure(2.5e-15, "V"), "2.5e-15 V"},
                      TextCase{"Huge", FormatFigure(1.23456e17, "Ohm"), "1.235e+17 Ohm"},
                      TextCase{"Zero", FormatFigure(0, "V"), "0 V"},
                      TextCase{"GivenKeepsSixDigits", FormatGiven(1.234, "V"), "1.234 V"},
                      TextCase{"GivenRoundsTheSeventh", FormatGiven(1.2345678, "V"), "1.23457 V"},
                      TextCase{"GivenKilo", FormatGiven(10000, "Ohm"), "10 kOhm"},
                      TextCase{"GivenBeyondThePrefixes", FormatGiven(1.8e302, "V"), "1.8e+302 V"}),
    [](const auto& c) { return std::string(c.param.name); });

// Deviations below 0.1 % read in ppm, those from 0.1 % up in percent with three significant
// digits. A tiny but real one, 2e-8 or 0.02 ppm, reads "< 0.1 ppm" without a sign, while
// floating-point noise such as -1.3e-16 reads as plain zero. The switch to an exponent follows the
// rounded number as well: 9.9996e13 is 9.9996e15 %, which rounds to 1.00e+16 and so takes the
// exponent form.
INSTANTIATE_TEST_SUITE_P(
    Deviations, FinderText,
    ::testing::Values(
        TextCase{"Exact", FormatFinderDeviation(0.0), "0 ppm"},
        TextCase{"WholePpm", FormatFinderDeviation(12.3e-6), "+12 ppm"},
        TextCase{"TenthPpm", FormatFinderDeviation(-0.4e-6), "-0.4 ppm"},
        TextCase{"Noise", FormatFinderDeviation(-1.3e-16), "0 ppm"},
        TextCase{"BelowATenthPpm", FormatFinderDeviation(2e-8), "< 0.1 ppm"},
        TextCase{"JustBelowATenthPercent", FormatFinderDeviation(0.000999), "+999 ppm"},
        TextCase{"ATenthPercent", FormatFinderDeviation(0.001), "+0.100 %"},
        TextCase{"Percent", FormatFinderDeviation(0.006), "+0.600 %"},
        TextCase{"NegativePercent", FormatFinderDeviation(-0.123449), "-12.3 %"},
        TextCase{"Large", FormatFinderDeviation(4.06), "+406 %"},
        TextCase{"ThreeDigitsOfThousands", FormatFinderDeviation(12.3449), "+1230 %"},
        TextCase{"LargestPlain", FormatFinderDeviation(1e13), "+1000000000000000 %"},
        TextCase{"SmallestExponent", FormatFinderDeviation(1e14), "+1.00e+16 %"},
        TextCase{"RoundsIntoTheExponent", FormatFinderDeviation(9.9996e13), "+1.00e+16 %"},
        TextCase{"Huge", FormatFinderDeviation(7.5e299), "+7.50e+301 %"},
        TextCase{"Undefined", FormatFinderDeviation(NAN), "nicht definiert"},
        TextCase{"Infinite", FormatFinderDeviation(-INFINITY), "nicht definiert"},
        TextCase{"Heading", SectionHeading(3), "3 Widerstände"}),
    [](const auto& c) { return std::string(c.param.name); });

// At every magnitude a deviation stays short and says what it is: its
// number reads back as the percentage to three significant digits.
TEST(FormatFinderDeviation, StaysShortAndReadsBackAtEveryMagnitude) {
    // Starting at 1e-2 keeps each deviation at 1 % or more, so the text is in percent and never in
    // ppm. At the upper end 9.9996e305 is 9.9996e307 %, still below the largest double, about
    // 1.8e308.
    for (int exponent = -2; exponent <= 305; ++exponent) {
        // The last two mantissas test rounding: 7.4999 must go up to 7.50, and 9.9996 carries into
        // the next power of ten.
        for (const double mantissa : {1.0, 2.5, 7.4999, 9.9996}) {
            const double deviation = mantissa * std::pow(10.0, exponent);
            if (!std::isfinite(deviation * 100.0)) {
                continue;
            }
            const std::string text = FormatFinderDeviation(deviation);
            // The longest plain form, "+1000000000000000 %", has 19 characters. Printing a large
            // deviation without an exponent would need hundreds.
            EXPECT_LE(text.size(), 20u) << text;
            ASSERT_EQ(text.substr(0, 1), "+") << text;
            ASSERT_EQ(text.substr(text.size() - 2), " %") << text;
            char* end = nullptr;
            // Parsing starts behind the plus sign, and end is left at the first character that is
            // not part of the number. The check that only " %" remains proves that the whole
            // number was read.
            const double shown = std::strtod(text.c_str() + 1, &end);
            EXPECT_EQ(std::string(end), " %") << text;
            char rounded[64];
            // "%.2e" gives one digit before the point and two after it, which makes three
            // significant digits. Both texts are compared as doubles, so "1230" and "1.23e+03"
            // count as equal although they are written differently.
            std::snprintf(rounded, sizeof rounded, "%.2e", deviation * 100.0);
            EXPECT_EQ(shown, std::strtod(rounded, nullptr)) << text;
        }
    }
}

// The digits follow the series' own (E24 writes 4.7, E48 4.75); own values
// have no series and show two at least.
TEST(PartDigits, AreTheSeriesDigitsOrTwoForOwnValues) {
    // The qualifier is needed: a plain Series would find the leg builder above, not the helper
    // that sets a request's series. The last case puts own values on an E96 request and expects 2,
    // not the 3 of E96, so own values take precedence over the series.
    const auto e = [](int series) { return testing::Series(TwelveToFive(), series); };
    const struct {
        FinderRequest request;
        int digits;
    } cases[] = {
        {e(3), 2}, {e(24), 2}, {e(48), 3}, {e(192), 3}, {OwnValues(e(96), {4700, 5600}), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PartDigits(c.request), c.digits) << c.request.seriesSize;
    }
}

// Every E192 value of a decade, at every decade the finder uses, reads
// differently from its neighbours: no two parts share a text.
TEST(FormatPart, KeepsEveryE192NeighbourDistinguishable) {
    const SeriesTable table = BuildIecSeriesTable(192);
    // From milliohms (k = -3) up to teraohms (k = 12). The set of texts starts empty for each
    // decade, because parts only have to differ within their own decade.
    for (int k = -3; k <= 12; ++k) {
        std::set<std::string> texts;
        for (std::size_t i = 0; i + 1 < table.size(); ++i) {
            // The value is formed as a product, so it may miss the decimal value by its last bit,
            // and the text must hide that. The 3 is what PartDigits gives for E192. It is a
            // minimum, not a limit: 4753 in the table above shows four digits without asking for
            // them.
            const std::string text = FormatPart(PowerOfTen(k) * table[i], 3);
            EXPECT_TRUE(texts.insert(text).second) << text << " twice at decade " << k;
        }
    }
}

// The dividers of the design's own examples: 5.6 k / 3.9 k and the pairs
// 5820 / 4170.
// A row as the search returns it: with its spread when the request has one.
FoundDivider Row(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    // The order matters: SimulateOutput works on the described divider, so the figures must be
    // there first. Without a spread in the request d.spread stays empty, and a caller must not
    // dereference it.
    FoundDivider d = DescribeDivider(r1, r2, request);
    if (HasSpread(request)) {
        d.spread = SimulateOutput(d, request);
    }
    return d;
}

// Builds one row with 2 parts and one with 4, where the legs add up to 5600 + 220 = 5820 and 3900
// + 270 = 4170. There is no section for 3 parts, and tests that need one insert it. Both rows are
// the same whatever limits the request sets, because nothing is searched or filtered.
FinderResult TwoSections(const FinderRequest& request) {
    FinderResult result;
    result.status = FinderStatus::kFound;
    result.sections = {{2, {Row(Single(5600), Single(3900), request)}},
                       {4, {Row(Series(5600, 220), Series(3900, 270), request)}}};
    return result;
}

TEST(FormatFinderReport, ListsTheSectionsWithEveryFigure) {
    const FinderRequest request = TwelveToFive();
    // In the first row U2 = 12 * 3900 / 9500 = 4.926 V lies below the target, so the U1 needed for
    // exactly 5 V, 5 * 9500 / 3900 = 12.18 V, lies above 12 V and the two deviations have opposite
    // signs. In the second row the power is that of the largest part of a leg, not of the whole
    // leg: (12 / 9990)^2 * 5600 = 8.08 mW, where 5820 Ohm would give 8.40 mW.
    const std::string expected =
        "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Widerstand 9 kOhm bis 11 kOhm\n"
        "\n"
        "2 Widerstände\n"
        "\n"
        "1. R1 = 5.6 kOhm\n"
        "   R2 = 3.9 kOhm\n"
        "   Widerstand = 9.5 kOhm\n"
        "   Abweichung für U1 = 12 V: U2 = 4.926 V, -1.47 %\n"
        "   Abweichung für U2 = 5 V: U1 = 12.18 V, +1.50 %\n"
        "   Strom = 1.263 mA, Leistung R1 = 8.935 mW, R2 = 6.223 mW, "
        "Ausgangswiderstand = 2.299 kOhm\n"
        "\n"
        "4 Widerstände\n"
        "\n"
        "1. R1 = 5.6 kOhm in Reihe zu 220 Ohm\n"
        "   R2 = 3.9 kOhm in Reihe zu 270 Ohm\n"
        "   Widerstand = 9.99 kOhm\n"
        "   Abweichung für U1 = 12 V: U2 = 5.009 V, +0.180 %\n"
        "   Abweichung für U2 = 5 V: U1 = 11.98 V, -0.180 %\n"
        "   Strom = 1.201 mA, Leistung R1 = 8.08 mW, R2 = 5.627 mW, "
        "Ausgangswiderstand = 2.429 kOhm\n";
    EXPECT_EQ(FormatFinderReport(request, TwoSections(request)), expected);
}

// 5.6 k / 3.9 k at 1 %: 12 * 3861 / (5656 + 3861) = 4.868 V up to
// 12 * 3939 / (5544 + 3939) = 4.984 V.
TEST(FormatFinderReport, AddsTheToleranceRangeAndTheRequestsExtras) {
    FinderRequest request = TwelveToFive();
    request.tolerance = 0.01;
    // The load lies parallel to R2 and pulls the output down. The low end is now 3861 Ohm parallel
    // to 1 MOhm, about 3846 Ohm, and 12 * 3846 / (5656 + 3846) = 4.857 V instead of the unloaded
    // 4.868 V.
    request.load = 1e6;
    request.maxDeviation = 0.02;
    request.excluded = {4700};
    // Changes only the words in brackets after the series, from "IEC 60063" to "Rechenregel".
    request.table = PartTable::kRule;
    const std::string text = FormatFinderReport(request, TwoSections(request));
    // The first blank line ends the heading, so this compares the heading alone. The second line
    // appears for the extras of the request, in the order load, deviation, excluded values.
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "E12 (Rechenregel), U1 = 12 V, U2 = 5 V, Widerstand 9 kOhm bis 11 kOhm\n"
              "Last RL = 1 MOhm parallel zu R2; Abweichung höchstens ±2 %; ohne 4.7 kOhm");
    EXPECT_NE(text.find("   Toleranz ±1 %: U2 = 4.857 V bis "), std::string::npos) << text;

    // A second request without the load, so that the range can be compared with the plain divider
    // formula given above.
    FinderRequest plain = TwelveToFive();
    plain.tolerance = 0.01;
    const std::string unloaded = FormatFinderReport(plain, TwoSections(plain));
    // Each end's deviation from 5 V: 4.8683 V is -2.63 %, 4.9845 V -0.310 %.
    EXPECT_NE(unloaded.find("   Toleranz ±1 %: U2 = 4.868 V bis 4.984 V (-2.63 % bis -0.310 %)\n"),
              std::string::npos)
        << unloaded;
}

// Percentages the user gave read as plain percent, never with a prefix
// ("100 m%"); 0.1 % of 5 V puts the range ends 1000 ppm either side.
TEST(FormatFinderReport, WritesGivenPercentagesAsPercent) {
    FinderRequest request = TwelveToFive();
    request.tolerance = 0.001;
    // Both rows miss 5 V by more than this 0.05 %, yet the tolerance line checked below still
    // belongs to a listed row. The report prints what the result holds and applies no limit
    // itself.
    request.maxDeviation = 0.0005;
    const std::string text = FormatFinderReport(request, TwoSections(request));
    EXPECT_EQ(text.find("m%"), std::string::npos) << text;
    EXPECT_NE(text.find("Abweichung höchstens ±0.05 %\n"), std::string::npos) << text;
    EXPECT_NE(text.find("   Toleranz ±0.1 %: U2 = "), std::string::npos) << text;
}

// The heading names fixed and bounded resistors and the limits, and leaves
// out the total window when there is none.
TEST(FormatFinderReport, NamesTheLegsAndLimitsOfTheRequest) {
    FinderRequest request = TwelveToFive();
    // Without a window the first line has to end after U2, with no comma left over.
    request.window.reset();
    // The first member is the fixed value. Left empty, the other two are read as bounds and
    // printed as "120 Ohm bis 240 Ohm", whereas a fixed value is printed with "fest".
    request.r1 = {std::nullopt, 120.0, 240.0};
    request.r2.fixed = 10000;
    request.limits.maxCurrent = 100e-6;
    request.limits.maxPower = 0.125;
    request.limits.maxOutputResistance = 10000;
    request.maxDeviation = 0.02;
    const std::string text = FormatFinderReport(request, TwoSections(request));
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "E12 (IEC 60063), U1 = 12 V, U2 = 5 V\n"
              "R1 120 Ohm bis 240 Ohm; R2 = 10 kOhm fest; Strom höchstens 100 µA; Leistung je Teil "
              "höchstens 125 mW; Ausgangswiderstand höchstens 10 kOhm; Abweichung höchstens ±2 %");
}

// Puts 1 % on the parts and 1 % on the reference, so the report has to name both tolerances in its
// range line.
FinderRequest FiveVoltsFromTheAdjustPin() {
    return VrefTolerance(Tolerance(AdjustableRegulator(), 0.01), 0.01);
}

// A regulator's divider by hand: 240 Ohm over 720 Ohm with 1.25 V across
// R1 and 50 uA out of the pin gives Vout = 1.25 * (1 + 720 / 240) + 50e-6 *
// 720 = 5.036 V, +0.720 %, and a current of 1.25 / 240 = 5.208 mA.
TEST(FormatFinderReport, GivesARegulatorsOutputAndItsRange) {
    const FinderRequest request = FiveVoltsFromTheAdjustPin();
    FinderRequest divider = TwelveToFive();
    // Described as a plain 12 V divider. That already gives the total, 960 Ohm, and the output
    // resistance, 240 * 720 / 960 = 180 Ohm, since neither depends on the voltage. The regulator's
    // own figures are then written over it by hand. The powers are left as they are, which is why
    // the expected text formats them from the row instead of giving literals.
    FoundDivider d = DescribeDivider(Single(240), Single(720), divider);
    d.vout = 1.25 * (1 + 720.0 / 240.0) + 50e-6 * 720.0;
    d.voutDeviation = (*d.vout - 5.0) / 5.0;
    d.current = 1.25 / 240.0;
    // Round numbers, set rather than calculated: 0.15 V either side of 5 V is exactly 3.00 %.
    d.voutRange = VoltageRange{4.85, 5.15};
    FinderResult result;
    result.status = FinderStatus::kFound;
    result.sections = {{2, {d}}};
    const std::string text = FormatFinderReport(request, result);
    const std::string expected =
        "E24 (IEC 60063), Regler, Vout = 5 V, Vref = 1.25 V, Referenz oben, Iadj = 50 µA\n"
        "R1 120 Ohm bis 240 Ohm\n"
        "\n"
        "2 Widerstände\n"
        "\n"
        "1. R1 = 240 Ohm\n"
        "   R2 = 720 Ohm\n"
        "   Widerstand = 960 Ohm\n"
        "   Abweichung für Vout = 5 V: Vout = 5.036 V, +0.720 %\n"
        "   Strom = 5.208 mA, Leistung R1 = " +
        FormatFigure(d.powerR1, "W") + ", R2 = " + FormatFigure(d.powerR2, "W") +
        ", Ausgangswiderstand = 180 Ohm\n"
        "   Toleranz ±1 %, Vref ±1 %: Vout = 4.85 V bis 5.15 V (-3.00 % bis +3.00 %)\n";
    EXPECT_EQ(text, expected);

    // The result is reused and only the request changes, so the differences come from the request:
    // the pin current is called Ifb instead of Iadj and is printed even at 0 A, and the range line
    // names only the reference once the part tolerance is gone.
    FinderRequest bottom = request;
    bottom.regulator->reference = ReferenceSide::kBottom;
    bottom.regulator->pinCurrent = 0;
    bottom.tolerance.reset();
    const std::string fromBelow = FormatFinderReport(bottom, result);
    EXPECT_EQ(fromBelow.substr(0, fromBelow.find("\n")),
              "E24 (IEC 60063), Regler, Vout = 5 V, Vref = 1.25 V, Referenz unten, Ifb = 0 A");
    EXPECT_NE(fromBelow.find("   Toleranz Vref ±1 %: Vout = 4.85 V bis 5.15 V"), std::string::npos)
        << fromBelow;
}

// Rows that more parts do not improve: the section says how many were left
// out, and a row listed anyway (showAll) is marked.
TEST(FormatFinderReport, MarksRowsThatMorePartsDoNotImprove) {
    FinderRequest request = TwelveToFive();
    request.showAll = true;
    FinderResult result = TwoSections(request);
    // The row has to be marked before the insertion below, which moves its section from index 1 to
    // index 2.
    result.sections[1].dividers[0].improvesOnFewerParts = false;
    // A section for 3 parts without rows, from which 4 dividers were left out. It goes between the
    // other two so that the sections stay in order of their part count.
    FinderSection three{3, {}, 4};
    result.sections.insert(result.sections.begin() + 1, three);
    const std::string text = FormatFinderReport(request, result);
    EXPECT_NE(text.find("3 Widerstände\n"
                        "Keiner genauer als mit weniger Teilen (4 Teiler ausgelassen).\n"
                        "\n"
                        "4 Widerstände\n"),
              std::string::npos)
        << text;
    const std::string mark = "   (nicht genauer als mit weniger Teilen)\n";
    // The marked row is the last of the report, so its mark must be the very end of the text.
    EXPECT_EQ(text.substr(text.size() - mark.size()), mark);
    // The first and the last occurrence are the same, so the mark appears once and the unmarked
    // row has none. Two misses would compare equal too, but the check before this one has already
    // shown that the mark is there.
    EXPECT_EQ(text.find("nicht genauer als mit weniger Teilen)"),
              text.rfind("nicht genauer als mit weniger Teilen)"));
}

// Splits at LF and drops it. The last line must end with LF as well, and a missing one is reported
// as a failure.
std::vector<std::string> CsvLines(const std::string& csv) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find('\n', at);
        EXPECT_NE(end, std::string::npos) << "every line ends with LF";
        // Without this exit the loop would never end: npos + 1 wraps to 0, and reading would start
        // again at the first line.
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(csv.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Twelve significant digits: one before the point and eleven after it.
std::string Twelve(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.11e", value);
    return text;
}

TEST(FormatFinderCsv, HeaderWithUnitsThenEveryRowToTwelveDigits) {
    FinderRequest request = TwelveToFive();
    // The tolerance is what fills u2Range and spread, and both are dereferenced below.
    request.tolerance = 0.01;
    const FinderResult result = TwoSections(request);
    const std::vector<std::string> lines = CsvLines(FormatFinderCsv(request, result));
    ASSERT_EQ(lines.size(), 3u);
    // With a start position of 0, rfind can match only at the beginning, so this asks whether the
    // line starts with the text.
    EXPECT_EQ(lines[0].rfind("parts,rank,R1 (Ohm),R1 kind,", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(",current (A),"), std::string::npos);
    EXPECT_NE(lines[0].find(",U2 low (V),U2 high (V),U2 mean - 3 sigma (V),U2 mean + 3 sigma (V)"),
              std::string::npos);
    const auto columns = [](const std::string& line) {
        return std::count(line.begin(), line.end(), ',') + 1;
    };
    // Parts and rank, then 17 columns that a divider has anyway (four for each leg, the total, U2
    // and U1 each with its deviation, the current, two powers and the output resistance), then two
    // for the range and two for the spread.
    EXPECT_EQ(columns(lines[0]), 2 + 17 + 2 + 2);
    EXPECT_EQ(columns(lines[1]), columns(lines[0]));
    // 12 * 3900 / 9500 = 4.92631578947368..., rounded to 12 digits.
    EXPECT_EQ(lines[1].rfind("2,1,5600,single,5600,,3900,single,3900,,9500,4.92631578947,", 0), 0u)
        << lines[1];
    EXPECT_EQ(lines[2].rfind("4,1,5820,series,5600,220,4170,series,3900,270,9990,", 0), 0u)
        << lines[2];
    const FoundDivider& d = result.sections[0].dividers[0];
    // In the order of the columns, because the loop below walks through the cells and this list in
    // step.
    const double figures[] = {d.total,
                              d.u2AtU1,
                              d.u2Deviation,
                              d.u1AtU2,
                              d.u1Deviation,
                              d.current,
                              d.powerR1,
                              d.powerR2,
                              d.outputResistance,
                              d.u2Range->low,
                              d.u2Range->high,
                              d.spread->threeSigma.low,
                              d.spread->threeSigma.high};
    std::size_t at = 0;
    // Ten commas skip parts, rank and the four cells of each leg, which leaves the position at the
    // total.
    for (int comma = 0; comma < 10; ++comma) {
        at = lines[1].find(',', at) + 1;
    }
    for (const double figure : figures) {
        const std::size_t end = lines[1].find(',', at);
        // Behind the last cell there is no comma and end is npos. The length is then far too
        // large, and substr cuts it at the end of the line.
        const std::string cell = lines[1].substr(at, end - at);
        // Compared as numbers, so the CSV may write "9500" where Twelve writes
        // "9.50000000000e+03".
        EXPECT_EQ(std::strtod(cell.c_str(), nullptr), std::strtod(Twelve(figure).c_str(), nullptr))
            << cell;
        at = end + 1;
    }
}

// 5.1 * 1e5 is 509999.99999999994, the product's last bit: the CSV says
// 510000, --raw keeps the exact double.
TEST(FormatFinderCsv, DropsTheLastBitOfAProduct) {
    const FinderRequest request = TwelveToFive();
    FinderResult result;
    result.status = FinderStatus::kFound;
    // Uses DescribeDivider directly, as the request has no tolerance and so needs no spread.
    result.sections = {{2, {DescribeDivider(Single(5.1 * 1e5), Single(3.9 * 1e5), request)}}};
    const std::vector<std::string> lines = CsvLines(FormatFinderCsv(request, result));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("2,1,510000,single,510000,,390000,single,390000,,900000,", 0), 0u)
        << lines[1];
    EXPECT_EQ(FormatFinderRaw(request, result).rfind("509999.99999999994 single ", 0), 0u);
}

// Regulator columns, and with showAll whether each row is more exact than
// fewer parts.
TEST(FormatFinderCsv, NamesARegulatorsColumnsAndTheMark) {
    FinderRequest request = FiveVoltsFromTheAdjustPin();
    request.showAll = true;
    FoundDivider d = DescribeDivider(Single(240), Single(720), TwelveToFive());
    d.vout = 5.036;
    d.voutDeviation = 0.0072;
    d.voutRange = VoltageRange{4.85, 5.15};
    // Mean 5.0 and sigma 0.02 give the three-sigma limits 5.0 - 0.06 = 4.94 and 5.0 + 0.06 = 5.06.
    // The yield stays empty, and the header below has no column for it.
    d.spread = OutputSpread{5.0, 0.02, {4.94, 5.06}, std::nullopt};
    d.improvesOnFewerParts = false;
    FinderResult result;
    result.status = FinderStatus::kFound;
    // The section says 3 parts although the row has two single legs. The CSV must print the
    // section's number and not count the legs itself.
    result.sections = {{3, {d}}};
    const std::vector<std::string> lines = CsvLines(FormatFinderCsv(request, result));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "parts,rank,R1 (Ohm),R1 kind,R1 first (Ohm),R1 second (Ohm),R2 (Ohm),"
                        "R2 kind,R2 first (Ohm),R2 second (Ohm),R1 + R2 (Ohm),Vout (V),"
                        "Vout deviation (fraction),current (A),largest part power R1 (W),"
                        "largest part power R2 (W),output resistance (Ohm),Vout low (V),"
                        "Vout high (V),Vout mean - 3 sigma (V),Vout mean + 3 sigma (V),"
                        "improves on fewer parts");
    EXPECT_EQ(lines[1].rfind("3,1,240,single,240,,720,single,720,,960,5.036,0.0072,", 0), 0u)
        << lines[1];
    // The last 23 characters are the range, the spread and the mark, so this also shows that
    // nothing follows the mark.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 23), ",4.85,5.15,4.94,5.06,no") << lines[1];
    const std::string raw = FormatFinderRaw(request, result);
    // The raw row prints the double behind 5.036 with all its digits, where the CSV rounds to
    // 5.036. The second part of a single leg is "-" here, not an empty cell.
    EXPECT_EQ(raw.rfind("240 single 240 - 720 single 720 - 960 5.0359999999999996 ", 0), 0u) << raw;
    EXPECT_EQ(raw.substr(raw.size() - 4), " no\n") << raw;
}

// Without the new options --raw is FormatExactRow, line by line.
TEST(FormatFinderRaw, IsTheExactRowsOfEveryDivider) {
    FinderRequest request = TwelveToFive();
    request.tolerance = 0.01;
    const FinderResult result = TwoSections(request);
    // The rows follow each other across sections with no heading or blank line between them,
    // separated by spaces and with "-" for an empty cell.
    EXPECT_EQ(FormatFinderRaw(request, result),
              FormatExactRow(result.sections[0].dividers[0], ' ', "-") + "\n" +
                  FormatExactRow(result.sections[1].dividers[0], ' ', "-") + "\n");
}

} // namespace
} // namespace dravelin::finder
