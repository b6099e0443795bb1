// SPDX-License-Identifier: GPL-3.0-or-later
// `dravelin-cli find --sort COLUMN [--descending]`: the rows of each section
// of the plain run, re-ordered by the column's exact --raw field with the
// rank order kept on ties; the report and the CSV in the same order; keys
// that are no column of the request refused with the list of those that are.
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

int PartsOf(const std::string& kind) {
    return kind == "single" ? 1 : 2;
}

// The --raw lines in sections: a line's parts from its legs' kinds.
std::vector<std::vector<std::string>> Sections(const std::string& raw) {
    std::vector<std::vector<std::string>> sections;
    int parts = 0;
    std::istringstream in(raw);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = Fields(line);
        const int p = PartsOf(f.at(1)) + PartsOf(f.at(5));
        if (sections.empty() || p != parts) {
            sections.emplace_back();
            parts = p;
        }
        sections.back().push_back(line);
    }
    return sections;
}

struct SortCase {
    const char* name;
    std::vector<std::string> request;
    const char* key;
    int field; // its --raw field (from 0)
    bool descending;
};

std::ostream& operator<<(std::ostream& out, const SortCase& c) {
    return out << c.name;
}

class FindSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(FindSort, OrdersEachSectionByTheFieldKeepingRankOnTies) {
    const SortCase& c = GetParam();
    const ProgramRun ranked = RunFind(With(c.request, {"--raw"}));
    ASSERT_EQ(ranked.status, 0) << ranked.err;
    std::vector<std::string> sort = {"--raw", "--sort", c.key};
    if (c.descending) {
        sort.push_back("--descending");
    }
    const ProgramRun sorted = RunFind(With(c.request, sort));
    ASSERT_EQ(sorted.status, 0) << sorted.err;

    std::string expected;
    for (std::vector<std::string> lines : Sections(ranked.out)) {
        const auto value = [&c](const std::string& line) {
            return std::stod(Fields(line).at(static_cast<std::size_t>(c.field)));
        };
        std::stable_sort(lines.begin(), lines.end(),
                         [&](const std::string& a, const std::string& b) {
                             return c.descending ? value(b) < value(a) : value(a) < value(b);
                         });
        for (const std::string& line : lines) {
            expected += line + "\n";
        }
    }
    EXPECT_EQ(sorted.out, expected);
    EXPECT_NE(sorted.out, ranked.out); // the case moves rows
}

const std::vector<std::string> kPairs = {"--u1", "12",      "--u2",  "3.3", "--rges",
                                         "100k", "--pairs", "--top", "12"};
const std::vector<std::string> kRegulator = {"--vout", "5",     "--vref", "1.25",        "--rges",
                                             "50k",    "--top", "15",     "--tolerance", "1"};

// Fields of --raw: R1 0, R2 4, total 8, U2 9, its deviation 10, U1 11,
// current 13, powers 14 and 15, Rout 16, the range 17 and 18; a
// regulator's: total 8, Vout 9, deviation 10, current 11, Rout 14, range 15, 16.
INSTANTIATE_TEST_SUITE_P(
    Columns, FindSort,
    ::testing::Values(SortCase{"RoutAscending", kPairs, "rout", 16, false},
                      SortCase{"CurrentDescending", kPairs, "current", 13, true},
                      SortCase{"R1Ascending", kPairs, "r1", 0, false},
                      SortCase{"DeviationDescending", kPairs, "deviation", 10, true},
                      SortCase{"U1Ascending", kPairs, "u1", 11, false},
                      SortCase{"PowerOfR2Descending", kPairs, "power-r2", 15, true},
                      SortCase{"RegulatorVoutDescending", kRegulator, "voltage", 9, true},
                      SortCase{"RegulatorHighAscending", kRegulator, "high", 16, false},
                      SortCase{"RegulatorTotalDescending", kRegulator, "total", 8, true}));

// The report numbers the rows as they stand, and the CSV's rank follows.
TEST(FindSortOutput, NumbersTheRowsAsListed) {
    const ProgramRun report = RunFind(With(kPairs, {"--sort", "rout"}));
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("\n1. R1 = "), std::string::npos);
    const ProgramRun csv = RunFind(With(kPairs, {"--csv", "--sort", "rout"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream in(csv.out);
    std::string line;
    std::getline(in, line); // the header
    std::string section;
    int rank = 0;
    while (std::getline(in, line)) {
        const std::string parts = line.substr(0, line.find(','));
        rank = parts == section ? rank + 1 : 1;
        section = parts;
        EXPECT_EQ(
            line.substr(parts.size() + 1, line.find(',', parts.size() + 1) - parts.size() - 1),
            std::to_string(rank));
    }
    EXPECT_GT(rank, 1);
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* error; // stderr's first line after "dravelin-cli: "
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class FindSortRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FindSortRefusal, NamesTheColumnsWithStatus2) {
    const ProgramRun run = RunFind(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              std::string("dravelin-cli: ") + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FindSortRefusal,
    ::testing::Values(
        RefusalCase{"Unknown",
                    {"--u1", "12", "--u2", "5", "--rges", "10k", "--sort", "Rout"},
                    "--sort: 'Rout' is no column (expected one of r1, r2, total, voltage, "
                    "deviation, u1, current, power-r1, power-r2, rout)"},
        RefusalCase{"NoRangeWithoutTolerance",
                    {"--u1", "12", "--u2", "5", "--rges", "10k", "--sort", "low"},
                    "--sort: 'low' is not a column of this request (expected one of r1, r2, "
                    "total, voltage, deviation, u1, current, power-r1, power-r2, rout)"},
        RefusalCase{"NoU1ForARegulator",
                    {"--vout", "5", "--vref", "1.25", "--rges", "10k", "--sort", "u1"},
                    "--sort: 'u1' is not a column of this request (expected one of r1, r2, "
                    "total, voltage, deviation, current, power-r1, power-r2, rout)"},
        RefusalCase{"DescendingAlone",
                    {"--u1", "12", "--u2", "5", "--rges", "10k", "--descending"},
                    "--descending requires --sort"}));

TEST(FindSortHelp, ListsEveryKey) {
    const ProgramRun run = testing::RunCli({"find", "--help"});
    ASSERT_EQ(run.status, 0);
    std::string help = run.out;
    std::replace(help.begin(), help.end(), '\n', ' ');
    std::string words;
    for (std::istringstream in(help); in >> help;) {
        words += help + " ";
    }
    for (const char* key : {"--sort", "--descending", "total,", "rout,", "power-r1,",
                            "low-deviation,", "high-deviation,", "note"}) {
        EXPECT_NE(words.find(key), std::string::npos) << key;
    }
}

} // namespace
} // namespace dravelin::cli
