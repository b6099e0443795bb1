// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/output_bounds.h"

#include "solver/finder/decimal_bounds.h"
#include "solver/finder/divider_figures.h"
#include "solver/finder/regulator_range.h"
#include "solver/finder/worst_case.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace dravelin::finder {

FinderRequest WithBoundAsTarget(FinderRequest request) {
    if (request.outMin.has_value() == request.outMax.has_value()) {
        return request;
    }
    const double bound = request.outMin ? *request.outMin : *request.outMax;
    if (request.regulator) {
        if (request.regulator->vout == 0.0) {
            request.regulator->vout = bound;
        }
    } else if (request.u2 == 0.0) {
        request.u2 = bound;
    }
    return request;
}

RequestFault CheckOutputBounds(const FinderRequest& request) {
    for (const std::optional<double>& bound : {request.outMin, request.outMax}) {
        if (bound && !std::isfinite(*bound)) {
            return RequestFault::kBadOutputBound;
        }
    }
    if (request.outMin && request.outMax && !(*request.outMin < *request.outMax)) {
        return RequestFault::kOutputBoundsConflict;
    }
    const double wanted = request.regulator ? request.regulator->vout : request.u2;
    if ((request.outMin && wanted < *request.outMin) ||
        (request.outMax && wanted > *request.outMax)) {
        return RequestFault::kOutputOutsideBounds;
    }
    return RequestFault::kNone;
}

bool JudgesOutputRange(const FinderRequest& request) {
    return request.outMin || request.outMax || request.rank == RankBy::kWorst;
}

VoltageRange OutputRangeOf(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    FoundDivider legs;
    legs.r1 = r1;
    legs.r2 = r2;
    if (request.regulator) {
        const RegulatorTarget& target = *request.regulator;
        if (request.tolerance || target.vrefTolerance) {
            return WorstCaseVout(legs, target, request.tolerance.value_or(0.0),
                                 target.vrefTolerance.value_or(0.0));
        }
        const double vout = FiguresOf(r1, r2, request).vout;
        return {vout, vout};
    }
    if (request.tolerance) {
        return WorstCaseU2(legs, request.u1, *request.tolerance, request.load.value_or(0.0));
    }
    const double u2 = FiguresOf(r1, r2, request).ratio * request.u1;
    return {u2, u2};
}

bool WithinOutputBounds(const VoltageRange& range, const FinderRequest& request) {
    return (!request.outMin || AtLeast(range.low, *request.outMin)) &&
           (!request.outMax || AtMost(range.high, *request.outMax));
}

double WorstDeviation(const VoltageRange& range, double wanted) {
    return std::max(std::fabs(range.low - wanted), std::fabs(range.high - wanted)) /
           std::fabs(wanted);
}

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// How much looser than the model the walk is: far beyond the roundings
// between the model's figures and a row's, far below any tolerance.
constexpr double kLoose = 1e-9;

// The ends of the output range as functions of the measure m, when every
// part scales with the tolerance: exact for any legs (series and parallel
// pairs scale like a single part) without a load or a pin current. Both
// rise with m, at least `slope` per unit of m.
struct RangeModel {
    std::function<double(double)> low;
    std::function<double(double)> high;
    double slope = 1.0;
    double lowest = 0.0; // a measure below every crossing of the two
};

// The divider's ratio q: R2 at -t and R1 at +t give the low end
// q d / (q d + (1 - q) u), the other corner the high one (d = 1 - t,
// u = 1 + t); both rise at least d / u per unit of q.
RangeModel DividerModel(double t) {
    const double d = 1.0 - t;
    const double u = 1.0 + t;
    return {[=](double q) { return q * d / (q * d + (1.0 - q) * u); },
            [=](double q) { return q * u / (q * u + (1.0 - q) * d); }, d / u, 0.0};
}

// A regulator's Vout m = vref (1 + x / y): x / y scales by d / u or u / d
// and Vref by 1 -+ tv.
RangeModel RegulatorModel(double vref, double t, double tv) {
    const double d = 1.0 - t;
    const double u = 1.0 + t;
    return {[=](double m) { return (1.0 - tv) * (vref + (m - vref) * d / u); },
            [=](double m) { return (1.0 + tv) * (vref + (m - vref) * u / d); }, (1.0 - tv) * d / u,
            0.0};
}

