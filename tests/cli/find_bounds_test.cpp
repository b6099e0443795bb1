// SPDX-License-Identifier: GPL-3.0-or-later
// `dravelin-cli find` with bounds on the output and the worst ranking: its
// rows are the finder's for the same request, bit for bit, every range
// stays within the bound, nothing fitting says which bound, and unsound
// bounds are refused naming the options.
#include "run_program.h"
#include "solver/finder/decimal_bounds.h"
#include "solver/finder/find_dividers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

using namespace dravelin::finder;
using testing::ProgramRun;

// The vector is taken by value, so "find" can go in front without touching the caller's list.
// Callers pass just what follows the subcommand.
ProgramRun RunFind(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "find");
    return testing::RunCli(arguments);
}

// Splits at runs of whitespace, so no field comes out empty and the number of fields can be
// checked. The field numbers used below count from 0.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string word; words >> word;) {
        fields.push_back(word);
    }
    return fields;
}

// No end pointer is asked for, so text that is no number reads as 0 and would show as a mismatch
// with the finder's figure, not as a parse error.
double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// The arguments and the request state one search twice, so a change to one needs the same change
// in the other. Percentages on the command line are fractions in the request: "--tolerance 1" goes
// with 0.01. The name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct BoundRun {
    const char* name;
    std::vector<std::string> arguments;
    FinderRequest request; // the same, as the finder takes it
};

std::ostream& operator<<(std::ostream& out, const BoundRun& c) {
    return out << c.name;
}

// u2 stays unset because the command lines paired with this request give no --u2; with one bound,
// --u1 is accepted without it. The series keeps its default for the same reason. The two runs that
// use this request differ in the ranking alone.
FinderRequest Adc(RankBy rank) {
    FinderRequest r;
    r.u1 = 24;
    r.outMax = 3.0;
    r.tolerance = 0.01;
    r.window = WindowAround(100e3, 50);
    r.allowPairs = true;
    r.top = 3;
    r.rank = rank;
    return r;
}

// The command line paired with this has no --window, so the 10 percent here also pins the
// program's default, 9 kOhm to 11 kOhm. The wanted 5 V has to lie between the two bounds, or the
// program would refuse the request instead of searching.
FinderRequest Band() {
    FinderRequest r;
    r.u1 = 12;
    r.u2 = 5;
    r.outMin = 4.9;
    r.outMax = 5.05;
    r.tolerance = 0.005;
    r.seriesSize = 96;
    r.window = WindowAround(10e3, 10);
    return r;
}

class BoundedFind : public ::testing::TestWithParam<BoundRun> {};

