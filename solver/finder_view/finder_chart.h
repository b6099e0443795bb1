// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/find_dividers.h"
#include "solver/texts/language.h"
#include "solver/texts/text_id.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::finder {

// What the finder's chart draws, in volts, decided once for the window and
// the page, which only paint it: one bar per listed divider from its low to
// its high voltage at the tolerance (low == high without one) with the
// nominal voltage, the wanted voltage, the band of the max deviation, and an
// axis range with round ticks and their labels that holds all of it. The
// voltage is U2 at U1 for a divider and Vout for a regulator. The bars come
// in sections under a heading line each, numbered 1 .. n within their
// section as the table's column "Nr." numbers them. Texts in UTF-8.

struct ChartBar {
    double low = 0.0;
    double nominal = 0.0;
    double high = 0.0;
    int number = 0; // 1 .. n within its section
};

// One section's heading line and the bars below it (possibly none).
struct ChartSection {
    std::string heading; // "3 Widerstände", with the note when there is one
    std::size_t firstBar = 0;
    std::size_t bars = 0;
};

// A line of the chart from top to bottom: a section's heading or a bar.
struct ChartLine {
    std::size_t section = 0;
    std::optional<std::size_t> bar; // index into ChartModel::bars; none for the heading
};

struct ChartModel {
    std::vector<ChartBar> bars; // in the order of the result's rows
    std::vector<ChartSection> sections;
    std::vector<ChartLine> lines;
    double wanted = 0.0;
    std::optional<ChartBar> band; // low/high of the max deviation around the wanted voltage
    double axisLow = 0.0;
    double axisHigh = 0.0;
    std::vector<double> ticks;          // ascending, within the axis
    std::vector<std::string> tickTexts; // one per tick, as many decimals as the step needs
    // "U2 bei U1 / V" or "Vout / V"
    texts::TextId axisTitle = texts::TextId::kFinderChartDividerAxis;
};

ChartModel BuildChartModel(const FinderRequest& request, const FinderResult& result,
                           texts::Language language = texts::Language::kGerman);

// The other words of the chart: the row axis, what it shows without bars,
// its name for screen readers.
inline constexpr texts::TextId kChartRowAxisTitle = texts::TextId::kFinderChartRowAxis;
inline constexpr texts::TextId kChartEmptyText = texts::TextId::kFinderChartEmpty;
inline constexpr texts::TextId kChartName = texts::TextId::kFinderChartName;

// The height of a line, in pixels: the plot's height shared by the lines,
// never below the minimum (more lines than fit are cut off; the table holds
// them all) nor above the maximum.
inline constexpr double kChartMinLineHeight = 8.0;
inline constexpr double kChartMaxLineHeight = 22.0;
double ChartLineHeight(double plotHeight, std::size_t lines);

} // namespace dravelin::finder
