// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/calculate_divider.h"

#include "core/approximate_resistance.h"
#include "solver/design_divider.h"
#include "solver/messages.h"
#include "solver/single_unknown.h"

namespace dravelin {

CalculationResult CalculateDivider(int n, const DividerRequest& request) {
    // The dialog passes -1 while its series list has no selection; no table
    // can be built for that or any other size outside the seven.
    if (!IsSeriesSize(n)) {
        return CalculationResult::Message(messages::kNoSeries);
    }
    const SeriesTable table = BuildSeriesTable(n);
    return SolveDivider(table, AcceptanceTolerance(n), request);
}

std::string CalculateDivider(int n, double u1, double u2, double r1, double r2, double rges,
                             int maxPartsR1, int maxPartsR2) {
    const DividerRequest request{u1, u2, r1, r2, rges, maxPartsR1, maxPartsR2};
    return CalculateDivider(n, request).text;
}

CalculationResult SolveDivider(const SeriesTable& table, double tolerance, DividerRequest request) {
    if (!IsGiven(request.u1) && !IsGiven(request.u2)) {
        return CalculationResult::Message(messages::kNoVoltage);
    }
    const int given = int{IsGiven(request.u1)} + int{IsGiven(request.u2)} +
                      int{IsGiven(request.r1)} + int{IsGiven(request.r2)};
    if (given == 4) {
        return CalculationResult::Message(messages::kNoUnknown);
    }
    if (given == 3) {
        return SolveSingleUnknown(table, request);
    }
    if (!IsGiven(request.rges)) {
        return CalculationResult::Message(messages::kNoTotalResistance);
    }
    return DesignDivider(table, tolerance, request);
}

} // namespace dravelin
