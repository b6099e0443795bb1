// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/far_from_target.h"

#include "solver/finder/output_reach.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace dravelin::finder {

namespace {

// Tells whether the best row of a section lies too far from the wanted output and, if so, which
// constraints of the request force that. The given constraints become bits of a set, and each
// subset tried is turned into a region of leg and total resistances, whose reachable output range
// is compared with the wanted output. The smallest subsets whose range misses it are merged, and
// the range of the merged set supplies the reported bound. Nothing is kept between calls.
constexpr std::array<Constraint, 4> kConstraints = {Constraint::kWindow, Constraint::kR1,
                                                    Constraint::kR2, Constraint::kCurrent};

using ConstraintSet = unsigned;

// The enum's position is the bit: kWindow 1, kR1 2, kR2 4, kCurrent 8.
constexpr ConstraintSet Bit(Constraint c) {
    return 1U << static_cast<unsigned>(c);
}

bool Bounded(const LegBounds& leg) {
    return leg.fixed || leg.min || leg.max;
}

bool TopRegulator(const FinderRequest& request) {
    return request.regulator && request.regulator->reference == ReferenceSide::kTop;
}

// The current depends on the legs alone: through the total of an unloaded
// divider, through R1 of a regulator with the reference across R1.
bool CurrentOfLegs(const FinderRequest& request) {
    const bool plain = !request.regulator && !request.load;
    return (plain || TopRegulator(request)) &&
           (request.limits.minCurrent || request.limits.maxCurrent);
}

// Only constraints in this set are ever tried, so RegionOf may read the window, or take the
// current as set by the legs, without checking again. Current limits on a loaded divider stay out.
ConstraintSet Given(const FinderRequest& request) {
    ConstraintSet given = 0;
    if (request.window) {
        given |= Bit(Constraint::kWindow);
    }
    if (Bounded(request.r1)) {
        given |= Bit(Constraint::kR1);
    }
    if (Bounded(request.r2)) {
        given |= Bit(Constraint::kR2);
    }
    if (CurrentOfLegs(request)) {
        given |= Bit(Constraint::kCurrent);
    }
    return given;
}

// Stand-ins for an open end: far beyond every resistance the request names,
// and so beyond every part the search can use.
struct OpenEnds {
    double low = 1e-30;
    double high = 1e30;
};

// Taken from the whole request, not from one subset, so every subset is judged against the same
// open ends. A bound of 1e4 leaves 1e-30 and 1e30 as they are; one of 1e12 raises the high end to
// 1e32.
OpenEnds OpenEndsOf(const FinderRequest& request) {
    OpenEnds ends;
    const auto widen = [&ends](const std::optional<double>& value) {
        if (value) {
            ends.low = std::min(ends.low, *value * 1e-20);
            ends.high = std::max(ends.high, *value * 1e20);
        }
    };
    for (const LegBounds* leg : {&request.r1, &request.r2}) {
        widen(leg->fixed);
        widen(leg->min);
        widen(leg->max);
    }
    if (request.window) {
        widen(request.window->rmin);
        widen(request.window->rmax);
    }
    return ends;
}

void Narrow(double& low, double& high, const LegBounds& leg) {
    if (leg.fixed) {
        low = *leg.fixed;
        high = *leg.fixed;
        return;
    }
    // A missing bound leaves its end unchanged.
    low = std::max(low, leg.min.value_or(low));
    high = std::min(high, leg.max.value_or(high));
}

// [volts / max, volts / min]: the resistance that carries a current within
// the limits at `volts`.
void NarrowByCurrent(double& low, double& high, double volts, const DividerLimits& limits) {
    // The largest current sets the lowest resistance and the smallest current the highest: 5 V
    // between 1 mA and 10 mA gives 500 to 5000 ohms.
    if (limits.maxCurrent) {
        low = std::max(low, volts / *limits.maxCurrent);
    }
    if (limits.minCurrent) {
        high = std::min(high, volts / *limits.minCurrent);
    }
}

LegRegion RegionOf(const FinderRequest& request, ConstraintSet set, const OpenEnds& ends) {
    // The total may reach twice the high end because it is the sum of two legs.
    LegRegion region{ends.low, ends.high, ends.low, ends.high, ends.low, 2 * ends.high};
    if (set & Bit(Constraint::kWindow)) {
        region.totalLow = request.window->rmin;
        region.totalHigh = request.window->rmax;
    }
    if (set & Bit(Constraint::kR1)) {
        Narrow(region.r1Low, region.r1High, request.r1);
    }
    if (set & Bit(Constraint::kR2)) {
        Narrow(region.r2Low, region.r2High, request.r2);
    }
    // Comes after the leg bounds because a fixed leg overwrites both ends of its range and would
    // wipe out a current bound set earlier.
    if (set & Bit(Constraint::kCurrent)) {
        if (TopRegulator(request)) {
            NarrowByCurrent(region.r1Low, region.r1High, request.regulator->vref, request.limits);
        } else {
            // The input voltage may be negative, hence its magnitude.
            NarrowByCurrent(region.totalLow, region.totalHigh, std::fabs(request.u1),
                            request.limits);
        }
    }
    return region;
}

// The output range the set allows, when it lies wholly on one side of the
// wanted output (by more than rounding).
std::optional<OutputRange> RangeMissing(const FinderRequest& request, ConstraintSet set,
                                        const OpenEnds& ends, double wanted) {
    const std::optional<OutputRange> range = OutputReach(request, RegionOf(request, set, ends));
    const double margin = std::fabs(wanted) * 1e-9;
    // No range from OutputReach counts as not missing, so such a set is never blamed.
    if (range && (wanted < range->low - margin || wanted > range->high + margin)) {
        return range;
    }
    return std::nullopt;
}

// The union of the smallest sets of given constraints that keep the output
// away from the wanted one; 0 when even all of them do not.
ConstraintSet BindingSet(const FinderRequest& request, double wanted) {
    const ConstraintSet given = Given(request);
    const OpenEnds ends = OpenEndsOf(request);
    ConstraintSet binding = 0;
    // A size is finished before the loop stops, so equally small sets all join the union. With
    // window and R2 given (bits 1 and 4, given = 5), sets 1 and 4 are tried first, and 5 only if
    // neither misses; 2 and 3 fail the mask.
    for (int size = 1; size <= std::popcount(given) && binding == 0; ++size) {
        for (ConstraintSet set = 1; set <= given; ++set) {
            if ((set & ~given) == 0 && std::popcount(set) == size &&
                RangeMissing(request, set, ends, wanted)) {
                binding |= set;
            }
        }
    }
    return binding;
}

double Wanted(const FinderRequest& request) {
    return request.regulator ? request.regulator->vout : request.u2;
}

} // namespace

