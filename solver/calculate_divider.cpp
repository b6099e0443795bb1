// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/calculate_divider.h"

#include "core/approximate_resistance.h"
#include "solver/design_divider.h"
#include "solver/single_unknown.h"

namespace dravelin {

using texts::Language;

CalculationResult CalculateDivider(int n, const DividerRequest& request, Language language) {
    // The dialog passes -1 while its series list has no selection; no table
    // can be built for that or any other size outside the seven.
    if (!IsSeriesSize(n)) {
        return CalculationResult::Refusal(Message::kNoSeries, language);
    }
    const SeriesTable table = BuildSeriesTable(n);
    return SolveDivider(table, AcceptanceTolerance(n), request, language);
}

std::string CalculateDivider(int n, double u1, double u2, double r1, double r2, double rges,
                             int maxPartsR1, int maxPartsR2, Language language) {
    const DividerRequest request{u1, u2, r1, r2, rges, maxPartsR1, maxPartsR2};
    return CalculateDivider(n, request, language).text;
}

CalculationResult CalculateDivider(int n, const DividerRequest& request) {
    return CalculateDivider(n, request, Language::kGerman);
}

std::string CalculateDivider(int n, double u1, double u2, double r1, double r2, double rges,
                             int maxPartsR1, int maxPartsR2) {
    return CalculateDivider(n, u1, u2, r1, r2, rges, maxPartsR1, maxPartsR2, Language::kGerman);
}

CalculationResult SolveDivider(const SeriesTable& table, double tolerance, DividerRequest request,
                               Language language) {
    if (!IsGiven(request.u1) && !IsGiven(request.u2)) {
        return CalculationResult::Refusal(Message::kNoVoltage, language);
    }
    const int given = int{IsGiven(request.u1)} + int{IsGiven(request.u2)} +
                      int{IsGiven(request.r1)} + int{IsGiven(request.r2)};
    if (given == 4) {
        return CalculationResult::Refusal(Message::kNoUnknown, language);
    }
    if (given == 3) {
        return SolveSingleUnknown(table, request, language);
    }
    if (!IsGiven(request.rges)) {
        return CalculationResult::Refusal(Message::kNoTotalResistance, language);
    }
    return DesignDivider(table, tolerance, request, language);
}

} // namespace dravelin