// The least measure whose low end reaches `bound` (the low end rises).
double LeastReaching(const std::function<double(double)>& end, double from, double bound) {
    double lo = from;
    double hi = std::max(1.0, 2.0 * std::fabs(from));
    for (int i = 0; i < 2100 && end(hi) < bound; ++i) {
        hi *= 2.0;
        if (!std::isfinite(hi)) {
            return kInfinity;
        }
    }
    if (end(lo) >= bound) {
        return lo;
    }
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2.0;
        if (mid <= lo || mid >= hi) {
            break;
        }
        (end(mid) < bound ? lo : hi) = mid;
    }
    return hi;
}

} // namespace

OutputWalk PlanOutputWalk(const FinderRequest& request, double target) {
    OutputWalk walk;
    walk.centre = target;
    // The bounds on the output, in the measure's units.
    std::optional<double> lowBound;
    std::optional<double> highBound;
    std::optional<RangeModel> model;
    const double t = request.tolerance.value_or(0.0);
    if (request.regulator) {
        lowBound = request.outMin;
        highBound = request.outMax;
        if (request.regulator->pinCurrent == 0.0) {
            model = RegulatorModel(request.regulator->vref, t,
                                   request.regulator->vrefTolerance.value_or(0.0));
        }
    } else {
        const bool rising = request.u1 > 0.0; // U2 = ratio * U1
        const std::optional<double>& lower = rising ? request.outMin : request.outMax;
        const std::optional<double>& upper = rising ? request.outMax : request.outMin;
        // A ratio lies within (0, 1): a bound beyond that bounds nothing.
        if (lower && *lower / request.u1 > 0.0) {
            lowBound = std::min(*lower / request.u1, 1.0);
        }
        if (upper && *upper / request.u1 < 1.0) {
            highBound = std::max(*upper / request.u1, 0.0);
        }
        if (!request.load) {
            model = DividerModel(t);
        }
    }
    // The nominal output lies within its range, so the bounds bound it; the
    // model narrows that to where the range's ends stay within them.
    if (lowBound) {
        walk.low = model ? LeastReaching(model->low, model->lowest, *lowBound) : *lowBound;
        if (!request.regulator && *lowBound >= 1.0) {
            walk.low = kInfinity;
        }
    }
    if (highBound) {
        // The greatest measure whose high end stays at most the bound.
        walk.high = model ? LeastReaching(model->high, model->lowest, *highBound) : *highBound;
        if (!request.regulator && *highBound <= 0.0) {
            walk.high = -kInfinity;
        }
    }
    if (request.maxDeviation) {
        walk.low = std::max(walk.low, target * (1.0 - *request.maxDeviation));
        walk.high = std::min(walk.high, target * (1.0 + *request.maxDeviation));
    }
    if (std::isfinite(walk.low)) {
        walk.low -= (std::fabs(walk.low) + std::fabs(target)) * kLoose;
    }
    if (std::isfinite(walk.high)) {
        walk.high += (std::fabs(walk.high) + std::fabs(target)) * kLoose;
    }
    if (request.rank == RankBy::kNominal) {
        return walk;
    }
    if (!model) {
        // The nominal output lies within its range: its error bounds the
        // worst case from below.
        return walk;
    }
    // The worst case max(high(m) - T, T - low(m)) falls until the two meet
    // and rises after, at least `slope` per unit of m either side.
    const std::function<double(double)> sum = [&](double m) {
        return model->high(m) + model->low(m) - target;
    };
    const double meet = LeastReaching(sum, model->lowest, target);
    const double centre = walk.low <= walk.high ? std::clamp(meet, walk.low, walk.high) : meet;
    const double least =
        std::max(model->high(centre) - target, target - model->low(centre)) - target * kLoose;
    walk.centre = centre;
    walk.floor = std::max(least, 0.0);
    walk.slope = model->slope * (1.0 - kLoose);
    return walk;
}

} // namespace dravelin::finder
