// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <limits>

namespace dravelin::finder {

// The request with its wanted output filled in: with exactly one of outMin
// and outMax given and the wanted output (u2, or the regulator's vout) left
// 0, the bound is the wanted output. Any other request as it is.
FinderRequest WithBoundAsTarget(FinderRequest request);

// Faults of the output bounds of a request whose target is filled in:
// kNone, kBadOutputBound, kOutputBoundsConflict or kOutputOutsideBounds.
RequestFault CheckOutputBounds(const FinderRequest& request);

// Whether the request has an output bound or ranks by the worst case: then
// every divider's output range is judged.
bool JudgesOutputRange(const FinderRequest& request);

// The output's range for these legs as the rows show it: the range at the
// tolerance (parts, and Vref for a regulator), or the nominal output twice
// when the request names no tolerance.
VoltageRange OutputRangeOf(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request);

// Whether a range lies within the request's bounds (one that equals a bound
// in decimal does).
bool WithinOutputBounds(const VoltageRange& range, const FinderRequest& request);

// The worst-case deviation the worst ranking ranks by: the larger distance
// of the range's ends from the wanted output, as a fraction of it.
double WorstDeviation(const VoltageRange& range, double wanted);

// Where the search walks and how far, in the search's measure (the ratio
// R2' / (R1 + R2'), or Vout): only measures within [low, high] can meet the
// bounds and the largest deviation allowed (a relative 1e-9 looser), and
// every divider of measure m within them has a worst-case deviation (in
// the measure's units) of at least floor + slope * |m - centre|. Ranking
// by the nominal output, centre is the target, floor 0 and slope 1 (the
// nominal error); by the worst case, centre is where the worst case is
// least, with floor and slope from the tolerances.
struct OutputWalk {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    double centre = 0.0;
    double floor = 0.0;
    double slope = 1.0;
};

// The walk of a request whose target is filled in and whose bounds are
// sound; `target` is the search's target measure.
OutputWalk PlanOutputWalk(const FinderRequest& request, double target);

} // namespace dravelin::finder
