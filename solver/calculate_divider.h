// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_table.h"
#include "solver/calculation_result.h"
#include "solver/divider_request.h"
#include "solver/texts/language.h"

#include <string>

namespace dravelin {

// One calculation: builds the table of series n and solves the request with
// the series' acceptance tolerance. The result is the report, or the one message that says
// why there is none, in `language`, in Windows-1252 with CR LF line ends. For an n other
// than the seven series sizes no table is built and the result asks for a
// series to be chosen. Both languages give reports of the same lines and numbers.
CalculationResult CalculateDivider(int n, const DividerRequest& request, texts::Language language);

// The same calculation with the request spelled out, returning only the text
// (report or message), as the dialog shows it.
std::string CalculateDivider(int n, double u1, double u2, double r1, double r2, double rges,
                             int maxPartsR1, int maxPartsR2, texts::Language language);

// Both in German, the program's own language.
CalculationResult CalculateDivider(int n, const DividerRequest& request);
std::string CalculateDivider(int n, double u1, double u2, double r1, double r2, double rges,
                             int maxPartsR1, int maxPartsR2);

// Validates the request and dispatches it: the single-unknown solution when
// exactly three of U1, U2, R1, R2 are given, the design from Rges when fewer,
// which accepts resistors within `tolerance` (AcceptanceTolerance).
CalculationResult SolveDivider(const SeriesTable& table, double tolerance, DividerRequest request,
                               texts::Language language);

} // namespace dravelin
