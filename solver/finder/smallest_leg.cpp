// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/smallest_leg.h"

#include "core/power_of_ten.h"

#include "solver/finder/divider_rank.h"
#include "solver/finder/leg_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelin::finder {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The bounds below are exact in real numbers; a relative 1e-6 less covers
// the roundings of their few operations many times over.
double Lower(double x) {
    return x * (1.0 - 1e-6);
}

struct LegLows {
    double r1;
    double r2;
};

// Divider: rho = R2' / (R1 + R2') within q (1 - d) .. q (1 + d), R2' =
// R2 || RL <= R2. R1 = R2' (1 - rho) / rho <= R2 (1 - rho) / rho, so the
// total is at most R2 / rho: R2 >= rho * rmin. Without a load R1 = (1 -
// rho) * total; with one R1 = R2' (1 - rho) / rho, and R2' rises with R2.
LegLows DividerLegLows(const FinderRequest& request, const SearchPlan& plan, double d) {
    const double q = request.u2 / request.u1;
    const double rhoLow = q * (1.0 - d);
    const double rhoHigh = q * (1.0 + d);
    LegLows lows{0.0, rhoLow > 0.0 ? rhoLow * plan.rmin : 0.0};
    lows.r2 = std::max(lows.r2, plan.r2.low);
    if (rhoHigh < 1.0) {
        const double load = request.load.value_or(0.0);
        lows.r1 = load > 0.0 ? (1.0 - rhoHigh) / rhoHigh * LoadedLeg(lows.r2, load)
                             : (1.0 - rhoHigh) * plan.rmin;
    }
    lows.r1 = std::max(lows.r1, plan.r1.low);
    return lows;
}

// The largest s in [0, half] below which no value of a leg can lie, when
// `fits(s)` says whether s is possible at all and turns from false to true
// at most once as s grows: bisection keeps an s that does not fit. `half`
// when none up to it fits.
template <typename Fits> double FirstFitting(double half, Fits fits) {
    if (!fits(half)) {
        return half;
    }
    double low = 0.0;
    double high = half;
    if (fits(low)) {
        return 0.0;
    }
    for (int step = 0; step < 80 && low < high; ++step) {
        const double middle = low + (high - low) / 2.0;
        if (middle <= low || middle >= high) {
            break;
        }
        (fits(middle) ? high : low) = middle;
    }
    return low;
}

// Regulator: Vout = vref + x (vref / y + i), x the leg scaled by the
// divider (R1 with the reference at the bottom), y the divisor. The larger
// of the two legs is at least rmin / 2; a leg s below that leaves the other
// at least rmin - s (and its own low end), and:
// - x = s: Vout >= vLow > vref needs c = vref / y + i > 0 and x >= (vLow -
//   vref) / c; c is largest at y's lowest. With vLow <= vref nothing bounds x.
// - y = s: vref / y <= (vHigh - vref) / x - i, largest at x's lowest (vHigh
//   > vref always); none when that is not positive.
// Either needed value falls as s grows (the other leg's lowest falls), so
// whether s reaches it turns at most once.
LegLows RegulatorLegLows(const RegulatorTarget& t, const SearchPlan& plan, double d) {
    const bool bottom = t.reference == ReferenceSide::kBottom;
    const ValueRange& xRange = bottom ? plan.r1 : plan.r2;
    const ValueRange& yRange = bottom ? plan.r2 : plan.r1;
    const double half = plan.rmin / 2.0;
    const double vLow = t.vout * (1.0 - d);
    const double vHigh = t.vout * (1.0 + d);

    const auto xFits = [&](double x) {
        if (!(vLow > t.vref)) {
            return true;
        }
        const double c = t.vref / std::max(yRange.low, plan.rmin - x) + t.pinCurrent;
        return c > 0.0 && x >= (vLow - t.vref) / c;
    };
    const auto yFits = [&](double y) {
        const double reach = (vHigh - t.vref) / std::max(xRange.low, plan.rmin - y) - t.pinCurrent;
        return reach > 0.0 && y * reach >= t.vref;
    };
    const double xLow = std::max(xRange.low, FirstFitting(half, xFits));
    const double yLow = std::max(yRange.low, FirstFitting(half, yFits));
    return bottom ? LegLows{xLow, yLow} : LegLows{yLow, xLow};
}

} // namespace

double SmallestFreeLeg(const FinderRequest& request, const SearchPlan& plan, double d) {
    LegLows lows = request.regulator ? RegulatorLegLows(*request.regulator, plan, d)
                                     : DividerLegLows(request, plan, d);
    // Whatever the deviation: the total reaches rmin only with each leg at
    // least rmin less the other leg's largest value.
    lows.r1 = std::max(lows.r1, plan.rmin - plan.r2.high);
    lows.r2 = std::max(lows.r2, plan.rmin - plan.r1.high);
    double smallest = kInfinity;
    if (!request.r1.fixed) {
        smallest = std::min(smallest, lows.r1);
    }
    if (!request.r2.fixed) {
        smallest = std::min(smallest, lows.r2);
    }
    return std::isnan(smallest) ? 0.0 : Lower(smallest);
}

DecadeRange DecadesReaching(const SearchPlan& plan, double smallestPart, double largestEntry,
                            bool& cut) {
    DecadeRange decades = CandidateDecades(plan.share, plan.window.rmin, plan.window.rmax);
    cut = false;
    if (!(smallestPart > 0.0) || !std::isfinite(smallestPart) ||
        PowerOfTen(decades.low - 1) * largestEntry < smallestPart) {
        return decades; // every part left out lies below smallestPart
    }
    const int reached = static_cast<int>(std::floor(std::log10(smallestPart)));
    // Two decades below, as CandidateDecades keeps them for the trims.
    const int lowest = decades.high - kMaxDecades + 1;
    cut = reached - 2 < lowest;
    decades.low = std::min(decades.low, std::max(reached - 2, lowest));
    return decades;
}

} // namespace dravelin::finder
