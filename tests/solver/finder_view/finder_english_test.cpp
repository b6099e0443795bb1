// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's texts in English, written out by hand for worked examples:
// the same shapes and figures as the German texts, in English words.
#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_fields.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_report.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/finder_text.h"
#include "solver/finder_view/shown_sections.h"
#include "solver/finder_view/value_file_reason.h"
#include "tests/solver/texts/german_words.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::AdjustableRegulator;
using testing::Tolerance;
using testing::TwelveToFive;
using testing::VrefTolerance;
using texts::Language;

// Compares English reports, notes, table headings, cells and fault messages with texts written out
// by hand, and looks for German words that slipped through. The results and faults are put
// together by the small helpers here instead of being searched for, so counts, bounds and flags
// can be chosen to bring out one wording at a time. Complete reports have tests of their own;
// shorter texts pass as pairs of actual and expected through one parameterised test. A helper's
// request serves both to describe the dividers and to format them, and the two uses must agree
// where a text quotes the divider's figures.
constexpr Language kEnglish = Language::kEnglish;

// Fails when `text` holds a German word, naming it.
void ExpectNoGermanWord(const std::string& text) {
    const std::optional<std::string> german = ::dravelin::testing::GermanWordIn(text);
    // The message is evaluated on failure alone, so *german is not touched while the optional is
    // empty.
    EXPECT_FALSE(german) << *german << " in: " << text;
}

// The part's value appears twice, as the value of the leg and as its first part; 0 stands for the
// absent second part.
FoundLeg Single(double v) {
    return {v, LegKind::kSingle, v, 0.0};
}
// The larger part comes first in the leg, which is also the order in the report: "5.6 kOhm in
// series with 220 Ohm". The leg's value is the sum, here 5820 Ohm.
FoundLeg Series(double larger, double smaller) {
    return {SeriesValue(smaller, larger), LegKind::kSeries, larger, smaller};
}

// 5.6 k / 3.9 k and the pairs 5.6 k + 220 / 3.9 k + 270 for 12 V to 5 V:
// U2 = 12 * 3900 / 9500 = 4.926 V, -1.47 %; U1 for 5 V = 5 * 9500 / 3900 =
// 12.18 V; I = 12 / 9500 = 1.263 mA; P R1 = I^2 * 5600 = 8.935 mW, P R2 =
// 6.223 mW; Rout = 5600 * 3900 / 9500 = 2.299 kOhm. The pairs: 12 * 4170 /
// 9990 = 5.009 V.
FinderResult TwoSections(const FinderRequest& request) {
    FinderResult result;
    result.status = FinderStatus::kFound;
    // DescribeDivider works out the figures from the request, so a tolerance set there also gives
    // these dividers their ranges. There is deliberately a gap between two and four parts, which
    // the section headings test relies on.
    result.sections = {{2, {DescribeDivider(Single(5600), Single(3900), request)}},
                       {4, {DescribeDivider(Series(5600, 220), Series(3900, 270), request)}}};
    return result;
}

// The first block of a report: its heading lines.
std::string HeadingOf(const std::string& report) {
    // Without a blank line find returns npos, and the whole report is the heading.
    return report.substr(0, report.find("\n\n"));
}

