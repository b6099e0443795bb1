// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/search_plan.h"

#include "solver/finder/decimal_bounds.h"
#include "solver/finder/divider_rank.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelin::finder {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A relative 1e-9 either way: far beyond the few units in the last place by
// which a computed bound can miss the exact one.
constexpr double kHair = 1e-9;
double Lower(double x) {
    return x * (1.0 - kHair);
}
double Higher(double x) {
    return x * (1.0 + kHair);
}

// Divider mode: the values of the other leg that give a ratio within
// [lowRatio, highRatio] with the bounded leg in `bounded`. R2' = R1 * rho /
// (1 - rho) rises with R1 and rho; R2 = 1 / (1 / R2' - 1 / RL) under a load,
// open above once R2' reaches RL.
ValueRange OtherLegOfRatio(const FinderRequest& request, bool otherIsR2, ValueRange bounded,
                           double d) {
    const double q = request.u2 / request.u1;
    const double lowRatio = Lower(q * (1.0 - d));
    const double highRatio = Higher(q * (1.0 + d));
    const double load = request.load.value_or(0.0);
    if (otherIsR2) {
        const double lowSeen = Lower(bounded.low * (lowRatio / (1.0 - lowRatio)));
        const double highSeen =
            highRatio < 1.0 ? Higher(bounded.high * (highRatio / (1.0 - highRatio))) : kInfinity;
        if (!(load > 0.0)) {
            return {lowSeen, highSeen};
        }
        if (lowSeen >= load) {
            return {kInfinity, kInfinity};
        }
        const double high =
            highSeen < load ? Higher(1.0 / (1.0 / Higher(highSeen) - 1.0 / load)) : kInfinity;
        return {Lower(1.0 / (1.0 / Lower(lowSeen) - 1.0 / load)), high};
    }
    const double lowSeen = Lower(LoadedLeg(bounded.low, load));
    const double highSeen = Higher(LoadedLeg(bounded.high, load));
    const double low = highRatio < 1.0 ? Lower(lowSeen * ((1.0 - highRatio) / highRatio)) : 0.0;
    return {low, Higher(highSeen * ((1.0 - lowRatio) / lowRatio))};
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
        x.low = Lower((vLow - vref) / lowDenominator);
    }
    const double highDenominator = vref / yHigh + i;
    x.high = highDenominator > 0.0 ? Higher((vHigh - vref) / highDenominator) : kInfinity;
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
    return {Lower(vref / largest), smallest > 0.0 ? Higher(vref / smallest) : kInfinity};
}

// Regulator mode: the other leg's values for Vout within the deviation d.
// At the bottom Vout = vref * (1 + R1 / R2) + i * R1, at the top the same
// with the legs swapped.
ValueRange OtherLegOfVout(const RegulatorTarget& t, bool otherIsR2, ValueRange bounded, double d) {
    const double vLow = Lower(t.vout * (1.0 - d));
    const double vHigh = Higher(t.vout * (1.0 + d));
    const bool otherScales = (t.reference == ReferenceSide::kBottom) != otherIsR2;
    return otherScales
               ? SolvedForScaled(t.vref, t.pinCurrent, bounded.low, bounded.high, vLow, vHigh)
               : SolvedForDivisor(t.vref, t.pinCurrent, bounded.low, bounded.high, vLow, vHigh);
}

void Intersect(ValueRange& range, ValueRange with) {
    range.low = std::max(range.low, with.low);
    range.high = std::min(range.high, with.high);
}

// The window without one: see SearchPlan.
void DeriveWindow(const FinderRequest& request, SearchPlan& plan) {
    if (BoundedOnBothEnds(request.r1) && BoundedOnBothEnds(request.r2)) {
        plan.window =
            WindowBetween(Lower(plan.r1.low + plan.r2.low), Higher(plan.r1.high + plan.r2.high));
        return;
    }
    const double d = request.maxDeviation.value_or(kDerivedDeviation);
    plan.maxDeviation = d;
    const bool otherIsR2 = BoundedOnBothEnds(request.r1);
    const ValueRange bounded = otherIsR2 ? plan.r1 : plan.r2;
    ValueRange other = request.regulator ? OtherLegOfVout(*request.regulator, otherIsR2, bounded, d)
                                         : OtherLegOfRatio(request, otherIsR2, bounded, d);
    if (other.low == kInfinity) {
        plan.noLegFits = true;
        plan.window = WindowBetween(bounded.low, bounded.high);
        return;
    }
    ValueRange& otherLeg = otherIsR2 ? plan.r2 : plan.r1;
    if (other.high == kInfinity) {
        other.high = kOpenLegSpan * bounded.high;
        if (otherLeg.high > other.high) {
            plan.openLegCap = OpenLegCap{otherIsR2 ? 2 : 1, other.high, kOpenLegSpan};
        }
    }
    Intersect(otherLeg, other);
    plan.window = WindowBetween(Lower(bounded.low + other.low), Higher(bounded.high + other.high));
}

