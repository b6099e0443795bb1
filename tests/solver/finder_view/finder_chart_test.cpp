// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

FinderRequest TwelveToFive() {
    FinderRequest r;
    r.seriesSize = 24;
    r.u1 = 12;
    r.u2 = 5;
    r.window = WindowAround(10000, 10);
    return r;
}

FoundDivider Divider(double low, double nominal, double high) {
    FoundDivider d;
    d.u2AtU1 = nominal;
    d.u2Range = VoltageRange{low, high};
    return d;
}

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
    EXPECT_EQ(model.tickTexts, (std::vector<std::string>{"4.90", "4.95", "5.00", "5.05", "5.10"}));
    ASSERT_EQ(model.ticks.size(), model.tickTexts.size());
    EXPECT_NEAR(model.ticks.front(), 4.9, 1e-12);
    EXPECT_EQ(model.axisTitle, "U2 bei U1 / V");
    EXPECT_DOUBLE_EQ(model.wanted, 5.0);
    EXPECT_FALSE(model.band.has_value());
}

TEST(ChartModel, NumbersTheBarsUnderTheirSectionHeading) {
    FinderRequest request = TwelveToFive();
    request.allowPairs = true;
    const ChartModel model =
        BuildChartModel(request, TwoParts({Divider(4.9, 4.95, 5.0), Divider(5.0, 5.05, 5.1)}));
    // Pairs search 3 and 4 parts too; their empty sections keep a heading.
    ASSERT_EQ(model.sections.size(), 3U);
    EXPECT_EQ(model.sections[0].heading.rfind("2 Widerstände", 0), 0U);
    EXPECT_EQ(model.sections[0].bars, 2U);
    EXPECT_EQ(model.sections[1].bars, 0U);
    ASSERT_EQ(model.lines.size(), 5U); // three headings, two bars
    EXPECT_FALSE(model.lines[0].bar.has_value());
    EXPECT_EQ(model.lines[2].bar, 1U);
    EXPECT_EQ(model.lines[4].section, 2U);
    EXPECT_EQ(model.bars[1].number, 2);
}

// A wide band widens the axis only to twice the bars' spread beyond them.
TEST(ChartModel, LetsANearBandWidenTheAxisButNotAWideOne) {
    FinderRequest request = TwelveToFive();
    request.maxDeviation = 0.5; // 2.5 .. 7.5 V
    const ChartModel model = BuildChartModel(request, TwoParts({Divider(4.9, 5.0, 5.1)}));
    ASSERT_TRUE(model.band.has_value());
    EXPECT_DOUBLE_EQ(model.band->low, 2.5);
    EXPECT_DOUBLE_EQ(model.band->high, 7.5);
    // 4.9 - 0.4 .. 5.1 + 0.4, then 8 % of 1.0 V.
    EXPECT_DOUBLE_EQ(model.axisLow, 4.42);
    EXPECT_DOUBLE_EQ(model.axisHigh, 5.58);
}

TEST(ChartModel, GivesASingleVoltageARoomOfAThousandth) {
    FinderRequest request = TwelveToFive();
    const ChartModel model = BuildChartModel(request, TwoParts({Divider(5.0, 5.0, 5.0)}));
    // 5 mV around 5 V, then 8 % of it.
    EXPECT_DOUBLE_EQ(model.axisLow, 5.0 - 0.0025 - 0.0004);
    EXPECT_DOUBLE_EQ(model.axisHigh, 5.0 + 0.0025 + 0.0004);
    EXPECT_EQ(model.tickTexts.front().size(), 5U); // "4.998": three decimals for 1 mV
}

TEST(ChartModel, TitlesTheAxisVoutForARegulator) {
    FinderRequest request = TwelveToFive();
    RegulatorTarget target;
    target.vout = 3.3;
    target.vref = 0.8;
    request.regulator = target;
    FoundDivider d;
    d.vout = 3.31;
    const ChartModel model = BuildChartModel(request, TwoParts({d}));
    EXPECT_EQ(model.axisTitle, "Vout / V");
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

INSTANTIATE_TEST_SUITE_P(Heights, ChartLineHeightTest,
                         ::testing::Values(LineHeightCase{200.0, 20, 10.0},
                                           LineHeightCase{200.0, 100, kChartMinLineHeight},
                                           LineHeightCase{200.0, 2, kChartMaxLineHeight},
                                           LineHeightCase{100.0, 0, kChartMaxLineHeight}));

} // namespace
} // namespace dravelin::finder
