// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <string>

namespace dravelin::finder {

// The fields of one divider as exact doubles ("%.17g", independent of the
// locale), joined by `separator`: R1 value, kind, first part, second part;
// R2 likewise; total, U2 (U1 held), its deviation, U1 (U2 held), its
// deviation; current, largest part power of R1 and of R2, output
// resistance; with a range, U2 low and U2 high. A kind is "single",
// "series" or "parallel"; a single part's second part is `none`.
std::string FormatExactRow(const FoundDivider& divider, char separator, const char* none);

// The --raw text: one line per divider, section by section, its fields
// separated by blanks, a single part's second part "-". A divider's fields
// are those of FormatExactRow. A regulator's: R1 and R2 as there, total,
// Vout, its deviation, current, largest part power of R1 and of R2, output
// resistance, and with a range Vout low and Vout high. With a spread
// (OutputSpread; a tolerance of the parts or of Vref) the output's mean
// - 3 sigma and mean + 3 sigma follow, and the yield as a fraction when the
// request bounds the output (AcceptanceBand). With showAll each
// line ends in "yes" or "no": whether the divider is more exact than the
// best with fewer parts.
std::string FormatFinderRaw(const FinderRequest& request, const FinderResult& result);

// The --csv text for a spreadsheet (UTF-8, LF): a header row with the
// units, then one row per divider, section by section, each led by its
// number of parts and its rank in the section, then the fields of --raw
// with numbers of 12 significant digits (FormatSpreadsheetNumber: 510000,
// not 509999.99999999994); range columns only with a tolerance (a
// regulator's also with a Vref tolerance), the statistical columns
// likewise, the yield's only with a bound, the column "improves on fewer
// parts" only with showAll. A single part's second part is an empty cell.
std::string FormatFinderCsv(const FinderRequest& request, const FinderResult& result);

} // namespace dravelin::finder
