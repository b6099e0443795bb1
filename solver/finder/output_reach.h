// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <optional>

namespace dravelin::finder {

// Where the legs of a divider may lie, as real resistances (not parts):
// R1 within [r1Low, r1High], R2 within [r2Low, r2High], R1 + R2 within
// [totalLow, totalHigh]. An open end is a stand-in far beyond any part.
struct LegRegion {
    double r1Low = 0.0;
    double r1High = 0.0;
    double r2Low = 0.0;
    double r2High = 0.0;
    double totalLow = 0.0;
    double totalHigh = 0.0;
};

// The output a divider gives: U2 at U1 (R2 seen with the load), or a
// regulator's Vout with its pin current.
double OutputOf(const FinderRequest& request, double r1, double r2);

// The lowest and highest output over every pair of real legs in `region`;
// none when the region is empty. Exact up to rounding: the output has no
// extreme inside the region, so it is taken at the corners and, for a
// regulator with a pin current against the divider current, where it turns
// along a line of equal total.
struct OutputRange {
    double low = 0.0;
    double high = 0.0;
};
std::optional<OutputRange> OutputReach(const FinderRequest& request, const LegRegion& region);

} // namespace dravelin::finder
