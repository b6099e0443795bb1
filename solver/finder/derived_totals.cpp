// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/derived_totals.h"

#include "solver/finder/other_leg.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelin::finder {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Unlike the AtLeast of decimal_bounds.h, this one changes its range. It only ever raises the low
// end, so bounds can be applied in any order, and the ends may cross when the limits conflict.
void AtLeast(ValueRange& range, double low) {
    range.low = std::max(range.low, low);
}

void AtMost(ValueRange& range, double high) {
    range.high = std::min(range.high, high);
}

// The values any leg built of the request's parts can take: a single part
// within the part bounds and the own values, a series pair up to twice the
// largest, a parallel pair down to half the smallest.
ValueRange LegOfParts(const FinderRequest& request) {
    double low = request.limits.minPart.value_or(0.0);
    double high = request.limits.maxPart.value_or(kInfinity);
    if (!request.ownValues.empty()) {
        const auto [smallest, largest] =
            std::minmax_element(request.ownValues.begin(), request.ownValues.end());
        // Own values narrow the part limits and never widen them. The ends cross when every own
        // value lies outside the limits.
        low = std::max(low, *smallest);
        high = std::min(high, *largest);
    }
    // Own values of 100 to 1000 Ohm give legs of 50 to 2000 Ohm. An open end stays open, as 0
    // halved is 0 and infinity doubled is infinity.
    if (request.allowPairs) {
        low /= 2.0;
        high *= 2.0;
    }
    return {LowerByHair(low), HigherByHair(high)};
}

// The legs as the request bounds them, parts included. A fixed leg is one
// part of its own and keeps its value.
ImpliedBounds GivenLegs(const FinderRequest& request) {
    ImpliedBounds b{RangeOf(request.r1), RangeOf(request.r2), {0.0, kInfinity}};
    const ValueRange parts = LegOfParts(request);
    // Intersecting a fixed leg with the part range could shut out a value the user has set, so it
    // is left alone.
    if (!request.r1.fixed) {
        Intersect(b.r1, parts);
    }
    if (!request.r2.fixed) {
        Intersect(b.r2, parts);
    }
    return b;
}

// The current, power and output resistance limits first bound each leg separately. The ratio then
// carries the bounds from one leg to the other, which is why those two steps come last.
ImpliedBounds DividerBounds(const FinderRequest& request, double d) {
    ImpliedBounds b = GivenLegs(request);
    const DividerLimits& limits = request.limits;
    const double u = std::fabs(request.u1);
    const double q = request.u2 / request.u1;
    // For q = 0.25 and d = 0.01 the ratio runs from 0.2475 to 0.2525, and the share across R1 from
    // 0.7475 to 0.7525, each a hair wider. Lower bounds below use the low ends and upper bounds
    // the high ends, so that no allowed divider is cut off.
    const double lowRatio = LowerByHair(q * (1.0 - d));
    const double highRatio = HigherByHair(q * (1.0 + d));
    // The shares of T' across R1: 1 - rho.
    const double lowShareR1 = highRatio < 1.0 ? LowerByHair(1.0 - highRatio) : 0.0;
    const double highShareR1 = HigherByHair(1.0 - lowRatio);
    const double load = request.load.value_or(0.0);
    const bool loaded = load > 0.0;
    // The largest R2 whose R2 || RL stays at `seen` or below.
    const auto r2UpTo = [&](double seen) {
        if (!loaded) {
            return seen;
        }
        // Solves 1/R2 = 1/seen - 1/load: 900 Ohm seen under a 1000 Ohm load allows R2 up to 9000
        // Ohm. From the load's value upwards every R2 fits, since the parallel value stays below
        // the load, and the formula would turn infinite or negative.
        return seen < LowerByHair(load)
                   ? HigherByHair(1.0 / (1.0 / HigherByHair(seen) - 1.0 / load))
                   : kInfinity;
    };
    if (limits.maxCurrent) {
        // 12 V and at most 1 mA need at least 12 kOhm.
        const double t = LowerByHair(u / HigherByHair(*limits.maxCurrent));
        AtLeast(b.r1, LowerByHair(lowShareR1 * t));
        AtLeast(b.r2, LowerByHair(lowRatio * t));
        AtLeast(b.total, t);
    }
    if (limits.minCurrent) {
        const double s = HigherByHair(u / LowerByHair(*limits.minCurrent));
        AtMost(b.r1, HigherByHair(highShareR1 * s));
        AtMost(b.r2, r2UpTo(HigherByHair(highRatio * s)));
        // Under a load only R1 + R2' is limited by the current; R2 itself can be far larger, so
        // the plain total gets no upper bound here.
        if (!loaded) {
            AtMost(b.total, s);
        }
    }
    if (limits.maxPower) {
        // A leg has at most two parts, so it dissipates at most twice the limit: 10 V across a leg
        // with 0.125 W parts needs at least 100 / 0.25 = 400 Ohm.
        const double twice = HigherByHair(2.0 * *limits.maxPower);
        const double acrossR1 = LowerByHair(lowShareR1 * u);
        const double acrossR2 = LowerByHair(lowRatio * u);
        AtLeast(b.r1, LowerByHair(acrossR1 * acrossR1 / twice));
        AtLeast(b.r2, LowerByHair(acrossR2 * acrossR2 / twice));
        if (!loaded) {
            AtLeast(b.total, LowerByHair(u * u / HigherByHair(4.0 * *limits.maxPower)));
        }
    }
    if (limits.maxOutputResistance) {
        const double most = HigherByHair(*limits.maxOutputResistance);
        AtMost(b.r1, HigherByHair(most / lowRatio));
        // When the ratio may reach 1, the share across R1 may be 0. The output resistance then
        // puts no bound on R2, and the division must not be made.
        if (lowShareR1 > 0.0) {
            AtMost(b.r2, r2UpTo(HigherByHair(most / lowShareR1)));
        }
    }
    // R2 is narrowed from R1 first, then R1 from the R2 just narrowed.
    Intersect(b.r2, OtherLegOfRatio(request, true, b.r1, d));
    Intersect(b.r1, OtherLegOfRatio(request, false, b.r2, d));
    return b;
}

