// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/texts/language.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::finder {

// The parts list of one divider: a line per part, R1 and R2 for single
// parts, R1a and R1b (R2a, R2b) for the two parts of a pair, `a` being the
// part that carries most of the leg (FoundLeg::first).

// The common power ratings of resistors, in watts, ascending.
inline constexpr std::array<double, 6> kPowerRatings = {1.0 / 16.0, 1.0 / 10.0, 1.0 / 8.0,
                                                        1.0 / 4.0,  1.0 / 2.0,  1.0};

// The smallest common rating at least twice `power`; none when twice the
// power exceeds the largest (1 W) or is no finite number: such a part needs
// a rating chosen by hand.
std::optional<double> RatingFor(double power);

// A rating as a fraction of a watt: "1/16 W", "1/10 W", ... "1 W".
std::string RatingText(double rating);

struct PartsListLine {
    std::string designator; // "R1", "R2", "R1a", "R1b", "R2a", "R2b"
    double ohms = 0.0;
    std::optional<double> tolerance; // the request's, as a fraction; none when not given
    double power = 0.0;              // watts this part dissipates (at U1, or at Vout)
    std::optional<double> rating;    // RatingFor(power)
    int quantity = 1;
};

// The parts of `divider`, R1's before R2's; each power from the voltage
// across its leg (VoltagesAcross) and its share of it (PartPower), so the
// largest part of a leg dissipates exactly the row's power of that leg.
std::vector<PartsListLine> BuildPartsList(const FinderRequest& request,
                                          const FoundDivider& divider);

// The parts list as CSV (UTF-8, LF): the header row "designator,value
// (Ohm),tolerance (fraction),power (W),rating (W),quantity", then a row per
// part with plain numbers (FormatSpreadsheetNumber). A tolerance that is not
// given reads "not given", a rating beyond 1 W "above 1 W".
std::string FormatPartsListCsv(const FinderRequest& request, const FoundDivider& divider);

// A readable line of the list, one cell per column of PartsListHeadings:
// "R1a", "6.8 kOhm", "±1 %" (or "nicht angegeben"), "11.56 mW", "1/16 W"
// (or "über 1 W"), "1".
std::vector<std::string> PartsListCells(const FinderRequest& request, const PartsListLine& line,
                                        texts::Language language = texts::Language::kGerman);

// The headings of those cells: "Bauteil", "Wert", "Toleranz", "Leistung",
// "Belastbarkeit", "Anzahl".
std::vector<std::string> PartsListHeadings(texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
