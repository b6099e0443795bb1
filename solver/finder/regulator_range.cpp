// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/regulator_range.h"

#include "solver/finder/divider_figures.h"
#include "solver/finder/scaled_leg.h"

#include <algorithm>

namespace dravelin::finder {

// Finds the lowest and highest Vout by trying each combination of low and high factors for four
// part positions and Vref. The five low bits of the corner number pick the factors: bits 0 and 1
// for R1, 2 and 3 for R2, 4 for Vref. Corner 18 (binary 10010) raises R1's second factor and Vref.
VoltageRange WorstCaseVout(const FoundDivider& divider, const RegulatorTarget& target,
                           double tolerance, double vrefTolerance) {
    const double part[2] = {1.0 - tolerance, 1.0 + tolerance};
    const double reference[2] = {1.0 - vrefTolerance, 1.0 + vrefTolerance};
    VoltageRange range{0.0, 0.0};
    bool first = true;
    for (unsigned corner = 0; corner < 32; ++corner) {
        const double r1 = ScaledLeg(divider.r1, part[corner & 1], part[(corner >> 1) & 1]);
        const double r2 = ScaledLeg(divider.r2, part[(corner >> 2) & 1], part[(corner >> 3) & 1]);
        RegulatorTarget corned = target;
        corned.vref = target.vref * reference[(corner >> 4) & 1];
        const double vout = RegulatorVout(corned, r1, r2);
        // The first corner sets both ends; starting from 0 would pin the low end there.
        range.low = first ? vout : std::min(range.low, vout);
        range.high = first ? vout : std::max(range.high, vout);
        first = false;
    }
    return range;
}

} // namespace dravelin::finder
