// SPDX-License-Identifier: GPL-3.0-or-later
// `dravelin-cli find --bom ROW`: the parts list of one row of the report as
// CSV, and the refusals of a row that is not listed.
#include "run_program.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/design_sheet.h"
#include "solver/finder_view/parts_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using cli::testing::ProgramRun;

ProgramRun RunFind(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "find");
    return cli::testing::RunCli(arguments);
}

// Row 1 of E12, 12 V to 5 V, 10 kOhm is 5.6 kOhm over 3.9 kOhm (see the
// report in find_command_test.cpp). By hand: I = 12 V / 9.5 kOhm, P(R1) =
// I^2 * 5.6 kOhm = 806400 / 90250000 W = 8.9351800554 mW, P(R2) = (12 V *
// 3.9 / 9.5)^2 / 3.9 kOhm = 6.22271468144 mW; twice each fits 1/16 W.
TEST(FindBom, PrintsThePartsOfTheRowAsTheReportNumbersIt) {
    const ProgramRun run = RunFind({"--series", "E12", "--u1", "12", "--u2", "5", "--rges", "10k",
                                    "--tolerance", "1%", "--bom", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "designator,value (Ohm),tolerance (fraction),power (W),rating (W),quantity\n"
                       "R1,5600,0.01,0.0089351800554,0.0625,1\n"
                       "R2,3900,0.01,0.00622271468144,0.0625,1\n");
}

// With --pairs, 3:1 is the first row under "3 Widerstände": the engine's
// parts list of that very row, its pair as two lines.
TEST(FindBom, NamesARowOfAnotherSectionByItsParts) {
    const std::vector<std::string> request = {"--u1", "12",      "--u2",  "3.3", "--rges",
                                              "100k", "--pairs", "--top", "2"};
    std::vector<std::string> arguments = request;
    arguments.insert(arguments.end(), {"--bom", "3:1"});
    const ProgramRun run = RunFind(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    FinderRequest same;
    same.u1 = 12.0;
    same.u2 = 3.3;
    same.window = WindowAround(100000.0, 10.0);
    same.allowPairs = true;
    same.top = 2;
    const FinderResult result = FindDividers(same);
    const std::optional<ResultRow> row = RowInSection(result, 3, 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(run.out, FormatPartsListCsv(same, *row->divider));
    EXPECT_NE(run.out.find("a,"), std::string::npos); // R1a or R2a
    EXPECT_NE(run.out.find("b,"), std::string::npos);
    EXPECT_NE(run.out.find(",not given,"), std::string::npos); // no --tolerance
}

struct BomError {
    const char* name;
    std::vector<std::string> bom; // the options after the request
    const char* text;             // part of the error message
};

std::ostream& operator<<(std::ostream& out, const BomError& c) {
    return out << c.name;
}

class FindBomError : public ::testing::TestWithParam<BomError> {};

TEST_P(FindBomError, ReportsOnStderrWithStatus2) {
    std::vector<std::string> arguments = {"--series", "E12",    "--u1", "12",    "--u2",
                                          "5",        "--rges", "10k",  "--top", "2"};
    arguments.insert(arguments.end(), GetParam().bom.begin(), GetParam().bom.end());
    const ProgramRun run = RunFind(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().text), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FindBomError,
    ::testing::Values(BomError{"BeyondTheRows",
                               {"--bom", "3"},
                               "row 3 is not listed: the section of 2 parts lists 2 rows"},
                      BomError{"SectionNotSearched",
                               {"--bom", "3:1"},
                               "row 3:1 is not listed: the section of 3 parts lists 0 rows"},
                      BomError{"Zero", {"--bom", "0"}, "'0' is no row"},
                      BomError{"NotANumber", {"--bom", "first"}, "'first' is no row"},
                      BomError{"FiveParts", {"--bom", "5:1"}, "'5:1' is no row"},
                      BomError{"Negative", {"--bom=-1"}, "'-1' is no row"},
                      BomError{"WithCsv", {"--bom", "1", "--csv"}, "excludes"},
                      BomError{"WithRaw", {"--bom", "1", "--raw"}, "excludes"}),
    [](const ::testing::TestParamInfo<BomError>& param) { return std::string(param.param.name); });

} // namespace
} // namespace dravelin::finder
