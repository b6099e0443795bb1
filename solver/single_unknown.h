// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_table.h"
#include "solver/calculation_result.h"
#include "solver/divider_request.h"

#include <string>

namespace dravelin {

// Computes the one value of U1, U2, R1, R2 that is not given. A computed
// resistor and the given resistor it is computed from are snapped to the
// series, and the report states the computed resistor's relative deviation.
// Degenerate requests (a resistor that cannot be positive, no finite voltage)
// give the message for the unknown instead of a report.
// The report and messages are in `language`.
CalculationResult SolveSingleUnknown(const SeriesTable& table, DividerRequest request,
                                     texts::Language language);

} // namespace dravelin