// The largest R2 whose own power, at least U^2 g(R2) / rmax^2 with
// g(R2) = R2'^2 / R2 = R2 RL^2 / (R2 + RL)^2 (R2' = R2 || RL, at most
// rmax in all), leaves its largest part within Pmax: g(R2) <= c with
// c = 2 Pmax rmax^2 / U^2. Without a load g(R2) = R2, so R2 <= c. Under a
// load g rises up to R2 = RL and falls beyond; for c < RL / 4 it exceeds c
// between the roots x1 = 2 c RL / (RL - 2c + s) and x2 = RL (RL - 2c + s) /
// (2c), s = sqrt(RL (RL - 4c)); when no R2 up to rmax reaches x2, R2 stays
// at x1 or below. A larger c only widens this (x1 rises, x2 falls).
double LoadedR2UpTo(double c, double load, double rmax) {
    if (!(load > 0.0)) {
        return c;
    }
    if (!(c < load / 4.0)) {
        return kInfinity;
    }
    const double s = std::sqrt(load * (load - 4.0 * c));
    const double x2 = load * (load - 2.0 * c + s) / (2.0 * c);
    return rmax < Lower(x2) ? Higher(2.0 * c * load / (load - 2.0 * c + s)) : kInfinity;
}

void TightenForDivider(const FinderRequest& request, SearchPlan& plan) {
    const DividerLimits& limits = request.limits;
    const double u = std::fabs(request.u1);
    const bool loaded = request.load.has_value();
    if (limits.maxCurrent) {
        plan.rmin = std::max(plan.rmin, Lower(u / *limits.maxCurrent));
    }
    if (limits.minCurrent) {
        const double reach = Higher(u / *limits.minCurrent);
        plan.r1.high = std::min(plan.r1.high, reach);
        if (!loaded) {
            plan.rmax = std::min(plan.rmax, reach);
        }
    }
    if (limits.maxPower && !loaded) {
        plan.rmin = std::max(plan.rmin, Lower(u * u / (4.0 * *limits.maxPower)));
    }
    if (limits.maxPower) {
        // R1 carries U^2 R1 / (R1 + R2')^2 >= U^2 R1 / rmax^2 (R2' <= R2),
        // its largest part at least half of that; R2 likewise, its own
        // power under a load as LoadedR2UpTo has it.
        const double most = Higher(2.0 * *limits.maxPower * (plan.rmax / u) * (plan.rmax / u));
        plan.r1.high = std::min(plan.r1.high, most);
        plan.r2.high =
            std::min(plan.r2.high, LoadedR2UpTo(most, request.load.value_or(0.0), plan.rmax));
    }
    if (limits.maxPower && plan.maxDeviation) {
        // Within the deviation R2 has at least q (1 - d) U across it and R1
        // at least U (1 - q (1 + d)), load or not; a leg's largest part
        // carries at least half of V^2 / R.
        const double q = request.u2 / request.u1;
        const double d = *plan.maxDeviation;
        const double acrossR2 = Lower(q * (1.0 - d) * u);
        const double acrossR1 = Lower((1.0 - Higher(q * (1.0 + d))) * u);
        const double twice = 2.0 * *limits.maxPower;
        plan.r2.low = std::max(plan.r2.low, Lower(acrossR2 * acrossR2 / twice));
        if (acrossR1 > 0.0) {
            plan.r1.low = std::max(plan.r1.low, Lower(acrossR1 * acrossR1 / twice));
        }
    }
}

void TightenForRegulator(const FinderRequest& request, SearchPlan& plan) {
    const DividerLimits& limits = request.limits;
    const RegulatorTarget& t = *request.regulator;
    const bool bottom = t.reference == ReferenceSide::kBottom;
    if (limits.maxPower) {
        // The leg across the reference: its largest part carries at least
        // half of vref^2 / R.
        ValueRange& across = bottom ? plan.r2 : plan.r1;
        across.low = std::max(across.low, Lower(t.vref * t.vref / (2.0 * *limits.maxPower)));
    }
    if (!bottom) {
        if (limits.maxCurrent) {
            plan.r1.low = std::max(plan.r1.low, Lower(t.vref / *limits.maxCurrent));
        }
        if (limits.minCurrent) {
            plan.r1.high = std::min(plan.r1.high, Higher(t.vref / *limits.minCurrent));
        }
        return;
    }
    if (!plan.maxDeviation) {
        return;
    }
    // |vout' - vref| within the deviation.
    const double d = *plan.maxDeviation;
    const double vLow = Lower(t.vout * (1.0 - d));
    const double vHigh = Higher(t.vout * (1.0 + d));
    if (limits.maxCurrent && vLow > t.vref) {
        plan.r1.low = std::max(plan.r1.low, Lower((vLow - t.vref) / *limits.maxCurrent));
    }
    if (limits.minCurrent) {
        const double largest = std::max(vHigh - t.vref, t.vref - vLow);
        plan.r1.high = std::min(plan.r1.high, Higher(largest / *limits.minCurrent));
    }
}

} // namespace

RequestFault PlanSearch(const FinderRequest& request, SearchPlan& plan) {
    plan = SearchPlan{};
    plan.r1 = RangeOf(request.r1);
    plan.r2 = RangeOf(request.r2);
    plan.share = request.regulator ? request.regulator->vref / request.regulator->vout
                                   : request.u2 / request.u1;
    plan.maxDeviation = request.maxDeviation;
    if (request.window) {
        plan.window = *request.window;
    } else {
        DeriveWindow(request, plan);
        const TotalWindow& w = plan.window;
        if (!(w.rmin >= kLowestTotal && w.rmax <= kHighestTotal)) {
            return RequestFault::kWindowOutOfRange;
        }
    }
    // The window's ends are bounds as the user wrote them, too.
    plan.rmin = LowestWithin(plan.window.rmin);
    plan.rmax = HighestWithin(plan.window.rmax);
    if (request.regulator) {
        TightenForRegulator(request, plan);
    } else {
        TightenForDivider(request, plan);
    }
    return RequestFault::kNone;
}

} // namespace dravelin::finder