std::optional<FarFromTarget> FindFarFromTarget(const FinderRequest& request,
                                               const FinderSection& section) {
    if (section.dividers.empty()) {
        return std::nullopt;
    }
    const FoundDivider& best = section.dividers.front();
    FarFromTarget far;
    far.wanted = Wanted(request);
    far.reached = request.regulator ? best.vout.value_or(NAN) : best.u2AtU1;
    far.deviation = request.regulator ? best.voutDeviation : best.u2Deviation;
    // Written as a negation so that a NaN deviation also ends here. A deviation equal to the limit
    // is not far.
    if (!(std::fabs(far.deviation) > request.maxDeviation.value_or(kFarDeviation))) {
        return std::nullopt;
    }
    const ConstraintSet binding = BindingSet(request, far.wanted);
    if (binding == 0) {
        return far;
    }
    // Tested again because the union can be larger than any set that was tried, and the bound must
    // hold for all its constraints together.
    const std::optional<OutputRange> range =
        RangeMissing(request, binding, OpenEndsOf(request), far.wanted);
    if (!range) {
        return far;
    }
    for (const Constraint c : kConstraints) {
        if (binding & Bit(c)) {
            far.binding.push_back(c);
        }
    }
    // The wanted output is known to lie outside the range, so one comparison picks the side:
    // wanted 5 against 5.2 to 9 gives the bound 5.2, the lowest.
    far.boundIsLowest = far.wanted < range->low;
    far.bound = far.boundIsLowest ? range->low : range->high;
    return far;
}

} // namespace dravelin::finder