// For a leg of two parts the power is that of the part with the most, not of the leg. With I = 12
// / 9990 = 1.201 mA, the 5.6 kOhm part takes I^2 * 5600 = 8.08 mW, whereas all 5820 Ohm of R1
// would take 8.40 mW. Output resistance does use the whole legs: 5820 * 4170 / 9990 = 2.429 kOhm.
TEST(EnglishFinderReport, ListsTheSectionsWithEveryFigure) {
    const FinderRequest request = TwelveToFive();
    const std::string expected =
        "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Resistance 9 kOhm to 11 kOhm\n"
        "\n"
        "2 resistors\n"
        "\n"
        "1. R1 = 5.6 kOhm\n"
        "   R2 = 3.9 kOhm\n"
        "   Resistance = 9.5 kOhm\n"
        "   Deviation for U1 = 12 V: U2 = 4.926 V, -1.47 %\n"
        "   Deviation for U2 = 5 V: U1 = 12.18 V, +1.50 %\n"
        "   Current = 1.263 mA, power R1 = 8.935 mW, R2 = 6.223 mW, "
        "output resistance = 2.299 kOhm\n"
        "\n"
        "4 resistors\n"
        "\n"
        "1. R1 = 5.6 kOhm in series with 220 Ohm\n"
        "   R2 = 3.9 kOhm in series with 270 Ohm\n"
        "   Resistance = 9.99 kOhm\n"
        "   Deviation for U1 = 12 V: U2 = 5.009 V, +0.180 %\n"
        "   Deviation for U2 = 5 V: U1 = 11.98 V, -0.180 %\n"
        "   Current = 1.201 mA, power R1 = 8.08 mW, R2 = 5.627 mW, "
        "output resistance = 2.429 kOhm\n";
    EXPECT_EQ(FormatFinderReport(request, TwoSections(request), kEnglish), expected);
    // Checks the expectation itself too, so a German word copied into both places would still be
    // noticed.
    ExpectNoGermanWord(expected);
}

// A regulator's divider by hand: 240 Ohm over 720 Ohm with 1.25 V across R1
// and 50 uA out of the adjust pin: Vout = 1.25 * (1 + 720 / 240) + 50e-6 *
// 720 = 5.036 V, +0.720 %; I = 1.25 / 240 = 5.208 mA; P R1 = 1.25^2 / 240 =
// 6.51 mW, P R2 = I^2 * 720 = 19.53 mW (the current given, not the pin's);
// Rout = 180 Ohm.
TEST(EnglishFinderReport, GivesARegulatorsOutputAndItsRange) {
    const FinderRequest request = VrefTolerance(Tolerance(AdjustableRegulator(), 0.01), 0.01);
    // Described as a plain divider first, which supplies the total of 960 Ohm and the output
    // resistance. The fields that differ for a regulator are then overwritten below, so the
    // report's figures do not depend on the regulator calculation.
    FoundDivider d = DescribeDivider(Single(240), Single(720), TwelveToFive());
    d.vout = 1.25 * (1 + 720.0 / 240.0) + 50e-6 * 720.0;
    // Deviations are fractions: 0.036 / 5 = 0.0072, shown as +0.720 %.
    d.voutDeviation = (*d.vout - 5.0) / 5.0;
    d.current = 1.25 / 240.0;
    d.powerR1 = 1.25 * 1.25 / 240.0;
    d.powerR2 = d.current * d.current * 720.0;
    // Chosen by hand, not derived from the two tolerances: 0.15 V either side of 5 V gives exactly
    // the -3.00 % and +3.00 % of the expected line.
    d.voutRange = VoltageRange{4.85, 5.15};
    // Brings out the remark in brackets at the end of the entry.
    d.improvesOnFewerParts = false;
    FinderResult result;
    result.status = FinderStatus::kFound;
    result.sections = {{2, {d}}};
    const std::string expected =
        "E24 (IEC 60063), Regulator, Vout = 5 V, Vref = 1.25 V, reference top, Iadj = 50 µA\n"
        "R1 120 Ohm to 240 Ohm\n"
        "\n"
        "2 resistors\n"
        "\n"
        "1. R1 = 240 Ohm\n"
        "   R2 = 720 Ohm\n"
        "   Resistance = 960 Ohm\n"
        "   Deviation for Vout = 5 V: Vout = 5.036 V, +0.720 %\n"
        "   Current = 5.208 mA, power R1 = 6.51 mW, R2 = 19.53 mW, output resistance = 180 Ohm\n"
        "   Tolerance ±1 %, Vref ±1 %: Vout = 4.85 V to 5.15 V (-3.00 % to +3.00 %)\n"
        "   (no more accurate than with fewer parts)\n";
    EXPECT_EQ(FormatFinderReport(request, result, kEnglish), expected);
    ExpectNoGermanWord(expected);

    // With the reference at the bottom the pin current is called Ifb instead of Iadj, and a
    // current of zero is still written out. The divider's figures belong to the other arrangement,
    // so the first line alone is compared.
    FinderRequest bottom = request;
    bottom.regulator->reference = ReferenceSide::kBottom;
    bottom.regulator->pinCurrent = 0;
    const std::string fromBelow = FormatFinderReport(bottom, result, kEnglish);
    EXPECT_EQ(fromBelow.substr(0, fromBelow.find('\n')),
              "E24 (IEC 60063), Regulator, Vout = 5 V, Vref = 1.25 V, reference bottom, Ifb = 0 A");
}

