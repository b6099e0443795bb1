// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/finder_csv.h"

#include "solver/finder/acceptance_band.h"
#include "solver/finder/output_spread.h"

#include "solver/finder_view/finder_text.h"
#include "solver/number_chars.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace dravelin::finder {

namespace {

using NumberText = std::string (*)(double);

const char* KindName(LegKind kind) {
    switch (kind) {
    case LegKind::kSingle:
        return "single";
    case LegKind::kSeries:
        return "series";
    case LegKind::kParallel:
        break;
    }
    return "parallel";
}

void AppendLeg(std::string& row, const FoundLeg& leg, char separator, const char* none,
               NumberText number) {
    row += number(leg.value) + separator + KindName(leg.kind) + separator + number(leg.first) +
           separator + (leg.kind == LegKind::kSingle ? std::string(none) : number(leg.second));
}

// The figures after the legs, in their column order.
std::vector<double> Figures(const FinderRequest& request, const FoundDivider& d) {
    if (request.regulator) {
        return {d.total,   d.vout.value_or(0.0), d.voutDeviation, d.current, d.powerR1,
                d.powerR2, d.outputResistance};
    }
    return {d.total,   d.u2AtU1,  d.u2Deviation, d.u1AtU2,          d.u1Deviation,
            d.current, d.powerR1, d.powerR2,     d.outputResistance};
}

const std::optional<VoltageRange>& Range(const FinderRequest& request, const FoundDivider& d) {
    return request.regulator ? d.voutRange : d.u2Range;
}

std::string Row(const FinderRequest& request, const FoundDivider& d, char separator,
                const char* none, NumberText number) {
    std::string row;
    AppendLeg(row, d.r1, separator, none, number);
    row += separator;
    AppendLeg(row, d.r2, separator, none, number);
    for (const double value : Figures(request, d)) {
        row += separator + number(value);
    }
    if (const std::optional<VoltageRange>& range = Range(request, d)) {
        row += separator + number(range->low) + separator + number(range->high);
    }
    if (const std::optional<OutputSpread>& spread = d.spread) {
        row += separator + number(spread->threeSigma.low) + separator +
               number(spread->threeSigma.high);
        if (spread->yield) {
            row += separator + number(*spread->yield);
        }
    } else if (HasSpread(request)) {
        // A row beyond the simulated ones keeps the columns, empty.
        row += separator + std::string(none) + separator + none;
        if (AcceptanceBand(request)) {
            row += separator + std::string(none);
        }
    }
    if (request.showAll) {
        row += separator + std::string(d.improvesOnFewerParts ? "yes" : "no");
    }
    return row;
}

bool HasRange(const FinderRequest& request) {
    return request.tolerance || (request.regulator && request.regulator->vrefTolerance);
}

std::string CsvHeader(const FinderRequest& request) {
    std::string text = "parts,rank,R1 (Ohm),R1 kind,R1 first (Ohm),R1 second (Ohm),R2 (Ohm),"
                       "R2 kind,R2 first (Ohm),R2 second (Ohm),R1 + R2 (Ohm),";
    const char* voltage = request.regulator ? "Vout" : "U2";
    if (request.regulator) {
        text += "Vout (V),Vout deviation (fraction),";
    } else {
        text += "U2 at U1 (V),U2 deviation (fraction),U1 at U2 (V),U1 deviation (fraction),";
    }
    text += "current (A),largest part power R1 (W),largest part power R2 (W),"
            "output resistance (Ohm)";
    if (HasRange(request)) {
        text += std::string(",") + voltage + " low (V)," + voltage + " high (V)";
    }
    if (HasSpread(request)) {
        text +=
            std::string(",") + voltage + " mean - 3 sigma (V)," + voltage + " mean + 3 sigma (V)";
        if (AcceptanceBand(request)) {
            text += ",yield (fraction)";
        }
    }
    if (request.showAll) {
        text += ",improves on fewer parts";
    }
    return text + '\n';
}

} // namespace

std::string FormatExactRow(const FoundDivider& d, char separator, const char* none) {
    return Row(FinderRequest{}, d, separator, none, ExactChars);
}

std::string FormatFinderRaw(const FinderRequest& request, const FinderResult& result) {
    std::string text;
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            text += Row(request, d, ' ', "-", ExactChars) + '\n';
        }
    }
    return text;
}

std::string FormatFinderCsv(const FinderRequest& request, const FinderResult& result) {
    std::string text = CsvHeader(request);
    for (const FinderSection& section : result.sections) {
        std::size_t rank = 0;
        for (const FoundDivider& d : section.dividers) {
            text += std::to_string(section.parts) + ',' + std::to_string(++rank) + ',' +
                    Row(request, d, ',', "", FormatSpreadsheetNumber) + '\n';
        }
    }
    return text;
}

} // namespace dravelin::finder
