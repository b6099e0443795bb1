// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_messages.h"
#include "report_check.h"
#include "solver/calculate_divider.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin {
namespace {

using dravelin::testing::ExpectReport;

struct DesignCase {
    const char* name;
    int n;
    double u1, u2, rges;
    int maxPartsR1, maxPartsR2;
    const char* expected; // UTF-8, LF; a message is compared the same way
};

class DesignDividerTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignDividerTest, WritesTheDesign) {
    const DesignCase& c = GetParam();
    ExpectReport(CalculateDivider(c.n, c.u1, c.u2, 0, 0, c.rges, c.maxPartsR1, c.maxPartsR2),
                 c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, DesignDividerTest,
    ::testing::Values(
        DesignCase{"BothVoltagesDeviate", 12, 12, 5, 10000, 1, 1,
                   "Lösung:\nR1 = 5.6 kOhm\nR2 = 3.9 kOhm\nWiderstand = 9.5 kOhm\n\n"
                   "\nAbweichung für U1 = 12.0 V:\nU2 = 4.9 V\n-1.5 %\n"
                   "\nAbweichung für U2 = 5.0 V:\nU1 = 12.2 V\n1.5 %\n"},
        DesignCase{"PositiveU2Deviation", 12, 12, 3.3, 10000, 1, 1,
                   "Lösung:\nR1 = 6.8 kOhm\nR2 = 2.7 kOhm\nWiderstand = 9.5 kOhm\n\n"
                   "\nAbweichung für U1 = 12.0 V:\nU2 = 3.4 V\n3.4 %\n"
                   "\nAbweichung für U2 = 3.3 V:\nU1 = 11.6 V\n-3.2 %\n"},
        // The ratio is met: the given voltages follow, the unit after a blank of its own.
        DesignCase{"RatioMet", 12, 10, 5, 20000, 1, 1,
                   "Lösung:\nR1 = 10.0 kOhm\nR2 = 10.0 kOhm\nWiderstand = 20.0 kOhm\n\n"
                   "U1 = 10.0  V\nU2 = 5.0  V\n"},
        DesignCase{"SeriesPairs", 12, 12, 5, 10000, 2, 2,
                   "Lösung:\nR1 = 220.0 Ohm in Reihe zu 5.6 kOhm\n"
                   "R2 = 270.0 Ohm in Reihe zu 3.9 kOhm\nWiderstand = 10.0 kOhm\n\n"
                   "\nAbweichung für U1 = 12.0 V:\nU2 = 5.0 V\n0.2 %\n"
                   "\nAbweichung für U2 = 5.0 V:\nU1 = 12.0 V\n-0.2 %\n"},
        // A pair allowed where a single value hits: no " zu ".
        DesignCase{"PairAllowedSingleChosen", 12, 10, 5, 20000, 2, 2,
                   "Lösung:\nR1 = 10.0 kOhm\nR2 = 10.0 kOhm\nWiderstand = 20.0 kOhm\n\n"
                   "U1 = 10.0  V\nU2 = 5.0  V\n"},
        // 1.15 k + 30.1 k and 10 k make 41.25 k with 3.3 V * 10 / 41.25 = 0.8 V
        // exactly; the E96 resistor of 1.15 k is named with its third digit.
        DesignCase{"E96SeriesPairNamesItsParts", 96, 3.3, 0.8, 41250, 2, 2,
                   "Lösung:\nR1 = 1.15 kOhm in Reihe zu 30.1 kOhm\nR2 = 10.0 kOhm\n"
                   "Widerstand = 41.2 kOhm\n\nU1 = 3.3  V\nU2 = 0.8  V\n"},
        // 2450 Ohm for R1: no single E12 value within 10 %, but a parallel pair.
        DesignCase{"R1RefusedAsSingle", 12, 12, 5, 4200, 1, 1,
                   "Es konnte keine Lösung für R1 gefunden werden!"},
        DesignCase{"R2RefusedAsSingle", 12, 12, 2, 8000, 1, 1,
                   "Es konnte keine Lösung für R2 gefunden werden"},
        DesignCase{"EqualVoltages", 12, 12, 12, 1000, 1, 1,
                   "Es konnte keine Lösung für R1 gefunden werden!"},
        DesignCase{"U2AboveU1", 12, 5, 12, 1000, 2, 2,
                   "Es konnte keine Lösung für R1 gefunden werden!"},
        DesignCase{"NegativeRges", 12, 12, 5, -1000, 1, 1,
                   "Es konnte keine Lösung für R1 gefunden werden!"},
        DesignCase{"U1Alone", 12, 12, 0, 10000, 1, 1,
                   "Es konnte keine Lösung für R2 gefunden werden"},
        DesignCase{"U2Alone", 12, 0, 5, 10000, 2, 2,
                   "Es konnte keine Lösung für R1 gefunden werden!"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DesignDivider, ParallelPairWithMilliPercentDeviations) {
    const std::string report = CalculateDivider(24, 12, 5, 0, 0, 10000, 2, 2);
    const std::string utf8 = ReportToUtf8(report);
    EXPECT_EQ(utf8.rfind("Lösung:\nR1 = 6.2 kOhm parallel zu 100.0 kOhm\n", 0), 0u) << utf8;
    EXPECT_NE(utf8.find("\n-0.4 m%\n"), std::string::npos) << utf8;
    EXPECT_NE(utf8.find("\n0.4 m%\n"), std::string::npos) << utf8;
}

TEST(DesignDivider, PairForR1MeetsWhatASingleValueCannot) {
    const std::string report = CalculateDivider(12, 12, 5, 0, 0, 4200, 2, 1);
    EXPECT_EQ(ReportToUtf8(report).rfind("Lösung:\nR1 = 2.7 kOhm parallel zu 27.0 kOhm\n", 0), 0u)
        << ReportToUtf8(report);
}

TEST(DesignDivider, GivenResistorsAreIgnored) {
    EXPECT_EQ(CalculateDivider(12, 12, 0, 4700, 0, 10000, 1, 1), messages::kNoSolutionR2);
    EXPECT_EQ(CalculateDivider(12, 12, 5, 1000, 0, 0, 1, 1).substr(0, 7), "L\xF6sung\r");
    EXPECT_EQ(CalculateDivider(12, 12, 0, 0, 1000, 10000, 1, 1), messages::kNoSolutionR2);
}

} // namespace
} // namespace dravelin
