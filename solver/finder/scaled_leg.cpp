// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/scaled_leg.h"

#include "solver/finder/candidate_set.h"

namespace dravelin::finder {

// Each part is scaled before the pair formula combines them, so the two can stray in opposite
// directions; a single part ignores `b`.
double ScaledLeg(const FoundLeg& leg, double a, double b) {
    switch (leg.kind) {
    case LegKind::kSingle:
        return leg.first * a;
    case LegKind::kSeries:
        return SeriesValue(leg.first * a, leg.second * b);
    case LegKind::kParallel:
        // Leaves the switch for the final return, so every path yields a value.
        break;
    }
    return ParallelValue(leg.first * a, leg.second * b);
}

} // namespace dravelin::finder
