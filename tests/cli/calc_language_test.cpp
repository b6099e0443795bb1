// SPDX-License-Identifier: GPL-3.0-or-later
// `dravelin-cli --lang en calc`: the English report and messages, as text and
// as bytes, beside the German of the same requests.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

using testing::ProgramRun;
using testing::RunCli;

struct CalcCase {
    const char* name;
    std::vector<std::string> arguments; // after "calc"
    std::string english;                // stdout with --lang en
    std::string german;                 // stdout with --lang de
    int status;
};

class CalcLanguage : public ::testing::TestWithParam<CalcCase> {};

std::vector<std::string> Calc(const char* language, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"--lang", language, "calc"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

TEST_P(CalcLanguage, PrintsTheReportInTheChosenLanguage) {
    const CalcCase& c = GetParam();
    const ProgramRun english = RunCli(Calc("en", c.arguments));
    EXPECT_EQ(english.out, c.english);
    EXPECT_EQ(english.status, c.status);
    const ProgramRun german = RunCli(Calc("de", c.arguments));
    EXPECT_EQ(german.out, c.german);
    EXPECT_EQ(german.status, c.status);
    // The explanation on stderr is English in both.
    EXPECT_EQ(english.err, german.err);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CalcLanguage,
    ::testing::Values(
        CalcCase{"SingleUnknown",
                 {"--series", "E12", "--u1", "12", "--u2", "5", "--r1", "10000"},
                 "Solution\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                 "Resistance = 16.8 kOhm\nDeviation: -4.8 %\n",
                 "L\xC3\xB6sung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                 "Resistance = 16.8 kOhm\nAbweichung: -4.8 %\n",
                 0},
        CalcCase{"DesignWithPairs",
                 {"--series", "E12", "--u1", "12", "--u2", "5", "--rges", "10k", "--pair-r1",
                  "--pair-r2"},
                 "Solution:\nR1 = 220.0 Ohm in series with 5.6 kOhm\n"
                 "R2 = 270.0 Ohm in series with 3.9 kOhm\nResistance = 10.0 kOhm\n\n"
                 "\nDeviation for U1 = 12.0 V:\nU2 = 5.0 V\n0.2 %\n"
                 "\nDeviation for U2 = 5.0 V:\nU1 = 12.0 V\n-0.2 %\n",
                 "L\xC3\xB6sung:\nR1 = 220.0 Ohm in Reihe zu 5.6 kOhm\n"
                 "R2 = 270.0 Ohm in Reihe zu 3.9 kOhm\nWiderstand = 10.0 kOhm\n\n"
                 "\nAbweichung f\xC3\xBCr U1 = 12.0 V:\nU2 = 5.0 V\n0.2 %\n"
                 "\nAbweichung f\xC3\xBCr U2 = 5.0 V:\nU1 = 12.0 V\n-0.2 %\n",
                 0},
        CalcCase{"Message",
                 {"--u1", "12", "--u2", "13", "--r1", "10k"},
                 "No solution could be found for R2\n",
                 "Es konnte keine L\xC3\xB6sung f\xC3\xBCr R2 gefunden werden\n",
                 1}),
    [](const auto& test) { return std::string(test.param.name); });

// --bytes gives the English report as computed: ASCII but for micro, CR LF.
TEST(CalcLanguage, BytesAreWindows1252) {
    const ProgramRun run = RunCli({"--lang", "en", "calc", "--series", "E12", "--u1", "1.2u",
                                   "--u2", "0.5u", "--r1", "10k", "--bytes"});
    EXPECT_EQ(run.out, "Solution\r\nU1 = 1.2 \xB5V\r\nU2 = 0.5 \xB5V\r\nR1 = 10.0 kOhm\r\n"
                       "R2 = 6.8 kOhm\r\nResistance = 16.8 kOhm\r\nDeviation: -4.8 %\r\n");
    EXPECT_EQ(run.status, 0);
}

TEST(CalcLanguage, HelpSaysTheReportFollowsTheLanguage) {
    const ProgramRun run = RunCli({"calc", "--help"});
    EXPECT_NE(run.out.find("--lang"), std::string::npos) << run.out;
}

} // namespace
} // namespace dravelin::cli
