// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/divider_figures.h"

#include "solver/finder/divider_rank.h"

#include <algorithm>

namespace dravelin::finder {

// The leg away from the reference carries the reference leg's current plus the pin current. With
// the reference at the bottom, Vref 1.25 V, R1 3 kOhm and R2 1 kOhm give 5 V, and a pin current of
// 1 uA adds 3 mV.
double RegulatorVout(const RegulatorTarget& target, double r1, double r2) {
    if (target.reference == ReferenceSide::kBottom) {
        return target.vref * (1.0 + r1 / r2) + target.pinCurrent * r1;
    }
    return target.vref * (1.0 + r2 / r1) + target.pinCurrent * r2;
}

// For a single part `part` is ignored, as the leg's own value is the part.
double PartPower(const FoundLeg& leg, double part, double volts) {
    switch (leg.kind) {
    case LegKind::kSingle:
        return volts * volts / leg.value;
    case LegKind::kSeries: {
        // Both parts share one current: 4 V across 1 kOhm + 3 kOhm drives 1 mA, so the larger part
        // takes 3 mW and the smaller 1 mW.
        const double current = volts / leg.value;
        return current * current * part;
    }
    case LegKind::kParallel:
        break;
    }
    return volts * volts / part;
}

// A single part takes it all; in series the larger part takes the larger
// share of the leg's current squared times resistance; in parallel the
// smaller part carries the larger current.
double LargestPartPower(const FoundLeg& leg, double volts) {
    switch (leg.kind) {
    case LegKind::kSingle:
        return PartPower(leg, leg.value, volts);
    case LegKind::kSeries:
        return PartPower(leg, std::max(leg.first, leg.second), volts);
    case LegKind::kParallel:
        break;
    }
    return PartPower(leg, std::min(leg.first, leg.second), volts);
}

// The fields `first` and `second` are read only for pairs.
double LargestPart(const FoundLeg& leg) {
    return leg.kind == LegKind::kSingle ? leg.value : std::max(leg.first, leg.second);
}

double SmallestPart(const FoundLeg& leg) {
    return leg.kind == LegKind::kSingle ? leg.value : std::min(leg.first, leg.second);
}

namespace {

// Across the leg away from the reference lies Vout - Vref, across the other
// one Vref.
LegVoltages RegulatorVoltages(const RegulatorTarget& target, double vout) {
    // The span is negative when Vout lies below Vref. Squaring removes the sign from the powers,
    // but the current of a bottom reference keeps it.
    const double span = vout - target.vref;
    const bool bottom = target.reference == ReferenceSide::kBottom;
    return {bottom ? span : target.vref, bottom ? target.vref : span};
}

// The ratio and the current through R1 of a divider, R2 under its load.
struct DividerFlow {
    double ratio = 0.0;
    double current = 0.0;
};

// The current is that through R1, so it includes what the load draws. With 12 V, R1 1 kOhm, and R2
// and the load 2 kOhm each, R2 is seen as 1 kOhm, the ratio is 0.5 and the current 6 mA.
DividerFlow FlowOf(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    const double r2Seen = LoadedLeg(r2.value, request.load.value_or(0.0));
    return {DividerRatio(r1.value, r2Seen), request.u1 / (r1.value + r2Seen)};
}

LegVoltages DividerVoltages(const DividerFlow& flow, const FoundLeg& r1,
                            const FinderRequest& request) {
    // Both voltages keep the sign of U1. The flow must come from the same R1 and request.
    return {flow.current * r1.value, flow.ratio * request.u1};
}

} // namespace

// Goes through the same helpers as FiguresOf, so a part power worked out from these voltages
// agrees exactly with the figures there.
LegVoltages VoltagesAcross(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    if (request.regulator) {
        const RegulatorTarget& target = *request.regulator;
        return RegulatorVoltages(target, RegulatorVout(target, r1.value, r2.value));
    }
    return DividerVoltages(FlowOf(r1, r2, request), r1, request);
}

DividerFigures FiguresOf(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    DividerFigures f;
    // The part extremes span both legs and are set before the modes split, as both need them.
    f.smallestPart = std::min(SmallestPart(r1), SmallestPart(r2));
    f.largestPart = std::max(LargestPart(r1), LargestPart(r2));
    if (request.regulator) {
        const RegulatorTarget& target = *request.regulator;
        f.vout = RegulatorVout(target, r1.value, r2.value);
        const LegVoltages volts = RegulatorVoltages(target, f.vout);
        f.current = volts.r1 / r1.value; // the current the divider draws from the output
        f.powerR1 = LargestPartPower(r1, volts.r1);
        f.powerR2 = LargestPartPower(r2, volts.r2);
        // The request's load plays no part in regulator mode.
        f.outputResistance = ParallelValue(r1.value, r2.value);
        return f;
    }
    const DividerFlow flow = FlowOf(r1, r2, request);
    // Repeats the step inside FlowOf with the same inputs, so the output resistance rests on the
    // same R2 as the ratio.
    const double r2Seen = LoadedLeg(r2.value, request.load.value_or(0.0));
    const LegVoltages volts = DividerVoltages(flow, r1, request);
    f.ratio = flow.ratio;
    f.current = flow.current;
    f.powerR1 = LargestPartPower(r1, volts.r1);
    f.powerR2 = LargestPartPower(r2, volts.r2);
    f.outputResistance = ParallelValue(r1.value, r2Seen);
    return f;
}

} // namespace dravelin::finder
