// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

namespace dravelin::finder {

// The figures of one divider that rows show and limits judge, computed in
// one place so that the search's filter and the rows compare the very same
// doubles.
//
// Divider mode, with R2' = R2 || RL under a load: ratio = R2' / (R1 + R2'),
// current = u1 / (R1 + R2'), the largest part power of R1 from the voltage
// current * R1 across it and of R2 from ratio * u1, outputResistance =
// R1 || R2'.
//
// Regulator mode: vout from RegulatorVout; the current the divider draws
// from the output, (vout - vref) / R1 with the reference at the bottom and
// vref / R1 with it at the top; the part powers from the voltages across the
// legs (bottom: vout - vref across R1, vref across R2; top: vref across R1,
// vout - vref across R2); outputResistance = R1 || R2.
struct DividerFigures {
    double ratio = 0.0; // divider mode only
    double vout = 0.0;  // regulator mode only
    double current = 0.0;
    double powerR1 = 0.0;
    double powerR2 = 0.0;
    double outputResistance = 0.0;
    double smallestPart = 0.0; // the smallest value of any one part of R1 and R2
    double largestPart = 0.0;  // the largest value of any one part of R1 and R2
};

// The output voltage of a regulator whose feedback divider has these legs,
// in exactly this order: vref * (1 + r1 / r2) + pinCurrent * r1 (bottom) or
// vref * (1 + r2 / r1) + pinCurrent * r2 (top).
double RegulatorVout(const RegulatorTarget& target, double r1, double r2);

// The power one part of `leg` dissipates with `volts` across the leg: the
// whole leg for a single part, its share of the leg's current squared times
// its value in series, the leg's voltage squared over its value in parallel.
double PartPower(const FoundLeg& leg, double part, double volts);

// The largest power of any one part of a leg with `volts` across it.
double LargestPartPower(const FoundLeg& leg, double volts);

// The voltages across R1 and across R2 (both in volts) as the figures
// compute them: at U1 for a divider (R2 under its load), at the output for a
// regulator.
struct LegVoltages {
    double r1 = 0.0;
    double r2 = 0.0;
};
LegVoltages VoltagesAcross(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request);

// The largest value of any one part of a leg.
double LargestPart(const FoundLeg& leg);

// The smallest value of any one part of a leg.
double SmallestPart(const FoundLeg& leg);

DividerFigures FiguresOf(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request);

} // namespace dravelin::finder
