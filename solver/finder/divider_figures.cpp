// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/divider_figures.h"

#include "solver/finder/divider_rank.h"

#include <algorithm>

namespace dravelin::finder {

double RegulatorVout(const RegulatorTarget& target, double r1, double r2) {
    if (target.reference == ReferenceSide::kBottom) {
        return target.vref * (1.0 + r1 / r2) + target.pinCurrent * r1;
    }
    return target.vref * (1.0 + r2 / r1) + target.pinCurrent * r2;
}

// A single part takes it all; in series the larger part takes the larger
// share of the leg's current squared times resistance; in parallel the
// smaller part carries the larger current.
double LargestPartPower(const FoundLeg& leg, double volts) {
    switch (leg.kind) {
    case LegKind::kSingle:
        return volts * volts / leg.value;
    case LegKind::kSeries: {
        const double current = volts / leg.value;
        return current * current * std::max(leg.first, leg.second);
    }
    case LegKind::kParallel:
        break;
    }
    return volts * volts / std::min(leg.first, leg.second);
}

double LargestPart(const FoundLeg& leg) {
    return leg.kind == LegKind::kSingle ? leg.value : std::max(leg.first, leg.second);
}

double SmallestPart(const FoundLeg& leg) {
    return leg.kind == LegKind::kSingle ? leg.value : std::min(leg.first, leg.second);
}

DividerFigures FiguresOf(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    DividerFigures f;
    f.smallestPart = std::min(SmallestPart(r1), SmallestPart(r2));
    f.largestPart = std::max(LargestPart(r1), LargestPart(r2));
    if (request.regulator) {
        const RegulatorTarget& target = *request.regulator;
        f.vout = RegulatorVout(target, r1.value, r2.value);
        const double span = f.vout - target.vref; // across the leg away from the reference
        const bool bottom = target.reference == ReferenceSide::kBottom;
        f.current = bottom ? span / r1.value : target.vref / r1.value;
        f.powerR1 = LargestPartPower(r1, bottom ? span : target.vref);
        f.powerR2 = LargestPartPower(r2, bottom ? target.vref : span);
        f.outputResistance = ParallelValue(r1.value, r2.value);
        return f;
    }
    const double r2Seen = LoadedLeg(r2.value, request.load.value_or(0.0));
    f.ratio = DividerRatio(r1.value, r2Seen);
    f.current = request.u1 / (r1.value + r2Seen);
    f.powerR1 = LargestPartPower(r1, f.current * r1.value);
    f.powerR2 = LargestPartPower(r2, f.ratio * request.u1);
    f.outputResistance = ParallelValue(r1.value, r2Seen);
    return f;
}

} // namespace dravelin::finder