// The actual text is worked out while GoogleTest registers the cases, before a test body runs; the
// test then merely compares two finished strings.
struct TextCase {
    const char* name;
    std::string actual;
    std::string expected;
};

// Keeps failure output to the case's name; the comparison prints the two texts by itself.
std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.name;
}

class EnglishFinderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(EnglishFinderText, ReadsAsWritten) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
    ExpectNoGermanWord(GetParam().actual);
}

// Names need to be unique within one instantiation and may hold letters, digits and underscores;
// the instantiation's own name, such as Notes or Table, keeps the groups apart.
std::string NameOf(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

// Covers the parts of the heading that appear on request: the computed table, the load, the
// deviation as a percentage and the values left out. 5100 is no E12 value, yet it is expected in
// the list, which repeats what was given.
FinderRequest WithExtras() {
    FinderRequest request = TwelveToFive();
    request.table = PartTable::kRule;
    request.load = 1e6;
    request.maxDeviation = 0.02;
    request.excluded = {4700, 5100};
    return request;
}

FinderRequest WithBoundsAndLimits() {
    FinderRequest request = TwelveToFive();
    // Without a window the first line ends after U2, with no resistance range.
    request.window.reset();
    request.r1 = {std::nullopt, 120.0, 240.0};
    request.r2.fixed = 10000;
    // At least 1 mA and at most 100 µA exclude each other. That does not matter here, as the
    // request is formatted and not searched, and it lets every limit show its wording at once.
    request.limits.minCurrent = 1e-3;
    request.limits.maxCurrent = 100e-6;
    request.limits.maxPower = 0.125;
    request.limits.maxOutputResistance = 10000;
    request.limits.maxPart = 1e7;
    return request;
}

// Four headings or lines cut out of complete reports. For OwnValues the first 12 characters are
// compared, exactly the length of "Own values, ", so the rest of that line is left open.
INSTANTIATE_TEST_SUITE_P(
    ReportHeadings, EnglishFinderText,
    ::testing::Values(
        TextCase{"ComputedTableLoadDeviationAndValuesLeftOut",
                 HeadingOf(FormatFinderReport(WithExtras(), TwoSections(WithExtras()), kEnglish)),
                 "E12 (computed), U1 = 12 V, U2 = 5 V, Resistance 9 kOhm to 11 kOhm\n"
                 "Load RL = 1 MOhm parallel to R2; Deviation at most ±2 %; "
                 "without 4.7 kOhm, 5.1 kOhm"},
        TextCase{"LegsAndEveryLimit",
                 HeadingOf(FormatFinderReport(WithBoundsAndLimits(),
                                              TwoSections(WithBoundsAndLimits()), kEnglish)),
                 "E12 (IEC 60063), U1 = 12 V, U2 = 5 V\n"
                 "R1 120 Ohm to 240 Ohm; R2 = 10 kOhm fixed; Current at least 1 mA; Current at "
                 "most 100 µA; Power per part at most 125 mW; Output resistance at most 10 kOhm; "
                 "Value per part at most 10 MOhm"},
        TextCase{"OwnValues",
                 HeadingOf(FormatFinderReport(testing::OwnValues(TwelveToFive(), {1000, 2200}),
                                              FinderResult{}, kEnglish))
                     .substr(0, 12),
                 "Own values, "},
        TextCase{"ToleranceLine",
                 [] {
                     const FinderRequest request = Tolerance(TwelveToFive(), 0.01);
                     const std::string text =
                         FormatFinderReport(request, TwoSections(request), kEnglish);
                     // The three leading blanks find the entry's own line rather than the word
                     // elsewhere in the report. Were the line missing, find would give npos and
                     // substr would throw std::out_of_range.
                     const std::size_t at = text.find("   Tolerance");
                     // substr takes a length, hence the subtraction of the start; the line break
                     // itself is left out.
                     return text.substr(at, text.find('\n', at) - at);
                 }(),
                 // 12 * 3861 / (5656 + 3861) = 4.868 V, -2.63 %; 12 * 3939 /
                 // (5544 + 3939) = 4.984 V, -0.310 %.
                 "   Tolerance ±1 %: U2 = 4.868 V to 4.984 V (-2.63 % to -0.310 %)"}),
    NameOf);

// Two limits and a window from 9 to 11 kOhm, with no voltages set: the notes that use it quote
// these texts and take their counts from the arguments.
FinderRequest Limited() {
    FinderRequest request;
    request.window = WindowAround(10000, 10);
    request.limits.maxCurrent = 100e-6;
    request.limits.maxOutputResistance = 10000;
    return request;
}

// The regulator handed over from the dialog: 5 V from 1.25 V at the top, R1
// 120 to 240 Ohm, 9 to 11 kOhm in all.
FinderRequest HandedOver() {
    // The window and R1 cannot both hold for 5 V. With R1 at most 240 Ohm and at least 9 kOhm in
    // all, Vout is at least 1.25 * 9000 / 240 + 50e-6 * 8760 = 47.31 V, the bound given in
    // FarForWindowAndLeg.
    FinderRequest request = AdjustableRegulator();
    request.window = WindowAround(10000, 10);
    return request;
}

// The deviation is a fraction and belongs to the best divider, while the bound is a voltage that
// the binding constraints permit. The two need not coincide: +882 % of 5 V is about 49.1 V,
// against a bound of 47.31 V. With lowest set the text says "at least", otherwise "at most".
FarFromTarget Far(double wanted, double deviation, std::vector<Constraint> binding, double bound,
                  bool lowest) {
    FarFromTarget far;
    far.wanted = wanted;
    far.deviation = deviation;
    far.binding = std::move(binding);
    far.bound = bound;
    far.boundIsLowest = lowest;
    return far;
}

// At least 2 mA through at least 1 kOhm drops 2 V or more across R1, so U2 can reach 12 - 2 = 10 V
// at most and 11.9 V is out of reach. The note names both current limits, although the lower one
// sets this bound.
FinderRequest CurrentBetween() {
    FinderRequest request = testing::Divider(12, 11.9);
    request.r1 = {std::nullopt, 1e3, 100e3};
    request.limits.minCurrent = 2e-3;
    request.limits.maxCurrent = 5e-3;
    return request;
}

// The 10 V bound in FarForFixedLeg is handed in, not worked out from this request. The deviation
// agrees with it: 3.3 V * (1 + 2.03) is about 10 V.
FinderRequest FixedR2() {
    FinderRequest request = testing::Divider(12, 3.3);
    request.r2.fixed = 10000;
    return request;
}

// The leg is 1 or 2 and names the resistor whose search was capped; the span is the factor over
// the other one. Capped(2, 1e5, 1000, false) thus reads "R2 searched up to 100 kOhm (1000 × R1)".
// Setting decadesCut adds the sentence about smaller resistors.
FinderResult Capped(int leg, double upTo, double span, bool decadesCut) {
    FinderResult result;
    result.openLegCap = OpenLegCap{leg, upTo, span};
    result.decadesCut = decadesCut;
    return result;
}

// Carries the reasons inside a result, so that NothingFoundText gives them in place of its general
// sentence. The cases with an empty result or with Capped have no such reasons and show that
// general sentence.
FinderResult NothingFitting(NothingFits why) {
    FinderResult result;
    result.status = FinderStatus::kNoCandidate;
    result.nothingFits = why;
    return result;
}

// The exclusion counts may overlap: 812 + 35 = 847 out of 840 means that at least 7 dividers break
// both limits. The last flag adds "none meets ... at once", and the one after the count changes
// "of 840 dividers" into "of the 1000 best dividers". An empty list with a count of zero yields
// the sentence that nothing fits even without limits.
INSTANTIATE_TEST_SUITE_P(
    Notes, EnglishFinderText,
    ::testing::Values(
        TextCase{"LeftOut", LeftOutNote(3, kEnglish),
                 "3 left out: more parts, but no more accurate."},
        TextCase{"NoneMoreAccurate", EmptySectionNote(TwelveToFive(), 5, kEnglish),
                 "None more accurate than with fewer parts (5 left out)."},
        TextCase{"NoneWithinMaxDeviation",
                 EmptySectionNote(testing::MaxDeviation(TwelveToFive(), 0.001), 0, kEnglish),
                 "none within max. deviation"},
        TextCase{"NoneFound", EmptySectionNote(TwelveToFive(), 0, kEnglish), "none found"},
        TextCase{"LegAtLeast", LegBoundsText("R2", {std::nullopt, 1000.0, std::nullopt}, kEnglish),
                 "R2 at least 1 kOhm"},
        TextCase{"LegAtMost", LegBoundsText("R1", {std::nullopt, std::nullopt, 47000.0}, kEnglish),
                 "R1 at most 47 kOhm"},
        TextCase{
            "CountedOverAll",
            NothingFitsText(
                Limited(),
                {840, false, {{Limit::kMaxCurrent, 812}, {Limit::kMaxOutputResistance, 35}}, true},
                kEnglish),
            "Current at most 100 µA excludes 812 of 840 dividers; Output resistance at most "
            "10 kOhm excludes 35 of 840 dividers; none meets Current at most 100 µA and "
            "Output resistance at most 10 kOhm at once."},
        TextCase{
            "CountedOverTheBest",
            NothingFitsText(Limited(), {1000, true, {{Limit::kMaxCurrent, 1000}}, false}, kEnglish),
            "Current at most 100 µA excludes 1000 of the 1000 best dividers."},
        TextCase{"NothingEvenWithoutLimits",
                 NothingFitsText(Limited(), {0, false, {}, false}, kEnglish),
                 "No divider fits even without the limits."},
        TextCase{"NothingInTheWindow", NothingFoundText(Limited(), FinderResult{}, kEnglish),
                 "No divider has its total resistance in the window (or keeps within the max. "
                 "deviation)."},
        TextCase{"NothingForTheLegs",
                 NothingFoundText(testing::WithoutWindow(Limited()), Capped(2, 1e5, 1000, false),
                                  kEnglish),
                 "No divider fits the values given for R1 and R2 (or keeps within the max. "
                 "deviation). R2 searched up to 100 kOhm (1000 × R1)."},
        TextCase{"NothingFitsWithReasons",
                 NothingFoundText(Limited(),
                                  NothingFitting({10, false, {{Limit::kMaxCurrent, 10}}, false}),
                                  kEnglish),
                 "Current at most 100 µA excludes 10 of 10 dividers."},
        TextCase{"SmallerNotSearched", SearchExtentNote(Capped(1, 2e6, 200, true), kEnglish),
                 "R1 searched up to 2 MOhm (200 × R2). Smaller resistors not searched: a more "
                 "accurate divider with them is possible."},
        TextCase{"FarWithoutCause",
                 FarFromTargetNote(TwelveToFive(), Far(5, -0.752, {}, 0, false), kEnglish),
                 "Best divider misses U2 = 5 V by -75.2 %."},
        TextCase{
            "FarForWindowAndLeg",
            FarFromTargetNote(HandedOver(),
                              Far(5, 8.82, {Constraint::kWindow, Constraint::kR1}, 47.31, true),
                              kEnglish),
            "Best divider misses Vout = 5 V by +882 %: Total resistance 9 kOhm to 11 kOhm "
            "with R1 120 Ohm to 240 Ohm allows only Vout of at least 47.31 V; Vout = 5 V "
            "needs a different window or a different range for R1."},
        TextCase{
            "FarForFixedLeg",
            FarFromTargetNote(FixedR2(), Far(3.3, 2.03, {Constraint::kR2}, 10, true), kEnglish),
            "Best divider misses U2 = 3.3 V by +203 %: R2 = 10 kOhm fixed allows only U2 of "
            "at least 10 V; U2 = 3.3 V needs a different fixed R2."},
        TextCase{
            "FarForBothCurrentLimits",
            FarFromTargetNote(CurrentBetween(),
                              Far(11.9, -0.169, {Constraint::kCurrent, Constraint::kR1}, 10, false),
                              kEnglish),
            "Best divider misses U2 = 11.9 V by -16.9 %: Current at least 2 mA and Current at "
            "most 5 mA with R1 1 kOhm to 100 kOhm allow only U2 of at most 10 V; U2 = 11.9 V "
            "needs different current limits or a different range for R1."}),
    NameOf);

// The headings and titles of the table, joined for one comparison.
std::string Headings(const FinderRequest& request) {
    std::string text;
    for (const TableColumn& column : TableColumns(request, kEnglish)) {
        // One line per column in the table's order, so a column that is moved, added or dropped
        // fails the comparison as well as a changed word.
        text += column.heading + " = " + column.title + "\n";
    }
    return text;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) {
        // The bar goes in front of a cell once there is text before it, which leaves none at
        // either end of the heading row.
        text += (text.empty() ? "" : "|") + cell;
    }
    return text;
}

