// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/other_leg.h"

#include "solver/finder/divider_rank.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelin::finder {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A bound that an open end made undefined (0 times infinity, infinity over
// infinity) is the loosest one.
ValueRange Loosest(ValueRange range) {
    if (std::isnan(range.low)) {
        range.low = 0.0;
    }
    if (std::isnan(range.high)) {
        range.high = kInfinity;
    }
    return range;
}

// Divider mode: the values of the other leg that give a ratio within
// [lowRatio, highRatio] with the bounded leg in `bounded`. R2' = R1 * rho /
// (1 - rho) rises with R1 and rho; R2 = 1 / (1 / R2' - 1 / RL) under a load,
// open above once R2' reaches RL.
ValueRange RatioOtherLeg(const FinderRequest& request, bool otherIsR2, ValueRange bounded,
                         double d) {
    const double q = request.u2 / request.u1;
    const double lowRatio = LowerByHair(q * (1.0 - d));
    const double highRatio = HigherByHair(q * (1.0 + d));
    const double load = request.load.value_or(0.0);
    if (otherIsR2) {
        const double lowSeen = LowerByHair(bounded.low * (lowRatio / (1.0 - lowRatio)));
        const double highSeen = highRatio < 1.0
                                    ? HigherByHair(bounded.high * (highRatio / (1.0 - highRatio)))
                                    : kInfinity;
        if (!(load > 0.0)) {
            return {lowSeen, highSeen};
        }
        if (lowSeen >= load) {
            return {kInfinity, kInfinity};
        }
        const double high = highSeen < load
                                ? HigherByHair(1.0 / (1.0 / HigherByHair(highSeen) - 1.0 / load))
                                : kInfinity;
        return {LowerByHair(1.0 / (1.0 / LowerByHair(lowSeen) - 1.0 / load)), high};
    }
    const double lowSeen = LowerByHair(LoadedLeg(bounded.low, load));
    const double highSeen = HigherByHair(LoadedLeg(bounded.high, load));
    const double low =
        highRatio < 1.0 ? LowerByHair(lowSeen * ((1.0 - highRatio) / highRatio)) : 0.0;
    return {low, HigherByHair(highSeen * ((1.0 - lowRatio) / lowRatio))};
}

// Regulator mode. Vout = vref * (1 + x / y) + i * x solved for x:
// (V - vref) / (vref / y + i), rising with V and y while the denominator is
// positive, and no x at all once it is not (the coefficient of x is then
// negative, Vout stays below vref). The bounds of x for y within
// [yLow, yHigh] and V within [vLow, vHigh].
ValueRange SolvedForScaled(double vref, double i, double yLow, double yHigh, double vLow,
                           double vHigh) {
    ValueRange x;
    const double lowDenominator = vref / yLow + i;
    if (vLow - vref <= 0.0) {
        x.low = 0.0;
    } else if (lowDenominator <= 0.0) {
        return {kInfinity, kInfinity};
    } else {
        x.low = LowerByHair((vLow - vref) / lowDenominator);
    }
    const double highDenominator = vref / yHigh + i;
    x.high = highDenominator > 0.0 ? HigherByHair((vHigh - vref) / highDenominator) : kInfinity;
    return x;
}

// The same solved for y: vref / ((V - vref) / x - i), positive only while
// the denominator is. The denominator rises with V (1 / x > 0) and moves
// with x as V - vref has it, so its extremes over the box lie at its
// corners: the largest gives the lowest y, the smallest the highest.
ValueRange SolvedForDivisor(double vref, double i, double xLow, double xHigh, double vLow,
                            double vHigh) {
    const double largest = std::max((vHigh - vref) / xLow, (vHigh - vref) / xHigh) - i;
    if (largest <= 0.0) {
        return {kInfinity, kInfinity};
    }
    const double smallest = std::min((vLow - vref) / xLow, (vLow - vref) / xHigh) - i;
    return {LowerByHair(vref / largest),
            smallest > 0.0 ? HigherByHair(vref / smallest) : kInfinity};
}

// Regulator mode: the other leg's values for Vout within the deviation d.
// At the bottom Vout = vref * (1 + R1 / R2) + i * R1, at the top the same
// with the legs swapped.
ValueRange VoutOtherLeg(const RegulatorTarget& t, bool otherIsR2, ValueRange bounded, double d) {
    const double vLow = LowerByHair(t.vout * (1.0 - d));
    const double vHigh = HigherByHair(t.vout * (1.0 + d));
    const bool otherScales = (t.reference == ReferenceSide::kBottom) != otherIsR2;
    return otherScales
               ? SolvedForScaled(t.vref, t.pinCurrent, bounded.low, bounded.high, vLow, vHigh)
               : SolvedForDivisor(t.vref, t.pinCurrent, bounded.low, bounded.high, vLow, vHigh);
}

} // namespace

ValueRange OtherLegOfRatio(const FinderRequest& request, bool otherIsR2, ValueRange bounded,
                           double d) {
    return Loosest(RatioOtherLeg(request, otherIsR2, bounded, d));
}

ValueRange OtherLegOfVout(const RegulatorTarget& t, bool otherIsR2, ValueRange bounded, double d) {
    return Loosest(VoutOtherLeg(t, otherIsR2, bounded, d));
}

} // namespace dravelin::finder