// Every --raw line carries the finder's doubles, and its range (the last
// two fields) stays within the bounds.
TEST_P(BoundedFind, RowsAreTheFindersWithinTheBounds) {
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.push_back("--raw");
    const ProgramRun run = RunFind(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const FinderRequest& request = GetParam().request;
    const FinderResult expected = FindDividers(request);
    // --raw writes no section headings, so the sections are strung together in their order to
    // match the output line by line.
    std::vector<FoundDivider> rows;
    for (const FinderSection& section : expected.sections) {
        rows.insert(rows.end(), section.dividers.begin(), section.dividers.end());
    }
    ASSERT_FALSE(rows.empty());
    std::istringstream lines(run.out);
    std::size_t row = 0;
    for (std::string line; std::getline(lines, line); ++row) {
        // Guards the index when the program prints too many lines; the count after the loop
        // catches too few.
        ASSERT_LT(row, rows.size());
        const std::vector<std::string> f = Fields(line);
        // With the tolerance the statistical range's ends and the yield follow.
        ASSERT_EQ(f.size(), 22u) << line;
        // The comparisons are exact, with no tolerance: the printed text has to carry enough
        // digits to read back as the same double.
        EXPECT_EQ(Number(f[2]), rows[row].r1.first) << line;
        EXPECT_EQ(Number(f[9]), rows[row].u2AtU1) << line;
        EXPECT_EQ(Number(f[17]), rows[row].u2Range->low) << line;
        EXPECT_EQ(Number(f[18]), rows[row].u2Range->high) << line;
        if (request.outMin) {
            EXPECT_TRUE(AtLeast(Number(f[17]), *request.outMin)) << line;
        }
        if (request.outMax) {
            EXPECT_TRUE(AtMost(Number(f[18]), *request.outMax)) << line;
        }
    }
    EXPECT_EQ(row, rows.size());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BoundedFind,
    ::testing::Values(BoundRun{"AdcWithoutU2",
                               {"--u1", "24", "--out-max", "3.0", "--tolerance", "1", "--rges",
                                "100k", "--window", "50", "--pairs", "--top", "3"},
                               Adc(RankBy::kNominal)},
                      BoundRun{"AdcRankedByWorstCase",
                               {"--u1", "24", "--out-max", "3.0", "--tolerance", "1", "--rges",
                                "100k", "--window", "50", "--pairs", "--top", "3", "--rank",
                                "worst"},
                               Adc(RankBy::kWorst)},
                      BoundRun{"Band",
                               {"--u1", "12", "--u2", "5", "--out-min", "4.9", "--out-max", "5.05",
                                "--tolerance", "0.5", "--series", "E96", "--rges", "10k"},
                               Band()}),
    [](const auto& c) { return std::string(c.param.name); });

// A bound no divider's range meets: status 1, and the message names it.
TEST(BoundedFindNothingFits, NamesTheBound) {
    // The wanted 3 V lies inside the bounds, so the request itself is valid. A ratio of 1:8 with 1
    // % parts already spreads from 24 * 0.99 / (0.99 + 7 * 1.01) = 2.948 V to 3.053 V, far wider
    // than the 2 mV allowed. The message is the answer to a valid request and goes to stdout.
    const ProgramRun run = RunFind({"--u1", "24", "--u2", "3", "--out-min", "2.999", "--out-max",
                                    "3.001", "--tolerance", "1", "--rges", "100k"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("its U2 range within [2.999, 3.001] V"), std::string::npos) << run.out;
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* error; // the first line of stderr after "dravelin-cli: "
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class BoundRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BoundRefusal, NamesTheOptionsWithStatus2) {
    const ProgramRun run = RunFind(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // What follows the first line on stderr is left out of the comparison, while the first line
    // itself must match in full. Without a line end, find gives npos and substr takes the whole
    // text.
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));
    EXPECT_EQ(firstLine, std::string("dravelin-cli: ") + GetParam().error);
}

// In "Crossed" the wanted 5 V also breaks both bounds, being below 5.2 and above 4.8, so the
// crossed bounds have to be reported before U2 is held against them. "NoU2TwoBounds" is the
// counterpart of the accepted run with one bound and no --u2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundRefusal,
    ::testing::Values(
        RefusalCase{
            "Crossed",
            {"--u1", "12", "--u2", "5", "--rges", "10k", "--out-min", "5.2", "--out-max", "4.8"},
            "--out-min 5.2 must lie below --out-max 4.8"},
        RefusalCase{"U2AboveMax",
                    {"--u1", "12", "--u2", "5", "--rges", "10k", "--out-max", "4.8"},
                    "--u2 5 lies above --out-max 4.8: the wanted output must lie within the "
                    "bounds"},
        RefusalCase{"VoutBelowMin",
                    {"--vout", "5", "--vref", "1.25", "--rges", "10k", "--out-min", "5.1"},
                    "--vout 5 lies below --out-min 5.1: the wanted output must lie within the "
                    "bounds"},
        RefusalCase{"NoU2TwoBounds",
                    {"--u1", "12", "--rges", "10k", "--out-min", "4.8", "--out-max", "5.2"},
                    "--u1 requires --u2"},
        RefusalCase{"NoU2NoBound", {"--u1", "12", "--rges", "10k"}, "--u1 requires --u2"},
        RefusalCase{"UnknownRank",
                    {"--u1", "12", "--u2", "5", "--rges", "10k", "--rank", "best"},
                    "--rank: invalid ranking 'best' (expected nominal or worst)"},
        RefusalCase{"BoundNotAValue",
                    {"--u1", "12", "--u2", "5", "--rges", "10k", "--out-max", "3V"},
                    "--out-max: invalid value '3V' (expected a decimal number with an optional "
                    "prefix p n u m k M G, or a resistor code such as 4k7, 2R2 or R47)"}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::cli
