// SPDX-License-Identifier: GPL-3.0-or-later
// `dravelin-cli --lang en find`: the report in English, written out by hand
// for a worked example; the machine fields of --csv and --raw the same in
// both languages; the locale's choice; and no German word in any English
// output of the finder's commands.
#include "run_program.h"
#include "tests/solver/texts/german_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

using testing::ProgramRun;
using testing::RunCli;

const std::vector<std::string> kTwelveToFive = {"find", "--series", "E12", "--u1",  "12", "--u2",
                                                "5",    "--rges",   "10k", "--top", "2"};

std::vector<std::string> InLanguage(const char* language, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--lang", language});
    return arguments;
}

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// 12 V to 5 V from E12 around 10 kOhm: 5.6 k / 3.9 k gives 12 * 3.9 / 9.5 =
// 4.926 V and 5.6 k / 4.7 k 12 * 4.7 / 10.3 = 5.476 V; the currents 12 V /
// 9.5 kOhm = 1.263 mA and 12 V / 10.3 kOhm = 1.165 mA, the powers I^2 R,
// the output resistances R1 || R2.
TEST(FindInEnglish, ReportsEveryFigureInEnglishWords) {
    const ProgramRun run = RunCli(InLanguage("en", kTwelveToFive));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Resistance 9 kOhm to 11 kOhm\n"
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
                       "2. R1 = 5.6 kOhm\n"
                       "   R2 = 4.7 kOhm\n"
                       "   Resistance = 10.3 kOhm\n"
                       "   Deviation for U1 = 12 V: U2 = 5.476 V, +9.51 %\n"
                       "   Deviation for U2 = 5 V: U1 = 10.96 V, -8.69 %\n"
                       "   Current = 1.165 mA, power R1 = 7.601 mW, R2 = 6.379 mW, "
                       "output resistance = 2.555 kOhm\n");
}

// The locale chooses when --lang is not given: English for an English
// locale, German for C.
TEST(FindInEnglish, TheLocaleChoosesWithoutLang) {
    const ProgramRun english = testing::RunCliInLocale({"LANG=en_GB.UTF-8"}, kTwelveToFive);
    EXPECT_EQ(english.out, RunCli(InLanguage("en", kTwelveToFive)).out);
    const ProgramRun german = testing::RunCliInLocale({"LANG=C"}, kTwelveToFive);
    EXPECT_EQ(german.out, RunCli(InLanguage("de", kTwelveToFive)).out);
    EXPECT_NE(german.out.find("2 Widerst\xC3\xA4nde\n"), std::string::npos) << german.out;
}

// The fields for scripts and spreadsheets do not change with the language.
TEST(FindInEnglish, CsvAndRawAreTheSameInBothLanguages) {
    for (const char* format : {"--csv", "--raw"}) {
        const std::vector<std::string> arguments =
            With(kTwelveToFive, {format, "--pairs", "--tolerance", "1", "--all"});
        const ProgramRun english = RunCli(InLanguage("en", arguments));
        EXPECT_EQ(english.status, 0) << format;
        EXPECT_EQ(english.out, RunCli(InLanguage("de", arguments)).out) << format;
    }
}

struct EnglishCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> holds; // in stdout and stderr together
};

std::ostream& operator<<(std::ostream& out, const EnglishCase& c) {
    return out << c.name;
}

class FinderCommandsInEnglish : public ::testing::TestWithParam<EnglishCase> {};

// Each English output of the finder's commands: what it must say, and no
// German word anywhere in it.
TEST_P(FinderCommandsInEnglish, HoldNoGermanWord) {
    const EnglishCase& c = GetParam();
    const ProgramRun run = RunCli(InLanguage("en", c.arguments));
    EXPECT_EQ(run.status, c.status) << run.err;
    const std::string all = run.out + run.err;
    for (const std::string& text : c.holds) {
        EXPECT_NE(all.find(text), std::string::npos) << text << "\n" << all;
    }
    const std::optional<std::string> german = ::dravelin::testing::GermanWordIn(all);
    EXPECT_FALSE(german) << *german << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinderCommandsInEnglish,
    ::testing::Values(
        EnglishCase{"PairsToleranceAndMarks",
                    With(kTwelveToFive, {"--pairs", "--tolerance", "1", "--all"}),
                    0,
                    {"3 resistors\n", "4 resistors\n", " in series with ",
                     "Tolerance \xC2\xB1"
                     "1 %: U2 = "}},
        EnglishCase{"BoundsLimitsLoadAndExclusions",
                    {"find", "--series",    "E24",  "--u1",       "12",   "--u2",
                     "3.3",  "--r1-min",    "1k",   "--r1-max",   "100k", "--max-current",
                     "10m",  "--max-power", "125m", "--max-rout", "10k",  "--load",
                     "1M",   "--max-error", "2",    "--exclude",  "4k7"},
                    0,
                    {"R1 1 kOhm to 100 kOhm; Current at most 10 mA; Power per part at most "
                     "125 mW; Output resistance at most 10 kOhm; Load RL = 1 MOhm parallel to R2; "
                     "Deviation at most \xC2\xB1"
                     "2 %; without 4.7 kOhm\n"}},
        EnglishCase{"Regulator",
                    {"find", "--vout", "5", "--vref", "1.25", "--reference", "top", "--iadj", "50u",
                     "--r1-min", "120", "--r1-max", "240", "--tolerance", "1"},
                    0,
                    {"Regulator, Vout = 5 V, Vref = 1.25 V, reference top, Iadj = 50 \xC2\xB5"
                     "A\n",
                     "   Deviation for Vout = 5 V: Vout = "}},
        EnglishCase{"NothingFits",
                    With(kTwelveToFive, {"--max-current", "1u"}),
                    1,
                    {"No divider of E12 values meets the limits given.\n", " removed "}},
        EnglishCase{"FarFromTheTarget",
                    {"find", "--u1", "12", "--u2", "3.3", "--rges", "10k", "--series", "E3",
                     "--window", "1"},
                    0,
                    {"2 resistors\n"}},
        EnglishCase{"Nearest", {"nearest", "E24", "4k8"}, 0, {"4.7 kOhm"}},
        EnglishCase{"Approx", {"approx", "E24", "4k8"}, 0, {}}),
    [](const ::testing::TestParamInfo<EnglishCase>& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::cli
