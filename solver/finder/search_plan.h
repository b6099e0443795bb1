// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/finder/leg_bounds.h"

#include <optional>

namespace dravelin::finder {

// What a sound request searches: the window of totals (given, or derived
// from the legs) that chooses the parts and the reference total, and within
// it the totals and leg values the search visits.
//
// Without a window, a leg bounded on both ends and the deviation allowed
// (maxDeviation, else kDerivedDeviation) give the other leg's values:
// exactly the dividers with both legs in their bounds and the deviation
// within that limit are searched. The window spans the sums of the legs'
// ends, a relative 1e-9 wider than the exact bounds; its reference is the
// geometric middle. When the deviation leaves the other leg open above (a
// ratio of 1 is within reach, or R2 || RL must come up to the load), that
// leg is capped at kOpenLegSpan times the bounded leg's largest value
// (openLegCap); a leg the deviation bounds is searched up to that bound,
// however large. When
// both legs are bounded on both ends, the window spans their sums and no
// deviation is implied. When neither leg is bounded on both ends, the
// limits, the part bounds and the legs' single bounds give the window
// (DeriveTotalWindow, with the same implied deviation) and bound the legs.
//
// Limits tighten what the search visits, each a relative 1e-9 looser than
// its exact bound, so that a search whose limits reject most dividers stays
// short; the exact filter with the rows' own figures decides. With the
// divider at U1 (U = |U1|): the current U / (R1 + R2') is at most Imax only
// for totals of U / Imax and more (R2 >= R2'); at least Imin only for R1 up
// to U / Imin, and without a load for totals up to U / Imin; without a load
// the largest part carries at least a quarter of U^2 / total (each leg at
// least half of the two legs' power, each part at least half its leg's), so
// totals lie at U^2 / (4 Pmax) or more; load or not, R1 carries
// U^2 R1 / (R1 + R2')^2 >= U^2 R1 / rmax^2, so its largest part keeps R1 to
// 2 Pmax rmax^2 / U^2 and below (without a load R2 likewise). For each R1
// the search bounds R2 by the current and R1's power (SectionQuery). In a
// regulator's divider the leg across the reference carries vref^2 / R, so
// its part power bounds that
// leg from below; with the reference at the top the current vref / R1
// bounds R1 both ways, at the bottom (vout' - vref) / R1 does so within the
// deviation. The output resistance bounds R2 for each R1 (SectionQuery).
struct SearchPlan {
    TotalWindow window;
    double share = 0.0; // the ratio the parts' decades are taken for
    double rmin = 0.0;  // totals the search visits: the window's ends widened
    double rmax = 0.0;  // so that a total equal to them in decimal lies within
    ValueRange r1;      // leg values the search visits
    ValueRange r2;
    std::optional<double> maxDeviation;         // given, or implied without a window
    bool noLegFits = false;                     // no value of the other leg reaches the deviation
    std::optional<OpenLegCap> openLegCap;       // the open leg's cap, when one was set
    std::optional<DerivedTotals> derivedTotals; // the window derived from the limits
};

// The plan of a request whose other figures are sound; kWindowOutOfRange
// when a derived window leaves kLowestTotal .. kHighestTotal.
RequestFault PlanSearch(const FinderRequest& request, SearchPlan& plan);

// Without a window, an open end of the leg the deviation leaves open is
// capped at this many times the bounded leg's largest value.
inline constexpr double kOpenLegSpan = 1000.0;

} // namespace dravelin::finder
