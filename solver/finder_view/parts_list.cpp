// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/parts_list.h"

#include "solver/finder/divider_figures.h"
#include "solver/finder_view/finder_text.h"
#include "solver/texts/catalogue.h"

#include <cmath>

namespace dravelin::finder {

namespace {

using texts::Language;
using texts::TextId;

// The lines of one leg with `volts` across it.
void AppendLeg(std::vector<PartsListLine>& lines, const std::string& name, const FoundLeg& leg,
               double volts, const std::optional<double>& tolerance) {
    // Shared by both branches below; `volts` is the voltage across the whole leg, and PartPower
    // works out what the one part dissipates.
    auto line = [&](const std::string& designator, double ohms) {
        const double power = PartPower(leg, ohms, volts);
        // The values follow the field order of PartsListLine. Reordering its fields could swap
        // numbers silently, since they are all doubles or optional doubles. Two equal parts of a
        // pair still get a line each, with quantity 1.
        lines.push_back({designator, ohms, tolerance, power, RatingFor(power), 1});
    };
    // Every kind other than kSingle is listed as a pair, from `first` and `second` instead of
    // `value`.
    if (leg.kind == LegKind::kSingle) {
        line(name, leg.value);
        return;
    }
    line(name + "a", leg.first);
    line(name + "b", leg.second);
}

} // namespace

std::optional<double> RatingFor(double power) {
    // The factor 2 runs a part at no more than half its rating: 0.04 W needs 0.08 W, which passes
    // 1/16 W and lands on 1/10 W.
    const double needed = 2.0 * power;
    // The first match is the smallest only because kPowerRatings ascends. An exact fit counts, so
    // 0.5 W still gets the 1 W rating.
    for (const double rating : kPowerRatings) {
        if (needed <= rating) {
            return rating;
        }
    }
    return std::nullopt; // above 1 W, or NaN
}

std::string RatingText(double rating) {
    if (rating >= 1.0) {
        return FormatGiven(rating, "W");
    }
    // The reciprocal goes through FormatGiven, which rounds it to six digits: 0.1 gives 10 and
    // "1/10 W". This suits reciprocals below 1000; from there on a prefix would slip into the
    // text.
    return "1/" + FormatGiven(1.0 / rating, "W");
}

std::vector<PartsListLine> BuildPartsList(const FinderRequest& request,
                                          const FoundDivider& divider) {
    const LegVoltages volts = VoltagesAcross(divider.r1, divider.r2, request);
    std::vector<PartsListLine> lines;
    AppendLeg(lines, "R1", divider.r1, volts.r1, request.tolerance);
    AppendLeg(lines, "R2", divider.r2, volts.r2, request.tolerance);
    return lines;
}

std::string FormatPartsListCsv(const FinderRequest& request, const FoundDivider& divider) {
    // The column order must match the fields appended in the loop. Nothing is quoted, which works
    // because the designators, the fixed words and the numbers with their decimal point contain no
    // comma.
    std::string text =
        "designator,value (Ohm),tolerance (fraction),power (W),rating (W),quantity\n";
    for (const PartsListLine& line : BuildPartsList(request, divider)) {
        text += line.designator + ',' + FormatSpreadsheetNumber(line.ohms) + ',' +
                (line.tolerance ? FormatSpreadsheetNumber(*line.tolerance) : "not given") + ',' +
                FormatSpreadsheetNumber(line.power) + ',' +
                (line.rating ? FormatSpreadsheetNumber(*line.rating) : "above 1 W") + ',' +
                std::to_string(line.quantity) + '\n';
    }
    return text;
}

std::vector<std::string> PartsListCells(const FinderRequest& request, const PartsListLine& line,
                                        Language language) {
    // `language` affects only the two fallback words, here and for the rating; the numbers read
    // the same in both languages.
    const std::string tolerance =
        line.tolerance ? "±" + FormatGivenPercent(*line.tolerance)
                       : std::string(texts::Text(language, TextId::kSheetToleranceNotGiven));
    const std::string rating =
        line.rating ? RatingText(*line.rating)
                    : std::string(texts::Text(language, TextId::kSheetRatingAboveRange));
    // Same order as the ids in PartsListHeadings; change both together.
    return {line.designator, FormatPart(line.ohms, PartDigits(request)),
            tolerance,       FormatFigure(line.power, "W"),
            rating,          std::to_string(line.quantity)};
}

std::vector<std::string> PartsListHeadings(Language language) {
    std::vector<std::string> headings;
    for (const TextId id : {TextId::kSheetDesignator, TextId::kSheetValue, TextId::kSheetTolerance,
                            TextId::kSheetPower, TextId::kSheetRating, TextId::kSheetQuantity}) {
        headings.emplace_back(texts::Text(language, id));
    }
    return headings;
}

} // namespace dravelin::finder
