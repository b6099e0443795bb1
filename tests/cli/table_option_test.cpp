// SPDX-License-Identifier: GPL-3.0-or-later
// --table on series, nearest and approx: the published IEC 60063 values by
// default, the program's series rule on request.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

using testing::ProgramRun;
using testing::RunCli;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct DifferenceCase {
    const char* series;
    std::vector<std::string> iec;  // the published values that the rule misses
    std::vector<std::string> rule; // what the rule gives instead, in the same order
};

std::ostream& operator<<(std::ostream& out, const DifferenceCase& c) {
    return out << c.series;
}

class SeriesTables : public ::testing::TestWithParam<DifferenceCase> {};

// The two tables differ in exactly the values listed, position by position.
TEST_P(SeriesTables, DifferOnlyWhereTheRuleMissesThePublishedValue) {
    const ProgramRun iec = RunCli({"series", GetParam().series});
    const ProgramRun explicitIec = RunCli({"series", GetParam().series, "--table", "iec"});
    const ProgramRun rule = RunCli({"series", GetParam().series, "--table", "rule"});
    ASSERT_EQ(iec.status, 0) << iec.err;
    ASSERT_EQ(rule.status, 0) << rule.err;
    EXPECT_EQ(iec.out, explicitIec.out);
    const std::vector<std::string> a = Lines(iec.out);
    const std::vector<std::string> b = Lines(rule.out);
    ASSERT_EQ(a.size(), b.size());
    std::vector<std::string> onlyIec;
    std::vector<std::string> onlyRule;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            onlyIec.push_back(a[i]);
            onlyRule.push_back(b[i]);
        }
    }
    EXPECT_EQ(onlyIec, GetParam().iec);
    EXPECT_EQ(onlyRule, GetParam().rule);
}

INSTANTIATE_TEST_SUITE_P(
    AllSeries, SeriesTables,
    ::testing::Values(
        DifferenceCase{"E3", {}, {}}, DifferenceCase{"E6", {}, {}}, DifferenceCase{"E12", {}, {}},
        DifferenceCase{"E24", {}, {}}, DifferenceCase{"E48", {"1.87", "9.09"}, {"1.86", "9.08"}},
        DifferenceCase{"E96",
                       {"1.37", "1.87", "3.57", "9.09", "9.31"},
                       {"1.36", "1.86", "3.56", "9.08", "9.30"}},
        DifferenceCase{"E192",
                       {"1.37", "1.49", "1.87", "2.71", "3.57", "3.79", "9.09", "9.20", "9.31"},
                       {"1.36", "1.48", "1.86", "2.70", "3.56", "3.78", "9.08", "9.19", "9.30"}}),
    [](const auto& c) { return std::string(c.param.series); });

// The IEC entries are the doubles nearest to the published decimals: each
// line of --raw reads back as exactly that double.
TEST(SeriesTable, IecRawEntriesAreThePublishedDecimals) {
    const ProgramRun run = RunCli({"series", "12", "--raw"});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    const std::vector<std::string> published = {"1",   "1.2", "1.5", "1.8", "2.2", "2.7", "3.3",
                                                "3.9", "4.7", "5.6", "6.8", "8.2", "10"};
    ASSERT_EQ(lines.size(), published.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(std::strtod(lines[i].c_str(), nullptr),
                  std::strtod(published[i].c_str(), nullptr))
            << lines[i];
    }
    // The rule's 1.2 is 12 * 0.1, one ulp above the decimal.
    const ProgramRun rule = RunCli({"series", "12", "--raw", "--table", "rule"});
    EXPECT_EQ(Lines(rule.out).at(1), "1.2000000000000002");
}

TEST(NearestAndApprox, FollowTheChosenTable) {
    const ProgramRun iec = RunCli({"nearest", "96", "1865", "--raw"});
    const ProgramRun rule = RunCli({"nearest", "96", "1865", "--raw", "--table", "rule"});
    ASSERT_EQ(iec.status, 0);
    ASSERT_EQ(rule.status, 0);
    EXPECT_EQ(iec.out.substr(0, 4), "1870");
    EXPECT_EQ(rule.out.substr(0, 4), "1860");

    const ProgramRun approxIec = RunCli({"approx", "96", "1870", "--raw"});
    const ProgramRun approxRule = RunCli({"approx", "96", "1870", "--raw", "--table", "rule"});
    ASSERT_EQ(approxIec.status, 0);
    ASSERT_EQ(approxRule.status, 0);
    EXPECT_NE(approxIec.out, approxRule.out);
    EXPECT_EQ(approxIec.out.rfind("1 1 1870", 0), 0u) << approxIec.out;
}

TEST(TableOption, AnUnknownTableIsABadArgument) {
    const ProgramRun run = RunCli({"series", "12", "--table", "din"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("invalid table 'din'"), std::string::npos) << run.err;
}

} // namespace
} // namespace dravelin::cli
