// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built `dravelin-cli find` with the options that pin a resistor
// down, limit the figures or design a regulator's feedback divider: every
// refusal names the options concerned and repeats their values as written,
// and the help fits a terminal.
#include "run_program.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

using testing::ProgramRun;

ProgramRun RunFind(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "find");
    return testing::RunCli(arguments);
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* error; // the first line of stderr after "dravelin-cli: "
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class FindRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FindRefusal, NamesTheOptionsWithStatus2) {
    const ProgramRun run = RunFind(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));
    EXPECT_EQ(firstLine, std::string("dravelin-cli: ") + GetParam().error);
    EXPECT_NE(run.err.find("\nUsage: dravelin-cli find"), std::string::npos) << run.err;
}

const std::vector<std::string> kDivider = {"--u1", "12", "--u2", "5"};
const std::vector<std::string> kRegulator = {"--vout", "5", "--vref", "1.25"};

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Legs, FindRefusal,
    ::testing::Values(
        RefusalCase{"FixedWithMin", With(kDivider, {"--r1", "4k7", "--r1-min", "1k"}),
                    "--r1 and --r1-min cannot be given together"},
        RefusalCase{"FixedWithMax", With(kDivider, {"--r2", "10k", "--r2-max", "22k"}),
                    "--r2 and --r2-max cannot be given together"},
        RefusalCase{"MinAboveMax", With(kDivider, {"--r1-min", "240", "--r1-max", "120"}),
                    "--r1-min 240 lies above --r1-max 120"},
        RefusalCase{"MinAboveMaxAsWritten",
                    With(kDivider, {"--r2-min", "1.5e3", "--r2-max", "1k2", "--rges", "10k"}),
                    "--r2-min 1.5e3 lies above --r2-max 1k2"},
        RefusalCase{"FixedZero", With(kDivider, {"--r2", "0"}),
                    "--r2: '0' is not a positive resistance"},
        RefusalCase{"BoundNegative", With(kDivider, {"--r1-min=-1k", "--r1-max", "2k"}),
                    "--r1-min: '-1k' is not a positive resistance"},
        RefusalCase{"BadValue", With(kDivider, {"--r1", "4k7x"}),
                    "--r1: invalid value '4k7x' (expected a decimal number with an optional "
                    "prefix p n u m k M G, or a resistor code such as 4k7, 2R2 or R47)"},
        RefusalCase{"NothingBounds", kDivider,
                    "nothing bounds the total R1 + R2: give --rges or --rmin with --rmax, fix "
                    "a resistor with --r1 or --r2 or bound it (--r1-min, --r1-max, --r2-min, "
                    "--r2-max), or limit the divider with --max-current, --min-current, "
                    "--max-power, --max-rout, --part-min or --part-max"},
        // Under a load of 500 ohm, R2 || RL reaches what R1 up to 1k and the current
        // allow at any R2: nothing bounds R2 from above, nor the total from below.
        RefusalCase{"OpenUnderLoad",
                    With(kDivider, {"--load", "500", "--r1-max", "1k", "--min-current", "1m"}),
                    "nothing bounds the total R1 + R2 (given: --r1-max 1k and --min-current 1m; "
                    "under --load R2 may grow without bound): give --rges or --rmin with "
                    "--rmax, fix a resistor with --r1 or --r2 or bound it (--r1-min, --r1-max, "
                    "--r2-min, --r2-max), or limit the divider with --max-current, "
                    "--min-current, --max-power, --max-rout, --part-min or --part-max"},
        RefusalCase{"FixedOutsideWindow", With(kDivider, {"--rges", "10k", "--r1", "20k"}),
                    "--r1 20k leaves no total R1 + R2 within the window [9k, 11k] ohm of --rges"},
        RefusalCase{
            "BoundsOutsideRange",
            With(kDivider, {"--rmin", "1k", "--rmax", "2k", "--r1-min", "1k5", "--r2", "1k"}),
            "--r1-min 1k5 and --r2 1k leave no total R1 + R2 within the window [1k, 2k] "
            "ohm of --rmin"},
        RefusalCase{"TotalsBeyondRange", With(kDivider, {"--r1", "0.4m", "--r2", "0.4m"}),
                    "the totals R1 + R2 that --r1 0.4m and --r2 0.4m allow lie beyond [0.001, "
                    "1e12] ohm"}),
    [](const auto& c) { return std::string(c.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Limits, FindRefusal,
    ::testing::Values(
        RefusalCase{"CurrentZero", With(kDivider, {"--rges", "10k", "--max-current", "0"}),
                    "--max-current: '0' is not a positive limit"},
        RefusalCase{"PowerNegative", With(kDivider, {"--rges", "10k", "--max-power=-1m"}),
                    "--max-power: '-1m' is not a positive limit"},
        RefusalCase{"RoutZero", With(kDivider, {"--rges", "10k", "--max-rout", "0"}),
                    "--max-rout: '0' is not a positive limit"},
        RefusalCase{"PartMaxNegative", With(kDivider, {"--rges", "10k", "--part-max=-10M"}),
                    "--part-max: '-10M' is not a positive limit"},
        RefusalCase{"PartMinZero", With(kDivider, {"--part-min", "0"}),
                    "--part-min: '0' is not a positive limit"},
        RefusalCase{"MinCurrentNegative", With(kDivider, {"--rges", "10k", "--min-current", "-5u"}),
                    "--min-current: '-5u' is not a positive limit"},
        RefusalCase{
            "CurrentsCrossed",
            With(kDivider, {"--rges", "10k", "--min-current", "1m", "--max-current", "100u"}),
            "--min-current 1m lies above --max-current 100u"},
        RefusalCase{
            "PartsCrossed",
            With(kDivider, {"--rges", "10k", "--part-min", "1M", "--part-max", "100k"}),
            "--part-min 1M lies above --part-max 100k"},
        RefusalCase{"CurrentText", With(kDivider, {"--rges", "10k", "--max-current", "100uA"}),
                    "--max-current: invalid value '100uA' (expected a decimal number with an "
                    "optional prefix p n u m k M G, or a resistor code such as 4k7, 2R2 or "
                    "R47)"}),
    [](const auto& c) { return std::string(c.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Regulator, FindRefusal,
    ::testing::Values(
        RefusalCase{"NoVoltages",
                    {"--rges", "10k"},
                    "the voltages are missing: give --u1 with --u2, or --vout with --vref"},
        RefusalCase{"VoutAlone", {"--vout", "5", "--r2", "10k"}, "--vout requires --vref"},
        RefusalCase{"VrefAlone", {"--vref", "1.25", "--r2", "10k"}, "--vref requires --vout"},
        RefusalCase{"BothPairs", With(kRegulator, {"--u1", "12", "--u2", "5", "--r2", "10k"}),
                    "--u1 excludes --vout"},
        RefusalCase{"VrefAboveVout",
                    {"--vout", "5", "--vref", "6", "--r2", "10k"},
                    "--vref: Vref must lie strictly between 0 and Vout (Vout = 5, Vref = 6)"},
        RefusalCase{"VrefEqualsVout",
                    {"--vout", "5", "--vref", "5", "--r2", "10k"},
                    "--vref: Vref must lie strictly between 0 and Vout (Vout = 5, Vref = 5)"},
        RefusalCase{"WithLoad", With(kRegulator, {"--r2", "10k", "--load", "100k"}),
                    "--load and --vout cannot be given together: a feedback divider drives no "
                    "load (give the pin current with --ifb or --iadj)"},
        RefusalCase{"UnknownSide", With(kRegulator, {"--r2", "10k", "--reference", "left"}),
                    "--reference: invalid side 'left' (expected bottom or top)"},
        RefusalCase{"IfbAtTop",
                    With(kRegulator, {"--r2", "10k", "--reference", "top", "--ifb", "1u"}),
                    "--ifb is the pin current of --reference bottom; with --reference top give "
                    "--iadj"},
        RefusalCase{"IadjAtBottom", With(kRegulator, {"--r2", "10k", "--iadj", "50u"}),
                    "--iadj is the pin current of --reference top; with --reference bottom (the "
                    "default) give --ifb"},
        RefusalCase{"IadjWithoutVout", With(kDivider, {"--rges", "10k", "--iadj", "50u"}),
                    "--iadj requires --vout"},
        RefusalCase{"ReferenceWithoutVout", With(kDivider, {"--rges", "10k", "--reference", "top"}),
                    "--reference requires --vout"},
        RefusalCase{"VrefToleranceWhole",
                    With(kRegulator, {"--r2", "10k", "--vref-tolerance", "100%"}),
                    "--vref-tolerance: invalid percentage '100%' (expected a number from 0 up "
                    "to below 100, optionally followed by %)"}),
    [](const auto& c) { return std::string(c.param.name); });

// The help names both topologies with their formulas and, but for the
// description line that the list of subcommands shares, fits 80 columns.
TEST(FindHelp, ShowsBothTopologiesWithin80Columns) {
    const ProgramRun run = RunFind({"--help"});
    ASSERT_EQ(run.status, 0);
    for (const char* text : {"Vout = Vref * (1 + R1/R2) + Ifb * R1",
                             "Vout = Vref * (1 + R2/R1) + Iadj * R2", "---[ R1 ]---+---[ R2 ]---",
                             "three-terminal adjustable regulators", "shunt references"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line); // the description
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

} // namespace
} // namespace dravelin::cli
