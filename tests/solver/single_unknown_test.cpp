// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_messages.h"
#include "report_check.h"
#include "solver/calculate_divider.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace dravelin {
namespace {

using dravelin::testing::ExpectReport;

struct Request {
    int n;
    double u1, u2, r1, r2, rges;
    int maxPartsR1 = 1;
    int maxPartsR2 = 1;
};

std::string Calculate(const Request& r) {
    return CalculateDivider(r.n, r.u1, r.u2, r.r1, r.r2, r.rges, r.maxPartsR1, r.maxPartsR2);
}

struct ReportCase {
    const char* name;
    Request request;
    const char* expected; // UTF-8, LF
};

class SingleUnknownReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(SingleUnknownReportTest, WritesTheReport) {
    ExpectReport(Calculate(GetParam().request), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, SingleUnknownReportTest,
    ::testing::Values(ReportCase{"R2Unknown",
                                 {12, 12, 5, 10000, 0, 0},
                                 "Lösung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                                 "Resistance = 16.8 kOhm\nAbweichung: -4.8 %\n"},
                      // Rges and the pair allowances play no part with three values given.
                      ReportCase{"R2UnknownIgnoresRgesAndPairs",
                                 {12, 12, 5, 10000, 0, 50000, 2, 2},
                                 "Lösung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                                 "Resistance = 16.8 kOhm\nAbweichung: -4.8 %\n"},
                      // The given R2 is snapped to 3.9 k before R1 is computed from it.
                      ReportCase{"R1UnknownSnapsTheGivenR2",
                                 {12, 12, 5, 0, 4000, 0},
                                 "Lösung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 5.6 kOhm\nR2 = 3.9 kOhm\n"
                                 "Resistance = 9.5 kOhm\nAbweichung: 2.6 %\n"},
                      // Beyond the value display's prefixes the report turns to
                      // exponent form; the values inside keep their form.
                      ReportCase{"U2UnknownHugeVoltage",
                                 {12, 1.8e302, 0, 10000, 10000, 0},
                                 "Lösung\nU1 = 1.8e+302 V\nU2 = 9e+301 V\nR1 = 10.0 kOhm\n"
                                 "R2 = 10.0 kOhm\nResistance = 20.0 kOhm\n"},
                      ReportCase{"U2UnknownTinyVoltage",
                                 {12, 1e-20, 0, 10000, 10000, 0},
                                 "Lösung\nU1 = 1e-20 V\nU2 = 5e-21 V\nR1 = 10.0 kOhm\n"
                                 "R2 = 10.0 kOhm\nResistance = 20.0 kOhm\n"},
                      // Two resistors near the largest double add up to infinity.
                      ReportCase{"U2UnknownTotalOverflows",
                                 {12, 1e-300, 0, 1e308, 1e308, 0},
                                 "Lösung\nU1 = 1e-300 V\nU2 = 0V\nR1 = 1e+308 Ohm\n"
                                 "R2 = 1e+308 Ohm\nResistance = unendlich Ohm\n"},
                      ReportCase{"U2Unknown",
                                 {24, 12, 0, 4700, 2200, 0},
                                 "Lösung\nU1 = 12.0 V\nU2 = 3.8 V\nR1 = 4.7 kOhm\nR2 = 2.2 kOhm\n"
                                 "Resistance = 6.9 kOhm\n"},
                      ReportCase{"U1Unknown",
                                 {12, 0, 3.3, 10000, 4700, 0},
                                 "Lösung\nU1 = 10.3 V\nU2 = 3.3 V\nR1 = 10.0 kOhm\nR2 = 4.7 kOhm\n"
                                 "Resistance = 14.7 kOhm\n"},
                      // Resistors stay as typed when a voltage is computed.
                      ReportCase{"VoltageUnknownKeepsResistors",
                                 {12, 10, 0, 4000, 6000, 0},
                                 "Lösung\nU1 = 10.0 V\nU2 = 6.0 V\nR1 = 4.0 kOhm\nR2 = 6.0 kOhm\n"
                                 "Resistance = 10.0 kOhm\n"},
                      // Snapped to E96, both resistors are parts: their third
                      // digit names them (12 * 1150 / 3.3 - 1150 = 3031.8 lies
                      // between 3.01 k and 3.09 k; 3010 / 3031.8 - 1 = -0.72 %).
                      ReportCase{"E96PartsKeepTheirThirdDigit",
                                 {96, 12, 3.3, 0, 1150, 0},
                                 "Lösung\nU1 = 12.0 V\nU2 = 3.3 V\nR1 = 3.01 kOhm\nR2 = 1.15 kOhm\n"
                                 "Resistance = 4.2 kOhm\nAbweichung: -0.7 %\n"},
                      // Typed resistors are no part the calculation chose: they
                      // are repeated in the report's common form, in any series.
                      ReportCase{"E96TypedResistorsKeepTheCommonForm",
                                 {96, 12, 0, 1150, 3010, 0},
                                 "Lösung\nU1 = 12.0 V\nU2 = 8.7 V\nR1 = 1.2 kOhm\nR2 = 3.0 kOhm\n"
                                 "Resistance = 4.2 kOhm\n"},
                      ReportCase{"ExactHit",
                                 {12, 10, 5, 10000, 0, 0},
                                 "Lösung\nU1 = 10.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 10.0 kOhm\n"
                                 "Resistance = 20.0 kOhm\nAbweichung: < 1ppm\n"},
                      // A negative value counts as given: R2 is the unknown, with a
                      // negative exact value the request cannot be met.
                      ReportCase{"NegativeVoltageCountsAsGiven",
                                 {12, 12, -5, 1000, 0, 0},
                                 "Es konnte keine Lösung für R2 gefunden werden"}),
    [](const auto& test) { return std::string(test.param.name); });

struct MessageCase {
    const char* name;
    Request request;
    const char* message; // Windows-1252
};

class MessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageTest, AnswersWithOneLine) {
    EXPECT_EQ(Calculate(GetParam().request), GetParam().message);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Validation, MessageTest,
    ::testing::Values(
        MessageCase{
            "NoVoltageEvenWithResistors", {12, 0, 0, 1000, 2000, 3000}, messages::kNoVoltage},
        MessageCase{"NoVoltageMinusZero", {12, -0.0, 0, 1000, 2000, 0}, messages::kNoVoltage},
        MessageCase{"NoUnknown", {12, 12, 5, 1000, 2000, 0}, messages::kNoUnknown},
        MessageCase{"NoUnknownWithRges", {12, 12, 5, 1000, 2000, 3000}, messages::kNoUnknown},
        MessageCase{"TwoGivenNoRges", {12, 12, 0, 1000, 0, 0}, messages::kNoTotalResistance},
        MessageCase{"OneGivenNoRges", {12, 0, 5, 0, 0, 0}, messages::kNoTotalResistance},
        MessageCase{"NoSeries", {-1, 12, 5, 10000, 0, 0}, messages::kNoSeries},
        MessageCase{"SizeOutsideTheSeven", {25, 12, 5, 10000, 0, 0}, messages::kNoSeries}),
    [](const auto& test) { return std::string(test.param.name); });

// Requests whose formulas degenerate: a resistor that cannot be positive and
// finite, or a voltage that is not finite, gives the message for the unknown.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, MessageTest,
    ::testing::Values(
        MessageCase{"R1EqualVoltages", {12, 12, 12, 0, 1000, 0}, messages::kNoSolutionR1},
        MessageCase{"R1U2AboveU1", {12, 5, 12, 0, 1000, 0}, messages::kNoSolutionR1},
        MessageCase{"R1NegativeGivenR2", {12, 12, 5, 0, -1000, 0}, messages::kNoSolutionR1},
        MessageCase{"R1InfiniteGivenR2", {12, 12, 5, 0, kInf, 0}, messages::kNoSolutionR1},
        MessageCase{"R2EqualVoltages", {12, 12, 12, 1000, 0, 0}, messages::kNoSolutionR2},
        MessageCase{"R2U2AboveU1", {12, 5, 12, 1000, 0, 0}, messages::kNoSolutionR2},
        MessageCase{"R2NegativeGivenR1", {12, 12, 5, -1000, 0, 0}, messages::kNoSolutionR2},
        MessageCase{"U1ResistorsCancel", {12, 0, 5, 1000, -1000, 0}, messages::kNoSolutionU1},
        MessageCase{"U1Overflows", {12, 0, 1e300, 1e300, 1e-300, 0}, messages::kNoSolutionU1},
        MessageCase{"U2ResistorsCancel", {12, 12, 0, 1000, -1000, 0}, messages::kNoSolutionU2},
        MessageCase{"U2NotANumber", {12, kInf, 0, 1000, kInf, 0}, messages::kNoSolutionU2}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace dravelin
