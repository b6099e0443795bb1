// SPDX-License-Identifier: GPL-3.0-or-later
// A series as the command line takes it: "12", "E12" or "e12", as an option or
// in front of the values.
#include "cli/series_option.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

TEST(ParseSeriesSize, AcceptsTheSevenSeriesWithOrWithoutE) {
    for (const char* text : {"3", "E6", "e12", "24", "E48", "e96", "E192"}) {
        int size = 0;
        EXPECT_TRUE(ParseSeriesSize(text, size)) << text;
    }
    int size = 0;
    ASSERT_TRUE(ParseSeriesSize("E12", size));
    EXPECT_EQ(size, 12);
}

TEST(ParseSeriesSize, RefusesOtherSizesAndForms) {
    for (const char* text :
         {"", "E", "0", "13", "E13", "-12", "+12", "E-12", "12 ", " 12", "EE12", "E12k", "384"}) {
        int size = 7;
        EXPECT_FALSE(ParseSeriesSize(text, size)) << text;
        EXPECT_EQ(size, 7);
    }
}

// The series in front of the values of nearest and approx.
struct LeadingSeriesRow {
    const char* name;
    std::vector<std::string> words;
    bool optionGiven;
    int series; // after the call; 99 where it stays as it was
    std::vector<std::string> valuesLeft;
};

class TakeLeadingSeriesTest : public ::testing::TestWithParam<LeadingSeriesRow> {};

TEST_P(TakeLeadingSeriesTest, TakesTheSeriesOnlyWhereItIsOne) {
    const LeadingSeriesRow& row = GetParam();
    std::vector<std::string> words = row.words;
    int series = 99;
    TakeLeadingSeries(words, row.optionGiven, series);
    EXPECT_EQ(series, row.series);
    EXPECT_EQ(words, row.valuesLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TakeLeadingSeriesTest,
    ::testing::Values(
        LeadingSeriesRow{"NumberIsTheSeries", {"12", "100"}, false, 12, {"100"}},
        LeadingSeriesRow{"EFormIsTheSeries", {"e48", "100"}, false, 48, {"100"}},
        LeadingSeriesRow{"AValueIsNoSeries", {"4k7", "12"}, false, 99, {"4k7", "12"}},
        LeadingSeriesRow{"OtherNumbersAreValues", {"13", "100"}, false, 99, {"13", "100"}},
        LeadingSeriesRow{"WithTheOptionNumbersAreValues", {"12", "100"}, true, 99, {"12", "100"}},
        LeadingSeriesRow{"SeriesAlone", {"24"}, false, 24, {}},
        LeadingSeriesRow{"Nothing", {}, false, 99, {}}),
    [](const ::testing::TestParamInfo<LeadingSeriesRow>& row) {
        return std::string(row.param.name);
    });

TEST(TakeLeadingSeries, RefusesAnEFormBesideTheOptionAndAnEFormThatIsNoSeries) {
    std::vector<std::string> twice = {"E12", "100"};
    int series = 24;
    EXPECT_THROW(TakeLeadingSeries(twice, true, series), CLI::ValidationError);
    std::vector<std::string> noSeries = {"E13", "100"};
    EXPECT_THROW(TakeLeadingSeries(noSeries, false, series), CLI::ValidationError);
    EXPECT_EQ(series, 24);
}

} // namespace
} // namespace dravelin::cli
