// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_chart.h"
#include "solver/texts/catalogue.h"

#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::TwelveToFive;

// Checks the chart model in two ways: against axis limits, ticks and lines worked out by hand for
// made-up dividers, and against the rows of a real search, bar by bar. The made-up dividers carry
// little more than the voltages to be drawn, which keeps the arithmetic short enough to follow on
// paper. BuildChartModel takes the wanted voltage and the permitted band from the request and the
// bars from the result, so both have to be set up to match. The height of a chart line is tested
// separately, as it depends on the plot's height and the line count alone.
FoundDivider Divider(double low, double nominal, double high) {
    FoundDivider d;
    d.u2AtU1 = nominal;
    d.u2Range = VoltageRange{low, high};
    return d;
}

// Wraps the dividers in a found result with a single section of two parts, without any search, so
// their order here is the order of the bars.
FinderResult TwoParts(std::vector<FoundDivider> dividers) {
    FinderResult result;
    result.status = FinderStatus::kFound;
    result.sections.push_back({});
    result.sections.back().parts = 2;
    result.sections.back().dividers = std::move(dividers);
    return result;
}

// Worked by hand: bars from 4.9 to 5.1 V, 8 % of 0.2 V on either side give
// the axis 4.884 .. 5.116 V; a fifth of its 0.232 V rounds up to a step of
// 0.05 V, two decimals apart.
TEST(ChartModel, PlacesTheAxisAndTicksAroundTheBars) {
    const ChartModel model = BuildChartModel(
        TwelveToFive(), TwoParts({Divider(4.9, 4.95, 5.0), Divider(5.0, 5.05, 5.1)}));
    EXPECT_DOUBLE_EQ(model.axisLow, 4.884);
    EXPECT_DOUBLE_EQ(model.axisHigh, 5.116);
    // The ticks are the multiples of 0.05 V within the axis: 4.90 is the first above 4.884 and
    // 5.10 the last below 5.116.
    EXPECT_EQ(model.tickTexts, (std::vector<std::string>{"4.90", "4.95", "5.00", "5.05", "5.10"}));
    ASSERT_EQ(model.ticks.size(), model.tickTexts.size());
    // A multiple of 0.05 has no exact binary form, hence the small margin instead of equality.
    EXPECT_NEAR(model.ticks.front(), 4.9, 1e-12);
    EXPECT_EQ(texts::Text(texts::Language::kGerman, model.axisTitle), "U2 bei U1 / V");
    EXPECT_DOUBLE_EQ(model.wanted, 5.0);
    // The band comes from maxDeviation, which this request leaves unset.
    EXPECT_FALSE(model.band.has_value());
}

TEST(ChartModel, NumbersTheBarsUnderTheirSectionHeading) {
    FinderRequest request = TwelveToFive();
    request.allowPairs = true;
    const ChartModel model =
        BuildChartModel(request, TwoParts({Divider(4.9, 4.95, 5.0), Divider(5.0, 5.05, 5.1)}));
    // Pairs search 3 and 4 parts too; their empty sections keep a heading.
    ASSERT_EQ(model.sections.size(), 3U);
    // The heading's start is compared, so a note after the name does not matter.
    EXPECT_EQ(model.sections[0].heading.rfind("2 Widerstände", 0), 0U);
    EXPECT_EQ(model.sections[0].bars, 2U);
    EXPECT_EQ(model.sections[1].bars, 0U);
    ASSERT_EQ(model.lines.size(), 5U); // three headings, two bars
    EXPECT_FALSE(model.lines[0].bar.has_value());
    EXPECT_EQ(model.lines[2].bar, 1U);
    EXPECT_EQ(model.lines[4].section, 2U);
    // Numbers shown to the user start at 1, so the bar at position 1 has number 2.
    EXPECT_EQ(model.bars[1].number, 2);
}

// A wide band widens the axis only to twice the bars' spread beyond them.
TEST(ChartModel, LetsANearBandWidenTheAxisButNotAWideOne) {
    FinderRequest request = TwelveToFive();
    request.maxDeviation = 0.5; // 2.5 .. 7.5 V
    const ChartModel model = BuildChartModel(request, TwoParts({Divider(4.9, 5.0, 5.1)}));
    ASSERT_TRUE(model.band.has_value());
    // The band keeps its full width of 5 V -/+ 50 % although the axis ends at 4.42 and 5.58 V;
    // limiting the axis must not alter the band. The limit is twice the bars' spread of 0.2 V, so
    // 0.4 V on either side.
    EXPECT_DOUBLE_EQ(model.band->low, 2.5);
    EXPECT_DOUBLE_EQ(model.band->high, 7.5);
    // 4.9 - 0.4 .. 5.1 + 0.4, then 8 % of 1.0 V.
    EXPECT_DOUBLE_EQ(model.axisLow, 4.42);
    EXPECT_DOUBLE_EQ(model.axisHigh, 5.58);
}

// Bars that all stand at one voltage have no spread, and a margin of 8 % of nothing would leave an
// axis of zero width. A thousandth of 5 V, 5 mV, takes the place of the spread.
TEST(ChartModel, GivesASingleVoltageARoomOfAThousandth) {
    FinderRequest request = TwelveToFive();
    const ChartModel model = BuildChartModel(request, TwoParts({Divider(5.0, 5.0, 5.0)}));
    // 5 mV around 5 V, then 8 % of it.
    EXPECT_DOUBLE_EQ(model.axisLow, 5.0 - 0.0025 - 0.0004);
    EXPECT_DOUBLE_EQ(model.axisHigh, 5.0 + 0.0025 + 0.0004);
    EXPECT_EQ(model.tickTexts.front().size(), 5U); // "4.998": three decimals for 1 mV
}

