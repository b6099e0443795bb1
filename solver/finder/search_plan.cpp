// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/search_plan.h"

#include "solver/finder/decimal_bounds.h"
#include "solver/finder/derived_totals.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/other_leg.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelin::finder {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The window without one: see SearchPlan.
void DeriveWindow(const FinderRequest& request, SearchPlan& plan) {
    if (BoundedOnBothEnds(request.r1) && BoundedOnBothEnds(request.r2)) {
        plan.window = WindowBetween(LowerByHair(plan.r1.low + plan.r2.low),
                                    HigherByHair(plan.r1.high + plan.r2.high));
        return;
    }
    const double d = request.maxDeviation.value_or(kDerivedDeviation);
    plan.maxDeviation = d;
    if (!BoundedOnBothEnds(request.r1) && !BoundedOnBothEnds(request.r2)) {
        // CheckRequest refuses a request that nothing bounds.
        const std::optional<DerivedWindow> derived = DeriveTotalWindow(request, d);
        const DerivedTotals& totals = derived->totals;
        plan.window = TotalWindow{totals.rmin, totals.rmax, derived->reference};
        plan.derivedTotals = totals;
        Intersect(plan.r1, derived->implied.r1);
        Intersect(plan.r2, derived->implied.r2);
        plan.noLegFits = derived->empty || plan.r1.low > plan.r1.high || plan.r2.low > plan.r2.high;
        return;
    }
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
    plan.window = WindowBetween(LowerByHair(bounded.low + other.low),
                                HigherByHair(bounded.high + other.high));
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
    return rmax < LowerByHair(x2) ? HigherByHair(2.0 * c * load / (load - 2.0 * c + s)) : kInfinity;
}

void TightenForDivider(const FinderRequest& request, SearchPlan& plan) {
    const DividerLimits& limits = request.limits;
    const double u = std::fabs(request.u1);
    const bool loaded = request.load.has_value();
    if (limits.maxCurrent) {
        plan.rmin = std::max(plan.rmin, LowerByHair(u / *limits.maxCurrent));
    }
    if (limits.minCurrent) {
        const double reach = HigherByHair(u / *limits.minCurrent);
        plan.r1.high = std::min(plan.r1.high, reach);
        if (!loaded) {
            plan.rmax = std::min(plan.rmax, reach);
        }
    }
    if (limits.maxPower && !loaded) {
        plan.rmin = std::max(plan.rmin, LowerByHair(u * u / (4.0 * *limits.maxPower)));
    }
    if (limits.maxPower) {
        // R1 carries U^2 R1 / (R1 + R2')^2 >= U^2 R1 / rmax^2 (R2' <= R2),
        // its largest part at least half of that; R2 likewise, its own
        // power under a load as LoadedR2UpTo has it.
        const double most =
            HigherByHair(2.0 * *limits.maxPower * (plan.rmax / u) * (plan.rmax / u));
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
        const double acrossR2 = LowerByHair(q * (1.0 - d) * u);
        const double acrossR1 = LowerByHair((1.0 - HigherByHair(q * (1.0 + d))) * u);
        const double twice = 2.0 * *limits.maxPower;
        plan.r2.low = std::max(plan.r2.low, LowerByHair(acrossR2 * acrossR2 / twice));
        if (acrossR1 > 0.0) {
            plan.r1.low = std::max(plan.r1.low, LowerByHair(acrossR1 * acrossR1 / twice));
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
        across.low = std::max(across.low, LowerByHair(t.vref * t.vref / (2.0 * *limits.maxPower)));
    }
    if (!bottom) {
        if (limits.maxCurrent) {
            plan.r1.low = std::max(plan.r1.low, LowerByHair(t.vref / *limits.maxCurrent));
        }
        if (limits.minCurrent) {
            plan.r1.high = std::min(plan.r1.high, HigherByHair(t.vref / *limits.minCurrent));
        }
        return;
    }
    if (!plan.maxDeviation) {
        return;
    }
    // |vout' - vref| within the deviation.
    const double d = *plan.maxDeviation;
    const double vLow = LowerByHair(t.vout * (1.0 - d));
    const double vHigh = HigherByHair(t.vout * (1.0 + d));
    if (limits.maxCurrent && vLow > t.vref) {
        plan.r1.low = std::max(plan.r1.low, LowerByHair((vLow - t.vref) / *limits.maxCurrent));
    }
    if (limits.minCurrent) {
        const double largest = std::max(vHigh - t.vref, t.vref - vLow);
        plan.r1.high = std::min(plan.r1.high, HigherByHair(largest / *limits.minCurrent));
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
