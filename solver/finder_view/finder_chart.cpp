// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_chart.h"

#include "solver/finder_view/shown_sections.h"
#include "solver/number_chars.h"

#include <algorithm>
#include <cmath>

namespace dravelin::finder {
namespace {

// A step of 1, 2 or 5 times a power of ten that gives about five ticks.
double TickStep(double span) {
    const double rough = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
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

// The bars of every shown section under their headings.
void AddSections(ChartModel& model, const FinderRequest& request, const FinderResult& result,
                 texts::Language language) {
    const bool regulator = request.regulator.has_value();
    for (const ShownSection& shown : ShownSections(request, result, language)) {
        ChartSection section{shown.headingLine, model.bars.size(), 0};
        model.lines.push_back({model.sections.size(), std::nullopt});
        if (shown.found) {
            for (const FoundDivider& d : result.sections[*shown.found].dividers) {
                ChartBar bar = BarOf(d, regulator);
                bar.number = static_cast<int>(++section.bars);
                model.lines.push_back({model.sections.size(), model.bars.size()});
                model.bars.push_back(bar);
            }
        }
        model.sections.push_back(section);
    }
}

// The axis: the bars and the wanted voltage, the band where it is near the
// bars (a wide band would squeeze the bars into a line), a span for a single
// voltage, and 8 % room on either side.
void PlaceAxis(ChartModel& model) {
    double low = model.wanted;
    double high = model.wanted;
    for (const ChartBar& bar : model.bars) {
        low = std::min(low, bar.low);
        high = std::max(high, bar.high);
    }
    if (model.band && !model.bars.empty()) {
        const double reach = 2.0 * std::max(high - low, std::fabs(model.wanted) * 1e-6);
        low = std::min(low, std::max(model.band->low, low - reach));
        high = std::max(high, std::min(model.band->high, high + reach));
    }
    double span = high - low;
    if (!(span > std::fabs(model.wanted) * 1e-9)) {
        span = std::max(std::fabs(model.wanted) * 1e-3, 1e-12);
        low -= span / 2.0;
        high += span / 2.0;
    }
    const double margin = span * 0.08;
    model.axisLow = low - margin;
    model.axisHigh = high + margin;
}

// Round ticks across the axis, labelled with enough decimals to tell
// neighbouring ticks apart (from the distance of the first two, as drawn).
void PlaceTicks(ChartModel& model) {
    const double step = TickStep(model.axisHigh - model.axisLow);
    for (double tick = std::ceil(model.axisLow / step) * step; tick <= model.axisHigh;
         tick += step) {
        model.ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
    }
    const double apart =
        model.ticks.size() > 1 ? model.ticks[1] - model.ticks[0] : model.axisHigh - model.axisLow;
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(apart))), 0, 9);
    for (const double tick : model.ticks) {
        model.tickTexts.push_back(DoubleToChars(tick, std::chars_format::fixed, decimals));
    }
}

} // namespace

ChartModel BuildChartModel(const FinderRequest& request, const FinderResult& result,
                           texts::Language language) {
    const bool regulator = request.regulator.has_value();
    ChartModel model;
    model.wanted = regulator ? request.regulator->vout : request.u2;
    model.axisTitle = regulator ? texts::TextId::kFinderChartRegulatorAxis
                                : texts::TextId::kFinderChartDividerAxis;
    if (request.maxDeviation) {
        const double a = model.wanted * (1.0 - *request.maxDeviation);
        const double b = model.wanted * (1.0 + *request.maxDeviation);
        model.band = ChartBar{std::min(a, b), model.wanted, std::max(a, b), 0};
    }
    AddSections(model, request, result, language);
    PlaceAxis(model);
    PlaceTicks(model);
    return model;
}

double ChartLineHeight(double plotHeight, std::size_t lines) {
    const auto count = static_cast<double>(std::max<std::size_t>(lines, 1));
    return std::clamp(plotHeight / count, kChartMinLineHeight, kChartMaxLineHeight);
}

} // namespace dravelin::finder
