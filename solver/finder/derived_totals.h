// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/finder/leg_bounds.h"

namespace dravelin::finder {

// What a request without a window implies about its legs and its total
// R1 + R2, for dividers whose deviation (of U2, or of a regulator's Vout)
// is at most `d`. Every bound holds for each such divider that meets the
// limits, with parts within --part-min/--part-max (or the own values) and
// legs within their bounds, and is a relative 1e-9 looser than the exact
// one: no divider the limits allow is lost. An end nothing bounds is 0 or
// infinity.
//
// Parts: a single part lies within the part bounds, a series pair up to
// twice the largest, a parallel pair down to half the smallest.
// Divider mode, U = |U1|, rho the ratio within q (1 - d) .. q (1 + d),
// R2' = R2 || RL and T' = R1 + R2' = R1 / (1 - rho) = R2' / rho:
// - a maximum current: T' >= U / Imax, so R1 >= (1 - rho) U / Imax,
//   R2 >= R2' >= rho U / Imax, and the total >= U / Imax;
// - a minimum current: T' <= U / Imin, so R1 <= (1 - rho) U / Imin and
//   R2' <= rho U / Imin (R2 bounded while that stays below RL); without a
//   load the total <= U / Imin;
// - a maximum power: each leg's largest part carries at least half of V^2 /
//   R with V = (1 - rho) U across R1 and rho U across R2; without a load the
//   total >= U^2 / (4 Pmax);
// - a maximum output resistance Rout = R1 rho = R2' (1 - rho): R1 <= Rmax /
//   rho, R2' <= Rmax / (1 - rho).
// Regulator mode: the leg across the reference carries vref^2 / R and the
// other (Vout - vref)^2 / R; the current is vref / R1 (reference at the
// top) or (Vout - vref) / R1 (bottom). The output resistance bounds no leg
// there.
// Each leg's bounds then bound the other through the ratio (or Vout), and
// the total lies within the sums of the legs' ends.
struct ImpliedBounds {
    ValueRange r1;
    ValueRange r2;
    ValueRange total;
};
ImpliedBounds ImpliedByLimits(const FinderRequest& request, double d);

// The window a request without one searches when its legs are not bounded
// on both ends: the implied total, an open end closed at kDerivedTotalSpan
// times (or over) the other and within kLowestTotal .. kHighestTotal (then
// marked as capped). None when the implied total is open at both ends.
// When the implied bounds leave no total (its low end above its high end),
// the window is that of the low end alone and `empty` is set.
struct DerivedWindow {
    DerivedTotals totals;
    ImpliedBounds implied;
    double reference = 0.0; // see DerivedReference
    bool empty = false;
};
std::optional<DerivedWindow> DeriveTotalWindow(const FinderRequest& request, double d);

// The total the ranking prefers in a derived window: the geometric middle
// when the limits bound both ends, else the end they bound (the smallest
// total a current or power limit allows, the largest an output resistance
// or current minimum allows).
double DerivedReference(const DerivedTotals& totals);

} // namespace dravelin::finder
