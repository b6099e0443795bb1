// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_statistics.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder/output_spread.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_fields.h"
#include "solver/finder_view/finder_report.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace dravelin::finder {
namespace {

// Checks how the statistics of a divider's output under tolerance reach the user: the yield as a
// percentage, the statistical line in the report, the CSV and raw columns, and the check box that
// picks the distribution. The yield cases pair a fraction with its expected text and go straight
// to the formatter. The report and CSV tests instead run a real search on a built request and look
// for fragments in the finished text, so they depend on which dividers the search returns. No
// state is shared between the tests.
struct YieldCase {
    double fraction;
    const char* text;
};

class FormatYieldText : public ::testing::TestWithParam<YieldCase> {};

// Rounding to nearest would turn 65535/65536 = 99.998 % into 100.0 % and 98.779 % into 98.8 %,
// claiming more than was counted. The exact ends 1 and 0 are written without a decimal, which sets
// them apart from near misses such as "0.0 %".
TEST_P(FormatYieldText, RoundsDownToATenthOfAPercent) {
    EXPECT_EQ(FormatYield(GetParam().fraction), GetParam().text);
}

// Counts over 65536 builds: all but one is no "100 %", one is no "0 %".
INSTANTIATE_TEST_SUITE_P(
    Counts, FormatYieldText,
    ::testing::Values(YieldCase{1.0, "100 %"}, YieldCase{65535.0 / 65536.0, "99.9 %"},
                      YieldCase{0.5, "50.0 %"}, YieldCase{0.98779296875, "98.7 %"},
                      YieldCase{1.0 / 65536.0, "0.0 %"}, YieldCase{0.0, "0 %"}));

// The report gives each row of a request with a tolerance one statistical
// line, in the request's language and with its distribution, and the band
// of the yield.
TEST(StatisticsLine, FollowsEachRowOfTheReport) {
    FinderRequest request = testing::Request(24, 12, 5, WindowAround(10000, 10), false, 3);
    request.tolerance = 0.01;
    request.maxDeviation = 0.02;
    request.distribution = Distribution::kNormal;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const std::string german = FormatFinderReport(request, result);
    const std::string english = FormatFinderReport(request, result, texts::Language::kEnglish);
    std::size_t lines = 0;
    // The first search demands the full German wording, so a wrong distribution name gives a count
    // of zero. Later hits need only the common prefix, and the step of one past the last hit keeps
    // the loop moving.
    for (std::size_t at = german.find("Statistisch (normalverteilt): U2 = ");
         at != std::string::npos; at = german.find("Statistisch (", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, result.sections[0].dividers.size());
    EXPECT_NE(german.find(", Ausbeute "), std::string::npos);
    // The band is the wanted 5 V plus and minus maxDeviation: 5 * 0.98 = 4.9 V and 5 * 1.02 = 5.1
    // V.
    EXPECT_NE(german.find(" für 4.9 V bis 5.1 V"), std::string::npos);
    EXPECT_NE(english.find("Statistical (normal): U2 = "), std::string::npos);
    EXPECT_NE(english.find(" for 4.9 V to 5.1 V"), std::string::npos);
    // The search runs again because the earlier dividers were found with a tolerance; without one
    // the line must be empty.
    request.tolerance.reset();
    EXPECT_EQ(StatisticsLine(request, FindDividers(request).sections[0].dividers[0]), "");
}

// A row beyond the simulated ones keeps the CSV's columns, with empty cells.
TEST(FormatFinderCsv, KeepsTheColumnsOfRowsWithoutASpread) {
    FinderRequest request =
        testing::Request(96, 12, 5, WindowAround(10000, 20), false, kSpreadRows + 1);
    request.tolerance = 0.01;
    request.maxDeviation = 0.05;
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    const std::string csv = FormatFinderCsv(request, result);
    const auto commas = [](std::string_view line) {
        return std::count(line.begin(), line.end(), ',');
    };
    std::size_t start = 0;
    const std::size_t header = commas(csv.substr(0, csv.find('\n')));
    std::string last;
    // Only lines ended by a newline are visited, the header included, and the last of them stays
    // in last for the check below.
    for (std::size_t end; (end = csv.find('\n', start)) != std::string::npos; start = end + 1) {
        last = csv.substr(start, end - start);
        EXPECT_EQ(commas(last), header) << last;
    }
    // Three commas at the very end mean that the last three cells are empty.
    EXPECT_EQ(last.substr(last.size() - 3), ",,,") << last;
    // The find returns the first match, and 6 is the length of the pattern, so equality with the
    // size proves that the dashes stand in the final row and in no earlier one.
    EXPECT_EQ(FormatFinderRaw(request, result).find("- - -\n") + 6,
              FormatFinderRaw(request, result).size());
}

// The form's check box is the request's distribution.
TEST(FinderFields, ReadTheDistributionFromItsCheckBox) {
    FinderFieldTexts texts;
    texts.u1 = "12";
    texts.u2 = "5";
    texts.rges = "10k";
    for (const bool normal : {false, true}) {
        texts.normalDistribution = normal;
        const FinderFieldReading reading = ReadFinderFields(texts);
        ASSERT_TRUE(reading.request.has_value());
        EXPECT_EQ(reading.request->distribution,
                  normal ? Distribution::kNormal : Distribution::kUniform);
    }
}

} // namespace
} // namespace dravelin::finder
