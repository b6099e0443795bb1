// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built dravelin-cli and checks what it writes and its exit status.
#include "dravelin_version.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

using testing::ProgramRun;
using testing::RunCli;

// The divider example: R2 unknown in E12, snapped from 7142.857 ohm to 6.8 kOhm.
const std::vector<std::string> kR2Unknown = {"calc", "--series", "E12",  "--u1", "12",
                                             "--u2", "5",        "--r1", "10000"};

// ---------------------------------------------------------------------------
// Runs that succeed or end in a message: exact stdout, nothing on stderr.

struct OutputCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    int status;
};

class CliOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(CliOutput, WritesExactlyThisToStdout) {
    const OutputCase& c = GetParam();
    const ProgramRun run = RunCli(c.arguments);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, c.status);
    if (c.status == 0 || c.arguments.front() != "calc") {
        EXPECT_EQ(run.err, ""); // approx says on stdout which value got no answer
    } else {
        // A message may get one line on stderr saying why (CliNoResult).
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.rfind("dravelin-cli: calc: ", 0), 0u) << run.err;
    }
}

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CliOutput,
    ::testing::Values(
        OutputCase{"ReportAsUtf8WithLf", kR2Unknown,
                   "L\xC3\xB6sung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                   "Resistance = 16.8 kOhm\nAbweichung: -4.8 %\n",
                   0},
        OutputCase{"ReportRawIsWindows1252WithCrLf", With(kR2Unknown, {"--raw"}),
                   "L\xF6sung\r\nU1 = 12.0 V\r\nU2 = 5.0 V\r\nR1 = 10.0 kOhm\r\nR2 = 6.8 kOhm\r\n"
                   "Resistance = 16.8 kOhm\r\nAbweichung: -4.8 %\r\n",
                   0},
        OutputCase{"SeriesWrittenAsNumberAndLowerCase",
                   {"calc", "--series", "e12", "--u1", "12", "--u2", "5", "--r1", "10k"},
                   "L\xC3\xB6sung\nU1 = 12.0 V\nU2 = 5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                   "Resistance = 16.8 kOhm\nAbweichung: -4.8 %\n",
                   0},
        OutputCase{"NegativeValuesAfterOptions",
                   {"calc", "--series", "12", "--u1", "-12", "--u2", "-5", "--r1", "1e4"},
                   "L\xC3\xB6sung\nU1 = -12.0 V\nU2 = -5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                   "Resistance = 16.8 kOhm\nAbweichung: -4.8 %\n",
                   0},
        OutputCase{"NegativeValuesWithEquals",
                   {"calc", "--series=12", "--u1=-12", "--u2=-5", "--r1=10k"},
                   "L\xC3\xB6sung\nU1 = -12.0 V\nU2 = -5.0 V\nR1 = 10.0 kOhm\nR2 = 6.8 kOhm\n"
                   "Resistance = 16.8 kOhm\nAbweichung: -4.8 %\n",
                   0},
        OutputCase{"DesignWithPairs",
                   {"calc", "--series", "12", "--u1", "12", "--u2", "5", "--rges", "10k",
                    "--pair-r1", "--pair-r2"},
                   "L\xC3\xB6sung:\nR1 = 220.0 Ohm in Reihe zu 5.6 kOhm\n"
                   "R2 = 270.0 Ohm in Reihe zu 3.9 kOhm\nWiderstand = 10.0 kOhm\n\n\n"
                   "Abweichung f\xC3\xBCr U1 = 12.0 V:\nU2 = 5.0 V\n0.2 %\n\n"
                   "Abweichung f\xC3\xBCr U2 = 5.0 V:\nU1 = 12.0 V\n-0.2 %\n",
                   0},
        // 1.15 k + 30.1 k and 10 k divide 3.3 V to 0.8 V exactly; the E96 part
        // is named as ordered, the total in the report's common form.
        OutputCase{"E96DesignNamesThePartsItChose",
                   {"calc", "--series", "E96", "--u1", "3.3", "--u2", "0.8", "--rges", "41250",
                    "--pair-r1", "--pair-r2"},
                   "L\xC3\xB6sung:\nR1 = 1.15 kOhm in Reihe zu 30.1 kOhm\nR2 = 10.0 kOhm\n"
                   "Widerstand = 41.2 kOhm\n\nU1 = 3.3  V\nU2 = 0.8  V\n",
                   0},
        OutputCase{"MessageGetsANewlineAndStatus1",
                   {"calc", "--u1", "12", "--u2", "5", "--r1", "1k", "--r2", "1k"},
                   "Keine Unbekannten (U1, U2, R1, R2)\n",
                   1},
        OutputCase{
            "MessageRawIsLeftAsItIs",
            {"calc", "--series", "E12", "--u1", "12", "--u2", "5", "--rges", "4200", "--raw"},
            "Es konnte keine L\xF6sung f\xFCr R1 gefunden werden!",
            1},
        OutputCase{"NoValueGivenIsAMessage",
                   {"calc"},
                   "Mindestens eine Dravelin mu\xC3\x9F angegeben werden!\n",
                   1},
        OutputCase{"SeriesRawHasTheClosingEntry",
                   {"series", "12", "--raw", "--table", "rule"},
                   "1\n1.2000000000000002\n1.5\n1.8\n2.2000000000000002\n2.7000000000000002\n"
                   "3.2999999999999998\n3.8999999999999999\n4.7000000000000002\n"
                   "5.6000000000000005\n6.8000000000000007\n8.2000000000000011\n10\n",
                   0},
        OutputCase{"SeriesReadable", {"series", "E6"}, "1.0\n1.5\n2.2\n3.3\n4.7\n6.8\n", 0},
        OutputCase{"NearestRaw",
                   {"nearest", "24", "820", "--raw", "--table", "rule"},
                   "820.00000000000011\n",
                   0},
        OutputCase{"NearestReadable",
                   {"nearest", "E24", "4650", "4k7", "9.6"},
                   "4.65 kOhm -> 4.7 kOhm (1.08 %)\n4.7 kOhm -> 4.7 kOhm (< 1ppm)\n"
                   "9.6 Ohm -> 10 Ohm (4.17 %)\n",
                   0},
        // The series as --series, as in calc and find; then every argument
        // is a value, even one that looks like a series size.
        OutputCase{"NearestSeriesOption",
                   {"nearest", "--series", "E12", "4k7", "12"},
                   "4.7 kOhm -> 4.7 kOhm (< 1ppm)\n12 Ohm -> 12 Ohm (< 1ppm)\n",
                   0},
        OutputCase{
            "NearestSeriesOptionRaw", {"nearest", "4650", "--series=6", "--raw"}, "4700\n", 0},
        // Without a series the default is E24, which has 5.1 (E12 would give 4.7).
        OutputCase{"NearestDefaultsToE24",
                   {"nearest", "5k", "--raw", "--table", "rule"},
                   "5100.0000000000009\n",
                   0},
        OutputCase{"SeriesDefaultsToE24",
                   {"series"},
                   "1.0\n1.1\n1.2\n1.3\n1.5\n1.6\n1.8\n2.0\n2.2\n2.4\n2.7\n3.0\n3.3\n"
                   "3.6\n3.9\n4.3\n4.7\n5.1\n5.6\n6.2\n6.8\n7.5\n8.2\n9.1\n",
                   0},
        OutputCase{"SeriesAsOption", {"series", "--series", "e3"}, "1.0\n2.2\n4.7\n", 0},
        OutputCase{"ApproxPairsAndSeriesOption",
                   {"approx", "--series", "12", "1234", "--pairs", "--raw", "--table", "rule"},
                   "1 2 1200.0000000000002 33 1 1233.0000000000002\n",
                   0},
        OutputCase{"ApproxDefaultsToE24",
                   {"approx", "5k", "--raw", "--table", "rule"},
                   "1 1 5100.0000000000009 - - 5100.0000000000009\n",
                   0},
        OutputCase{"CalcBytesIsTheRawReport", With(kR2Unknown, {"--bytes"}),
                   "L\xF6sung\r\nU1 = 12.0 V\r\nU2 = 5.0 V\r\nR1 = 10.0 kOhm\r\nR2 = 6.8 kOhm\r\n"
                   "Resistance = 16.8 kOhm\r\nAbweichung: -4.8 %\r\n",
                   0},
        // The pair's values are the table entries times a power of ten, as
        // doubles: 1.2000000000000002 * 1000.
        OutputCase{"ApproxPairRaw",
                   {"approx", "12", "1234", "--pair", "--raw", "--table", "rule"},
                   "1 2 1200.0000000000002 33 1 1233.0000000000002\n",
                   0},
        // A value without an approximation gets its line, and status 1 as
        // every subcommand that leaves a result out.
        OutputCase{"ApproxNonPositiveRaw",
                   {"approx", "12", "-100", "0", "-R47", "2450", "--raw"},
                   "0 - - - - -\n0 - - - - -\n0 - - - - -\n0 1 2200 - - 2200\n",
                   1},
        OutputCase{"ApproxOnlyNonPositive",
                   {"approx", "12", "-150n"},
                   "-150 nOhm -> no approximation: not a positive value\n",
                   1},
        OutputCase{"ApproxReadable",
                   {"approx", "E12", "--pair", "2450", "2000"},
                   "2.45 kOhm -> 2.7 kOhm || 27 kOhm in parallel, achieved 2.45455 kOhm, "
                   "deviation 0.186 %, within the E12 tolerance of 10 %\n"
                   "2 kOhm -> 1 kOhm + 1 kOhm in series, achieved 2 kOhm, deviation < 1ppm, "
                   "within the E12 tolerance of 10 %\n",
                   0},
        OutputCase{"ApproxReadableOutsideTolerance",
                   {"approx", "12", "2450", "-5"},
                   "2.45 kOhm -> 2.2 kOhm, achieved 2.2 kOhm, deviation -10.2 %, outside the "
                   "E12 tolerance of 10 %\n-5 Ohm -> no approximation: not a positive value\n",
                   1},
        OutputCase{"Version",
                   {"--version"},
                   std::string("dravelin-cli ") + DRAVELIN_VERSION +
                       "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
                       "<https://gnu.org/licenses/gpl.html>.\nThis is free software: you are free "
                       "to change and redistribute it.\nThere is NO WARRANTY, to the extent "
                       "permitted by law.\n",
                   0}),
    [](const ::testing::TestParamInfo<OutputCase>& row) { return std::string(row.param.name); });

