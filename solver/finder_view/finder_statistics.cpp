// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_statistics.h"

#include "solver/finder/acceptance_band.h"
#include "solver/finder_view/finder_text.h"
#include "solver/texts/catalogue.h"

#include <optional>

namespace dravelin::finder {

using texts::Language;
using texts::TextId;

// Ends are handled first, so the whole-number forms stay reserved for all and none. In between the
// cast drops the rest: 0.9999 gives 999 tenths and reads "99.9 %", while 0.0004 gives 0 tenths and
// reads "0.0 %", still distinct from "0 %".
std::string FormatYield(double fraction) {
    if (fraction >= 1.0) {
        return "100 %";
    }
    if (fraction <= 0.0) {
        return "0 %";
    }
    // Whole tenths of a percent, rounded down; the fraction is a count over
    // a power of two, so this product is exact.
    const auto tenths = static_cast<long>(fraction * 1000.0);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + " %";
}

std::string DistributionWord(Distribution distribution, Language language) {
    return std::string(texts::Text(language, distribution == Distribution::kNormal
                                                 ? TextId::kStatsNormalWord
                                                 : TextId::kStatsUniformWord));
}

std::string StatisticsLine(const FinderRequest& request, const FoundDivider& divider,
                           Language language) {
    if (!divider.spread) {
        return {};
    }
    const OutputSpread& spread = *divider.spread;
    // Stays empty unless the request bounds the output and this spread carries a yield; the line
    // below then fills its yield slot with nothing.
    std::string yield;
    if (const std::optional<VoltageRange> band = AcceptanceBand(request); band && spread.yield) {
        // The formatted figures are temporaries that live until this statement ends, long enough
        // for slots that only point at their texts.
        yield = texts::FillSlots(texts::Text(language, TextId::kStatsReportYield),
                                 {{"yield", FormatYield(*spread.yield)},
                                  {"low", FormatFigure(band->low, "V")},
                                  {"high", FormatFigure(band->high, "V")}});
    }
    // The yield sentence is built beforehand and goes in as one slot, so the catalogue decides
    // where it stands in each language.
    return texts::FillSlots(texts::Text(language, TextId::kStatsReportLine),
                            {{"distribution", DistributionWord(request.distribution, language)},
                             {"name", request.regulator ? "Vout" : "U2"},
                             {"low", FormatFigure(spread.threeSigma.low, "V")},
                             {"high", FormatFigure(spread.threeSigma.high, "V")},
                             {"yield", yield}});
}

} // namespace dravelin::finder
