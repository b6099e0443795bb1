// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_table.h"
#include "solver/calculation_result.h"
#include "solver/divider_request.h"

#include <string>

namespace dravelin {

// Designs the divider from U1, U2 and Rges: splits Rges in the ratio of the
// voltages, realises R1, aims R2 at the ratio with the R1 achieved and
// realises it, each as one standard value or (where allowed) a pair. Reports
// the parts, the total and the voltage deviations, or a message when R1 or R2
// cannot be realised within `tolerance` (AcceptanceTolerance of the series).
// The report and messages are in `language`.
CalculationResult DesignDivider(const SeriesTable& table, double tolerance, DividerRequest request,
                                texts::Language language);

} // namespace dravelin