// With a tolerance and showAll set, the expected table has 17 columns: ten basic ones, four for
// the range, two for the 3σ limits and the note at the end.
FinderRequest TableRequest() {
    FinderRequest request = Tolerance(TwelveToFive(), 0.01);
    request.showAll = true;
    return request;
}

FoundDivider NotBetterPair() {
    // One leg in series and one in parallel, so a single divider shows both wordings. It is
    // described without a tolerance although the table's request has one; the cells compared are
    // the legs, their kinds and the note, which do not depend on the range.
    FoundDivider d = DescribeDivider(
        Series(5600, 220), {ParallelValue(3900, 100000), LegKind::kParallel, 3900, 100000},
        TwelveToFive());
    // Set by hand whatever the divider's real accuracy, to fill the note's cell.
    d.improvesOnFewerParts = false;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnglishFinderText,
    ::testing::Values(
        TextCase{"DividerColumns", Headings(TableRequest()),
                 "R1 = R1 of one or two parts\n"
                 "R2 = R2 of one or two parts\n"
                 "Rtotal = Total resistance R1 + R2\n"
                 "U2 = U2 at U1 = 12 V\n"
                 "Dev. = Deviation from U2 = 5 V\n"
                 "U1 for U2 = U1 for U2 = 5 V\n"
                 "I = Current through the divider\n"
                 "P R1 = largest power in one part of R1\n"
                 "P R2 = largest power in one part of R2\n"
                 "Rout = Output resistance R1 || R2\n"
                 "U2 min = U2 at tolerance ±1 %, lowest value\n"
                 "U2 max = U2 at tolerance ±1 %, highest value\n"
                 "Dev. min = Deviation of the lowest value from U2\n"
                 "Dev. max = Deviation of the highest value from U2\n"
                 "U2 -3σ = U2: mean − 3σ over 65536 simulated builds, parts uniform within the "
                 "tolerance ±1 %\n"
                 "U2 +3σ = U2: mean + 3σ over 65536 simulated builds, parts uniform within the "
                 "tolerance ±1 %\n"
                 "Note = no more accurate than with fewer parts\n"},
        TextCase{"StatisticsColumns",
                 [] {
                     FinderRequest request = TableRequest();
                     // 2 % around 5 V gives the 4.9 V to 5.1 V in the yield column's title; that
                     // column is absent from the table without a deviation limit.
                     request.maxDeviation = 0.02;
                     request.distribution = Distribution::kNormal;
                     const std::vector<TableColumn> columns = TableColumns(request, kEnglish);
                     const std::vector<std::string> copy = CopyHeadings(request, kEnglish);
                     // Column 15 is U2 +3σ and 16 the yield, which takes the place the note has in
                     // the shorter table. In the copied headings the yield is the last but one,
                     // before the note, whatever number of columns precedes it.
                     return columns[15].title + "|" + columns[16].heading + "|" +
                            columns[16].title + "|" + copy[copy.size() - 2];
                 }(),
                 "U2: mean + 3σ over 65536 simulated builds, parts normal within the tolerance "
                 "±1 %|Yield|Share of the simulated builds with U2 from 4.9 V to 5.1 V|"
                 "Yield (fraction)"},
        TextCase{"RegulatorVoltageColumns",
                 [] {
                     const std::vector<TableColumn> columns =
                         TableColumns(AdjustableRegulator(), kEnglish);
                     // Columns 3 and 4 are those of U2 and its deviation in a plain divider's
                     // table; for a regulator the same places speak of the output voltage.
                     return columns[3].title + "|" + columns[4].title;
                 }(),
                 "Output voltage of these parts|Deviation from Vout = 5 V"},
        TextCase{"LegCells",
                 [] {
                     const std::vector<std::string> cells =
                         TableCells(TableRequest(), NotBetterPair(), kEnglish);
                     // The first two cells are the legs; back() reaches the note without relying
                     // on the number of columns between.
                     return cells[0] + "|" + cells[1] + "|" + cells.back();
                 }(),
                 "5.6 kOhm in series with 220 Ohm|3.9 kOhm parallel to 100 kOhm|no more accurate"},
        TextCase{"CopyHeadings", Joined(CopyHeadings(TableRequest(), kEnglish)),
                 "Parts|R1 (Ohm)|R1 kind|R1 part 1 (Ohm)|R1 part 2 (Ohm)|R2 (Ohm)|R2 kind|"
                 "R2 part 1 (Ohm)|R2 part 2 (Ohm)|Rtotal (Ohm)|U2 (V)|Dev. (fraction)|"
                 "U1 for U2 (V)|I (A)|P R1 (W)|P R2 (W)|Rout (Ohm)|U2 min (V)|U2 max (V)|"
                 "Dev. min (fraction)|Dev. max (fraction)|U2 -3σ (V)|U2 +3σ (V)|Note"},
        TextCase{"CopyKinds",
                 [] {
                     const std::vector<std::string> cells =
                         CopyCells(TableRequest(), 4, NotBetterPair(), kEnglish);
                     // In the copied row the part count comes first and each leg fills four cells,
                     // value, kind and two parts, which puts the kinds at 2 and 6.
                     return cells[2] + "|" + cells[6];
                 }(),
                 "series|parallel"},
        TextCase{"SectionHeadingsAndNotes",
                 [] {
                     const FinderRequest request = testing::Pairs(TwelveToFive());
                     // The result has sections for two and four parts, while the request searches
                     // pairs. The expected line for three parts must therefore come from the
                     // request, as a section with nothing found.
                     FinderResult result = TwoSections(request);
                     // Position 1 is the section of four parts here, not that of three.
                     result.sections[1].leftOut = 2;
                     std::string lines;
                     for (const ShownSection& section : ShownSections(request, result, kEnglish)) {
                         lines += section.headingLine + "\n";
                     }
                     return lines;
                 }(),
                 "2 resistors\n"
                 "3 resistors – none found\n"
                 "4 resistors – 2 left out: more parts, but no more accurate.\n"}),
    NameOf);

