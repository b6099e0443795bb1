// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/chart_model.h"

#include "ui/finder/shown_sections.h"

#include <algorithm>
#include <cmath>

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FoundDivider;

namespace {

// A step of 1, 2 or 5 times a power of ten that gives about five ticks.
double TickStep(double span) {
    // Rounding up keeps the count down to about five steps: a span of 1.16 gives rough = 0.232 and
    // power = 0.1, and 0.5 is the first candidate not below rough. The span must be above zero for
    // the logarithm, which BuildChartModel ensures by widening an empty range first.
    const double rough = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // Reached when rough is more than 5 times its power of ten: 0.7 passes over 0.1, 0.2 and 0.5
    // and gets 1.0.
    return 10.0 * power;
}

// The bar of one divider: Vout for a regulator, U2 at U1 for a divider.
ChartBar BarOf(const FoundDivider& d, bool regulator) {
    const double nominal = regulator ? d.vout.value_or(0.0) : d.u2AtU1;
    ChartBar bar{nominal, nominal, nominal, 0};
    const auto& range = regulator ? d.voutRange : d.u2Range;
    if (range) {
        bar.low = range->low;
        bar.high = range->high;
    }
    return bar;
}

} // namespace

// Starts the axis range at the wanted voltage and lets each bar widen it, so the wanted line lies
// on the axis even when no divider was found.
ChartModel BuildChartModel(const FinderRequest& request, const FinderResult& result) {
    const bool regulator = request.regulator.has_value();
    const double wanted = regulator ? request.regulator->vout : request.u2;
    ChartModel model;
    model.wanted = wanted;
    model.axisTitle = regulator ? QStringLiteral("Vout / V") : QStringLiteral("U2 bei U1 / V");
    double low = wanted;
    double high = wanted;
    if (request.maxDeviation) {
        // A negative wanted voltage swaps the two ends: -5 V at 0.1 gives a = -4.5 and b = -5.5,
        // hence the min and max below.
        const double a = wanted * (1.0 - *request.maxDeviation);
        const double b = wanted * (1.0 + *request.maxDeviation);
        model.band = ChartBar{std::min(a, b), wanted, std::max(a, b), 0};
    }
    for (const ShownSection& shown : ShownSections(request, result)) {
        ChartSection section{HeadingLine(shown), model.bars.size(), 0};
        // A negative index means that the section has no result to list; it keeps its heading and
        // zero bars.
        if (shown.found >= 0) {
            for (const FoundDivider& d :
                 result.sections[static_cast<std::size_t>(shown.found)].dividers) {
                ChartBar bar = BarOf(d, regulator);
                bar.number = static_cast<int>(++section.bars);
                model.bars.push_back(bar);
                low = std::min(low, bar.low);
                high = std::max(high, bar.high);
            }
        }
        model.sections.push_back(section);
    }
    // The band only widens the axis when it is near the bars; a wide band
    // would squeeze the bars into a line.
    if (model.band && !model.bars.empty()) {
        // With 5 V wanted, bars from 4.9 to 5.1 and a band from 4 to 6, reach is 0.4 and the axis
        // grows to 4.5 .. 5.5 only.
        const double reach = 2.0 * std::max(high - low, std::fabs(wanted) * 1e-6);
        low = std::min(low, std::max(model.band->low, low - reach));
        high = std::max(high, std::min(model.band->high, high + reach));
    }
    double span = high - low;
    // The negated comparison also catches a NaN span. Without the widening, equal ends would give
    // TickStep a span of zero.
    if (!(span > std::fabs(wanted) * 1e-9)) {
        span = std::max(std::fabs(wanted) * 1e-3, 1e-12);
        low -= span / 2.0;
        high += span / 2.0;
    }
    const double margin = span * 0.08;
    model.axisLow = low - margin;
    model.axisHigh = high + margin;
    const double step = TickStep(model.axisHigh - model.axisLow);
    // The first tick is the lowest multiple of the step on the axis: from 4.42 with step 0.5 it is
    // 4.5.
    for (double tick = std::ceil(model.axisLow / step) * step; tick <= model.axisHigh;
         tick += step) {
        // Repeated adding can leave a tiny remainder where zero is meant, so a tick that close to
        // zero becomes exactly 0.
        model.ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
    }
    return model;
}
