// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/find_dividers.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// What the chart of the window "Alternativen" draws, in volts: one bar per
// listed divider from its low to its high voltage at the tolerance (low ==
// high without one) with the nominal voltage, the wanted voltage, the band of
// the max deviation, and an axis range with round ticks that holds all of it.
// The voltage is U2 at U1 for a divider and Vout for a regulator. The bars
// come in sections under a heading each, numbered 1 .. n within their
// section as the table's column "Nr." numbers them.

struct ChartBar {
    double low = 0.0;
    double nominal = 0.0;
    double high = 0.0;
    int number = 0; // 1 .. n within its section
};

// One section's heading line and the bars below it (possibly none).
struct ChartSection {
    QString heading; // "3 Widerstände", with the note when there is one
    std::size_t firstBar = 0;
    std::size_t bars = 0;
};

struct ChartModel {
    std::vector<ChartBar> bars; // in the order of the result's rows
    std::vector<ChartSection> sections;
    double wanted = 0.0;
    std::optional<ChartBar> band; // low/high of the max deviation around the wanted voltage
    double axisLow = 0.0;
    double axisHigh = 0.0;
    std::vector<double> ticks; // ascending, within the axis
    QString axisTitle;         // "U2 bei U1 / V" or "Vout / V"
};

ChartModel BuildChartModel(const dravelin::finder::FinderRequest& request,
                           const dravelin::finder::FinderResult& result);