// The divider has vout but neither u2AtU1 nor a range, and the request still holds U2 = 5 V from
// TwelveToFive. Nominal 3.31 V and wanted 3.3 V thus show that the regulator's output replaces U2
// in the title, the bar and the wanted line.
TEST(ChartModel, TitlesTheAxisVoutForARegulator) {
    FinderRequest request = TwelveToFive();
    RegulatorTarget target;
    target.vout = 3.3;
    target.vref = 0.8;
    request.regulator = target;
    FoundDivider d;
    d.vout = 3.31;
    const ChartModel model = BuildChartModel(request, TwoParts({d}));
    EXPECT_EQ(texts::Text(texts::Language::kGerman, model.axisTitle), "Vout / V");
    EXPECT_DOUBLE_EQ(model.bars[0].nominal, 3.31);
    EXPECT_DOUBLE_EQ(model.wanted, 3.3);
}

struct LineHeightCase {
    double plot;
    std::size_t lines;
    double height;
};

class ChartLineHeightTest : public ::testing::TestWithParam<LineHeightCase> {};

TEST_P(ChartLineHeightTest, SharesThePlotWithinTheBounds) {
    EXPECT_DOUBLE_EQ(ChartLineHeight(GetParam().plot, GetParam().lines), GetParam().height);
}

// 200 / 20 = 10 lies within the bounds and is kept. 200 / 100 = 2 is raised to the minimum and 200
// / 2 = 100 lowered to the maximum. With no lines there is nothing to divide by, and the maximum
// is expected.
INSTANTIATE_TEST_SUITE_P(Heights, ChartLineHeightTest,
                         ::testing::Values(LineHeightCase{200.0, 20, 10.0},
                                           LineHeightCase{200.0, 100, kChartMinLineHeight},
                                           LineHeightCase{200.0, 2, kChartMaxLineHeight},
                                           LineHeightCase{100.0, 0, kChartMaxLineHeight}));

} // namespace
} // namespace dravelin::finder

namespace dravelin::finder {
namespace {

// The names are made for reading in failure messages; their blanks and commas would not be
// accepted as GoogleTest parameter names.
struct SearchCase {
    const char* name;
    double tolerance;    // 0: none
    double maxDeviation; // 0: none
};

// GoogleTest finds this through the argument's namespace, so it must stay beside SearchCase;
// otherwise a failing case would be printed as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartOfASearchTest : public ::testing::TestWithParam<SearchCase> {};

// A real search (E24, 12 V to 3.3 V, 100 kOhm, pairs): one bar per divider
// of every section in order, each from its range (or nominal) and inside
// the axis, with ascending ticks inside the axis.
TEST_P(ChartOfASearchTest, FollowsTheRows) {
    FinderRequest request = testing::Request(24, 12.0, 3.3, WindowAround(100000.0, 10.0), true, 5);
    // Zero leaves the optional field unset, which is a different request from a tolerance of zero.
    if (GetParam().tolerance > 0.0) {
        request.tolerance = GetParam().tolerance;
    }
    if (GetParam().maxDeviation > 0.0) {
        request.maxDeviation = GetParam().maxDeviation;
    }
    const FinderResult result = FindDividers(request);
    std::vector<const FoundDivider*> rows;
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            // Flattens the sections into the order expected of the bars. The pointers lead into
            // result, which must stay unchanged until the comparison is done.
            rows.push_back(&d);
        }
    }
    ASSERT_FALSE(rows.empty());
    const ChartModel model = BuildChartModel(request, result);
    // Stops on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(model.bars.size(), rows.size());
    EXPECT_EQ(model.wanted, 3.3);
    EXPECT_EQ(model.band.has_value(), GetParam().maxDeviation > 0.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FoundDivider& d = *rows[i];
        const ChartBar& bar = model.bars[i];
        EXPECT_EQ(bar.nominal, d.u2AtU1);
        // Without a tolerance there is no range, and the bar shrinks to its nominal voltage at
        // both ends. Exact equality is right, as the chart should take these voltages over without
        // calculating.
        EXPECT_EQ(bar.low, d.u2Range ? d.u2Range->low : d.u2AtU1);
        EXPECT_EQ(bar.high, d.u2Range ? d.u2Range->high : d.u2AtU1);
        EXPECT_TRUE(bar.low <= bar.nominal && bar.nominal <= bar.high);
        EXPECT_TRUE(model.axisLow < bar.low && bar.high < model.axisHigh);
    }
    if (GetParam().tolerance > 0.0) {
        // Shows that the range really reached the bars; with low and high equal, the ordering
        // checks above would pass just as well.
        EXPECT_LT(model.bars.front().low, model.bars.front().high);
    }
    EXPECT_TRUE(model.axisLow < model.wanted && model.wanted < model.axisHigh);
    // A scale can be read off from two ticks upwards, and the loop below would prove nothing for
    // an empty list.
    ASSERT_GE(model.ticks.size(), 2U);
    for (std::size_t i = 0; i < model.ticks.size(); ++i) {
        EXPECT_TRUE(model.axisLow <= model.ticks[i] && model.ticks[i] <= model.axisHigh);
        // The first tick has no predecessor; testing i == 0 first keeps the index from running
        // below zero.
        EXPECT_TRUE(i == 0 || model.ticks[i - 1] < model.ticks[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, ChartOfASearchTest,
                         ::testing::Values(SearchCase{"tolerance, no limit", 0.01, 0.0},
                                           SearchCase{"no tolerance", 0.0, 0.0},
                                           SearchCase{"tolerance and max deviation", 0.05, 0.02}));

} // namespace
} // namespace dravelin::finder
