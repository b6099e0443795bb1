// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/texts/language.h"

#include <string>

namespace dravelin::finder {

// The words of a row's statistical figures (OutputSpread), shared by the
// report, the table and its copy.

// A yield as a percentage rounded down to 0.1 % ("99.7 %"), so that
// "100 %" is shown only when every simulated build passed and a yield
// below it never reads as 100; "0 %" only when none passed.
std::string FormatYield(double fraction);

// "gleichverteilt" / "normalverteilt", "uniform" / "normal".
std::string DistributionWord(Distribution distribution,
                             texts::Language language = texts::Language::kGerman);

// The report's line of a row: "Statistisch (gleichverteilt): U2 = 3.28 V
// bis 3.32 V (Mittelwert ± 3σ), Ausbeute 99.7 % für 3.2 V bis 3.4 V";
// empty for a row without a spread.
std::string StatisticsLine(const FinderRequest& request, const FoundDivider& divider,
                           texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