// E192 is long; its shape and its rule-made entries are checked here instead.
TEST(CliSeries, ReadableE192HasThreeDigitsAndNoClosingValue) {
    const ProgramRun run = RunCli({"series", "192", "--table", "rule"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 15), "1.00\n1.01\n1.02\n");
    EXPECT_NE(run.out.find("\n9.19\n"), std::string::npos);
    EXPECT_EQ(run.out.substr(run.out.size() - 5), "9.88\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 192);
}

// ---------------------------------------------------------------------------
// Bad arguments: status 2, nothing on stdout, the error and usage on stderr.

struct ErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> mentioned;   // texts stderr must contain
    std::vector<std::string> absent = {}; // texts stderr must not contain
};

class CliError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliError, ReportsOnStderrWithStatus2) {
    const ErrorCase& c = GetParam();
    const ProgramRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Usage: dravelin-cli"), std::string::npos) << run.err;
    for (const std::string& text : c.mentioned) {
        EXPECT_NE(run.err.find(text), std::string::npos) << text << " not in: " << run.err;
    }
    for (const std::string& text : c.absent) {
        EXPECT_EQ(run.err.find(text), std::string::npos) << text << " in: " << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CliError,
    ::testing::Values(
        ErrorCase{"BadSeries", {"calc", "--series", "E13", "--u1", "1"}, {"--series", "'E13'"}},
        ErrorCase{"BadSeriesPositional", {"series", "7"}, {"S", "'7'"}},
        ErrorCase{"BadValue", {"calc", "--u2", "4k7x"}, {"--u2", "'4k7x'"}},
        ErrorCase{"InfinityRefused", {"calc", "--u1", "inf"}, {"--u1", "'inf'"}},
        ErrorCase{"OverflowRefused", {"calc", "--rges", "1e999"}, {"--rges", "'1e999'"}},
        ErrorCase{"MissingValue", {"calc", "--u1"}, {"--u1"}},
        ErrorCase{"UnknownOption", {"calc", "--u3", "1"}, {"--u3"}},
        // After "--" no spelling is an option: say so, suggest none.
        ErrorCase{"OptionAfterTheSeparator",
                  {"calc", "--", "--u1", "1"},
                  {"'--' ended the options, so '--u1' was read as a value"},
                  {"did you mean"}},
        ErrorCase{"UnknownOptionAfterTheSeparator",
                  {"calc", "--u1", "12", "--", "--u3", "1"},
                  {"'--' ended the options, so '--u3' was read as a value"},
                  {"did you mean"}},
        ErrorCase{"UnknownOptionAmongValues",
                  {"approx", "12", "100", "--pairx"},
                  {"--pairx", "did you mean '--pairs'?"}},
        ErrorCase{
            "UnknownOptionGetsTheNearest", {"calc", "--rgse", "1k"}, {"did you mean '--rges'?"}},
        ErrorCase{"UnknownSubcommand", {"serie", "12"}, {"serie", "did you mean 'series'?"}},
        ErrorCase{"SwappedLettersInSubcommand", {"nearset", "12", "1k"}, {"'nearest'"}},
        ErrorCase{"NothingNearToSuggest", {"calc", "--voltage", "1"}, {"--voltage"}},
        ErrorCase{
            "RepeatedOption", {"calc", "--u1", "1", "--u1", "2"}, {"--u1 is given more than once"}},
        ErrorCase{"EmptyValueIsNamedEmpty",
                  {"calc", "--u1=", "--u2", "5", "--r1", "10k"},
                  {"--u1", "the value is empty"}},
        ErrorCase{"EmptySeriesIsNamedEmpty",
                  {"nearest", "--series=", "100"},
                  {"--series", "the series is empty"}},
        ErrorCase{"MissingValueBeforeAnOption",
                  {"calc", "--u1", "--u2", "5"},
                  {"--u1", "the value is missing", "'--u2'"}},
        ErrorCase{"SeriesTwiceInSeries", {"series", "E6", "--series", "12"}, {"given twice"}},
        ErrorCase{"SeriesTwiceInNearest",
                  {"nearest", "--series", "12", "E24", "100"},
                  {"given twice", "'E24'"}},
        ErrorCase{"NoSeriesWrittenWithE", {"approx", "E13", "100"}, {"'E13'"}},
        ErrorCase{"NoSubcommand", {}, {"subcommand"}},
        ErrorCase{"UnknownLanguage", {"--lang", "fr", "calc", "--u1", "1"}, {"'fr'", "de or en"}},
        ErrorCase{"LanguageAfterTheSubcommand",
                  {"calc", "--lang", "en", "--u1", "1"},
                  {"--lang is given before the subcommand"}},
        ErrorCase{"NearestNegative", {"nearest", "12", "-1"}, {"'-1'", "positive"}},
        ErrorCase{"NearestNegativeCode", {"nearest", "12", "100", "-R47"}, {"'-R47'", "positive"}},
        ErrorCase{"NearestZero", {"nearest", "12", "0"}, {"'0'", "positive"}},
        ErrorCase{"NearestBadValue", {"nearest", "12", "1,5"}, {"X", "'1,5'"}},
        ErrorCase{"NearestWithoutValues", {"nearest", "12", "--raw"}, {"X"}},
        ErrorCase{"ApproxWithoutValues", {"approx"}, {"X"}},
        ErrorCase{"ApproxSeriesWithoutValues", {"approx", "--series", "12"}, {"X"}}),
    [](const ::testing::TestParamInfo<ErrorCase>& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------

TEST(CliHelp, GoesToStdoutWithStatus0) {
    const ProgramRun root = RunCli({"--help"});
    EXPECT_EQ(root.status, 0);
    EXPECT_EQ(root.err, "");
    for (const char* command : {"calc", "series", "nearest", "approx"}) {
        EXPECT_NE(root.out.find(command), std::string::npos) << command;
    }
    const ProgramRun nearest = RunCli({"nearest", "--help"});
    EXPECT_EQ(nearest.status, 0);
    EXPECT_NE(nearest.out.find("Usage: dravelin-cli nearest [OPTIONS] [S] X..."), std::string::npos)
        << nearest.out;
    EXPECT_NE(nearest.out.find("(default E24)"), std::string::npos) << nearest.out;
    // The help says which texts are German.
    EXPECT_NE(root.out.find("German"), std::string::npos) << root.out;
}

// ---------------------------------------------------------------------------
// Results, help and version that cannot be written: status 3.

class CliOutputError : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliOutputError, AFailedWriteIsNoSuccess) {
    const ProgramRun run = RunCli(GetParam(), "/dev/full");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Runs, CliOutputError,
                         ::testing::Values(std::vector<std::string>{"series", "192"},
                                           std::vector<std::string>{"--help"},
                                           std::vector<std::string>{"calc", "--help"},
                                           std::vector<std::string>{"--version"}));

// ---------------------------------------------------------------------------
// Answers that are no result, and why: the status, and a fragment of what
// stdout and stderr say.

struct NoResultCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string out; // a fragment of stdout ("" when stdout must be empty)
    std::string err; // a fragment of stderr
};

class CliNoResult : public ::testing::TestWithParam<NoResultCase> {};

TEST_P(CliNoResult, SaysWhy) {
    const NoResultCase& c = GetParam();
    const ProgramRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, c.status);
    if (c.out.empty()) {
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    // One line on stderr: the reason, not the usage.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

const char* const kNoR1 = "Es konnte keine L\xC3\xB6sung f\xC3\xBCr R1 gefunden werden!";
const char* const kNoR2 = "Es konnte keine L\xC3\xB6sung f\xC3\xBCr R2 gefunden werden";

INSTANTIATE_TEST_SUITE_P(
    Runs, CliNoResult,
    ::testing::Values(
        NoResultCase{"U2AboveU1",
                     {"calc", "--u1", "12", "--u2", "13", "--r1", "10k"},
                     1,
                     kNoR2,
                     "calc: U2 is larger than U1: no passive divider gives that"},
        NoResultCase{"U2AboveU1InTheDesign",
                     {"calc", "--u1", "5", "--u2", "12", "--rges", "10k"},
                     1,
                     kNoR1,
                     "U2 is larger than U1"},
        NoResultCase{"OppositeSigns",
                     {"calc", "--u1", "12", "--u2", "-5", "--r2", "1k"},
                     1,
                     kNoR1,
                     "opposite signs"},
        NoResultCase{"EqualVoltages",
                     {"calc", "--u1", "12", "--u2", "12", "--r2", "1k"},
                     1,
                     kNoR1,
                     "U2 equals U1"},
        NoResultCase{"NegativeGivenResistor",
                     {"calc", "--u1", "12", "--u2", "5", "--r1", "-1k"},
                     1,
                     kNoR2,
                     "R1 must be a positive resistance"},
        NoResultCase{"DesignNeedsBothVoltages",
                     {"calc", "--u1", "12", "--rges", "10k"},
                     1,
                     kNoR2,
                     "needs both U1 and U2"},
        NoResultCase{"DesignWithNegativeTotal",
                     {"calc", "--u1", "12", "--u2", "5", "--rges", "-10k"},
                     1,
                     kNoR1,
                     "Rges must be a positive resistance"},
        NoResultCase{"DesignOutsideTolerance",
                     {"calc", "--series", "E12", "--u1", "12", "--u2", "5", "--rges", "4200"},
                     1,
                     kNoR1,
                     "the R1 the design needs (2.45 kOhm); --pair-r1 allows a pair"},
        NoResultCase{"NoUnknown",
                     {"calc", "--u1", "12", "--u2", "5", "--r1", "1k", "--r2", "1k"},
                     1,
                     "Keine Unbekannten",
                     "all given"},
        NoResultCase{"NoVoltage", {"calc", "--r1", "1k"}, 1, "Mindestens", "at least one voltage"},
        NoResultCase{"NoTotalResistance",
                     {"calc", "--u1", "12", "--u2", "5"},
                     1,
                     "Gesamtwiderstand",
                     "--rges"},
        NoResultCase{"ZeroTotalResistance",
                     {"calc", "--u2", "5", "--r1", "1k", "--r2", "-1k"},
                     1,
                     "U1",
                     "R1 + R2 is 0"}),
    [](const ::testing::TestParamInfo<NoResultCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace dravelin::cli