// Requires request.regulator to be set; ImpliedByLimits picks this function only then. The total
// stays open here and gets its bounds from the legs' sums in the caller.
ImpliedBounds RegulatorBounds(const FinderRequest& request, double d) {
    ImpliedBounds b = GivenLegs(request);
    const DividerLimits& limits = request.limits;
    const RegulatorTarget& t = *request.regulator;
    const bool bottom = t.reference == ReferenceSide::kBottom;
    const double vLow = LowerByHair(t.vout * (1.0 - d));
    const double vHigh = HigherByHair(t.vout * (1.0 + d));
    // These are references into b, so tightening them tightens the leg itself.
    ValueRange& across = bottom ? b.r2 : b.r1; // Vref across it
    ValueRange& rest = bottom ? b.r1 : b.r2;   // Vout - Vref across it
    if (limits.maxPower) {
        const double twice = HigherByHair(2.0 * *limits.maxPower);
        AtLeast(across, LowerByHair(t.vref * t.vref / twice));
        // If Vout may come down to Vref, the other leg may have no voltage across it, and a power
        // or current maximum gives it no lower bound.
        if (vLow > t.vref) {
            const double v = LowerByHair(vLow - t.vref);
            AtLeast(rest, LowerByHair(v * v / twice));
        }
    }
    if (!bottom) {
        if (limits.maxCurrent) {
            AtLeast(b.r1, LowerByHair(t.vref / HigherByHair(*limits.maxCurrent)));
        }
        if (limits.minCurrent) {
            AtMost(b.r1, HigherByHair(t.vref / LowerByHair(*limits.minCurrent)));
        }
    } else {
        if (limits.maxCurrent && vLow > t.vref) {
            AtLeast(b.r1,
                    LowerByHair(LowerByHair(vLow - t.vref) / HigherByHair(*limits.maxCurrent)));
        }
        if (limits.minCurrent) {
            // The current limit judges the magnitude, so the span counts in either direction. For
            // Vout 4.9 to 5.1 V and Vref 1.2 V this is max(3.9, -3.7) = 3.9 V.
            const double largest = HigherByHair(std::max(vHigh - t.vref, t.vref - vLow));
            AtMost(b.r1, HigherByHair(largest / LowerByHair(*limits.minCurrent)));
        }
    }
    Intersect(b.r2, OtherLegOfVout(t, true, b.r1, d));
    Intersect(b.r1, OtherLegOfVout(t, false, b.r2, d));
    return b;
}

} // namespace

ImpliedBounds ImpliedByLimits(const FinderRequest& request, double d) {
    ImpliedBounds b = request.regulator ? RegulatorBounds(request, d) : DividerBounds(request, d);
    // This runs after all narrowing of the legs, so the sums use their final ends. A leg that is
    // open at the top adds no upper bound.
    AtLeast(b.total, LowerByHair(b.r1.low + b.r2.low));
    AtMost(b.total, HigherByHair(b.r1.high + b.r2.high));
    return b;
}

double DerivedReference(const DerivedTotals& totals) {
    if (totals.lowCapped != totals.highCapped) {
        return totals.lowCapped ? totals.rmax : totals.rmin;
    }
    // The geometric middle of 1 kOhm and 100 kOhm is 10 kOhm, a factor of ten from either end.
    return std::sqrt(totals.rmin * totals.rmax);
}

std::optional<DerivedWindow> DeriveTotalWindow(const FinderRequest& request, double d) {
    DerivedWindow w;
    w.implied = ImpliedByLimits(request, d);
    const ValueRange& total = w.implied.total;
    const bool bottomBound = total.low > 0.0;
    const bool topBound = total.high < kInfinity;
    if (!bottomBound && !topBound) {
        return std::nullopt;
    }
    DerivedTotals& t = w.totals;
    // At most one end is made up from the other, because a total open at both ends has already
    // returned.
    t.rmin = bottomBound ? total.low : total.high / kDerivedTotalSpan;
    t.rmax = topBound ? total.high : total.low * kDerivedTotalSpan;
    t.lowCapped = !bottomBound;
    t.highCapped = !topBound;
    if (t.rmin > t.rmax) {
        // The limits leave no total: nothing to search.
        w.empty = true;
        t.none = true;
        t.rmax = t.rmin;
    }
    // An end the search sets stops at the totals the finder takes; one the
    // request bounds beyond them is refused (PlanSearch).
    if (t.lowCapped && t.rmin < kLowestTotal) {
        // The inner min keeps the low end from passing a high end that itself lies below
        // kLowestTotal; the window then shrinks to that single total.
        t.rmin = std::min(kLowestTotal, t.rmax);
    }
    if (t.highCapped && t.rmax > kHighestTotal) {
        t.rmax = std::max(kHighestTotal, t.rmin);
    }
    w.reference = DerivedReference(t);
    return w;
}

} // namespace dravelin::finder