// For faults found in a field's own text. There is no fault of the whole request and no list of
// fields; the text, where given, is the input quoted back in the message.
FieldFault Fault(FieldFaultKind kind, std::string text = {}) {
    return FieldFault{kind, std::move(text), RequestFault::kNone, {}};
}

// For requests whose fields can be read one by one but do not go together. The fields listed
// decide the wording: fixed with min gives "exclude each other", min with max gives "lies above".
// The faults for the current and the window are expected to read properly with an empty list.
FieldFault Refused(RequestFault fault, std::vector<FinderField> fields) {
    return FieldFault{FieldFaultKind::kRefused, {}, fault, std::move(fields)};
}

// Sets the fault, the line and the word at fault and leaves the rest of the reading at its
// defaults; the line number appears in the message as given, without an offset.
ValueListReading ListFault(ValueListFault fault, std::size_t line, std::string word) {
    ValueListReading list;
    list.fault = fault;
    list.line = line;
    list.word = std::move(word);
    return list;
}

// Limits such as kMaxTop, kLowestTotal and kHighestTotal are put into the expectations from their
// constants, so the wording is tested and not the numbers. "1 MiB" is the exception: it is written
// out beside the byte count, and a different kMaxValueFileBytes calls for another look at that
// text.
INSTANTIATE_TEST_SUITE_P(
    Faults, EnglishFinderText,
    ::testing::Values(
        TextCase{"Empty", FieldFaultReason(Fault(FieldFaultKind::kEmpty), kEnglish),
                 "Please enter a value."},
        TextCase{"NotAValue", FieldFaultReason(Fault(FieldFaultKind::kNotAValue, "4k7x"), kEnglish),
                 "\"4k7x\" is not a value. Numbers with a decimal point, exponent and prefix are "
                 "allowed, e.g. 12, 3.3, 4k7, 2.2M, 100n."},
        TextCase{"RowsNotWhole", FieldFaultReason(Fault(FieldFaultKind::kRowsNotWhole), kEnglish),
                 "Please enter a whole number from 1 to " + std::to_string(kMaxTop) + "."},
        TextCase{"FixedAndBounds",
                 FieldFaultReason(Refused(RequestFault::kR2Conflict,
                                          {FinderField::kR2Fixed, FinderField::kR2Min}),
                                  kEnglish),
                 "R2 fixed and R2 min/max exclude each other."},
        TextCase{"MinAboveMax",
                 FieldFaultReason(Refused(RequestFault::kR1Conflict,
                                          {FinderField::kR1Min, FinderField::kR1Max}),
                                  kEnglish),
                 "R1 min lies above R1 max."},
        TextCase{"CurrentConflict",
                 FieldFaultReason(Refused(RequestFault::kCurrentConflict, {}), kEnglish),
                 "Current min lies above current max."},
        TextCase{"WindowOutOfRange",
                 FieldFaultReason(Refused(RequestFault::kWindowOutOfRange, {}), kEnglish),
                 "The window around Rtotal must lie between " + FormatGiven(kLowestTotal, "Ohm") +
                     " and " + FormatGiven(kHighestTotal, "Ohm") + "."},
        TextCase{"ListBadValue",
                 ValueListFaultReason(ListFault(ValueListFault::kBadValue, 3, "-5"), kEnglish),
                 "Line 3: \"-5\" is not a positive resistance."},
        TextCase{"FileTooLarge",
                 ValueFileFaultReason(ValueFileFault::kTooLarge, "big.txt", kEnglish),
                 "The file big.txt is larger than 1 MiB (" + std::to_string(kMaxValueFileBytes) +
                     " bytes), the largest value list that is read."},
        TextCase{"FileNotRegular",
                 ValueFileFaultReason(ValueFileFault::kNotRegularFile, "/dev", kEnglish),
                 "/dev is not a regular file and is not read."}),
    NameOf);

} // namespace
} // namespace dravelin::finder
