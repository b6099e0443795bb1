// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/finder_csv.h"

#include "solver/number_chars.h"

#include <cstddef>

namespace dravelin::finder {

namespace {

// Writes found dividers as separated text, with their figures passed through ExactChars.
// FormatFinderCsv puts down a header and then a line for each divider, setting the number of parts
// and the rank before what FormatExactRow returns. FormatExactRow has AppendLeg write the cells of
// R1 and then of R2, and appends the figures of the whole divider. The header and the order of the
// cells are matched by hand, so a column added or moved in one must be changed in the other.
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

void AppendLeg(std::string& row, const FoundLeg& leg, char separator, const char* none) {
    // A single part has no second value, so `none` fills that cell: a leg takes four cells
    // whatever its kind, and the columns behind it stay in place.
    row += ExactChars(leg.value) + separator + KindName(leg.kind) + separator +
           ExactChars(leg.first) + separator +
           (leg.kind == LegKind::kSingle ? std::string(none) : ExactChars(leg.second));
}

} // namespace

std::string FormatExactRow(const FoundDivider& d, char separator, const char* none) {
    std::string row;
    AppendLeg(row, d.r1, separator, none);
    row += separator;
    AppendLeg(row, d.r2, separator, none);
    for (const double value : {d.total, d.u2AtU1, d.u2Deviation, d.u1AtU2, d.u1Deviation, d.current,
                               d.powerR1, d.powerR2, d.outputResistance}) {
        row += separator + ExactChars(value);
    }
    if (d.u2Range) {
        row += separator + ExactChars(d.u2Range->low) + separator + ExactChars(d.u2Range->high);
    }
    return row;
}

std::string FormatFinderCsv(const FinderRequest& request, const FinderResult& result) {
    std::string text = "parts,rank,R1 (Ohm),R1 kind,R1 first (Ohm),R1 second (Ohm),R2 (Ohm),"
                       "R2 kind,R2 first (Ohm),R2 second (Ohm),R1 + R2 (Ohm),U2 at U1 (V),"
                       "U2 deviation (fraction),U1 at U2 (V),U1 deviation (fraction),"
                       "current (A),largest part power R1 (W),largest part power R2 (W),"
                       "output resistance (Ohm)";
    if (request.tolerance) {
        text += ",U2 low (V),U2 high (V)";
    }
    text += '\n';
    for (const FinderSection& section : result.sections) {
        // The rank starts again in each section, so only parts and rank together name a row: the
        // best divider with 3 parts begins "3,1,".
        std::size_t rank = 0;
        for (const FoundDivider& d : section.dividers) {
            text += std::to_string(section.parts) + ',' + std::to_string(++rank) + ',' +
                    FormatExactRow(d, ',', "") + '\n';
        }
    }
    return text;
}

} // namespace dravelin::finder
