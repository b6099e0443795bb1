// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/divider_limits.h"

#include "core/positive_finite.h"
#include "solver/finder/decimal_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace dravelin::finder {

namespace {

// GivenLimits and MeetsAll walk this list, so a limit left out of it would be neither validated by
// CheckLimits nor enforced on a divider. A new limit also needs its case in LimitValue and Meets.
constexpr std::array<Limit, 6> kAllLimits = {Limit::kMinCurrent, Limit::kMaxCurrent,
                                             Limit::kMaxPower,   Limit::kMaxOutputResistance,
                                             Limit::kMinPart,    Limit::kMaxPart};

} // namespace

// The reference points into `limits` and must not outlive it.
const std::optional<double>& LimitValue(const DividerLimits& limits, Limit limit) {
    switch (limit) {
    case Limit::kMinCurrent:
        return limits.minCurrent;
    case Limit::kMaxCurrent:
        return limits.maxCurrent;
    case Limit::kMaxPower:
        return limits.maxPower;
    case Limit::kMaxOutputResistance:
        return limits.maxOutputResistance;
    case Limit::kMinPart:
        return limits.minPart;
    case Limit::kMaxPart:
        break;
    }
    return limits.maxPart;
}

std::vector<Limit> GivenLimits(const DividerLimits& limits) {
    std::vector<Limit> given;
    for (const Limit limit : kAllLimits) {
        // Tests whether the limit is given, not its value, so a given 0 is listed and CheckLimits
        // can refuse it.
        if (LimitValue(limits, limit)) {
            given.push_back(limit);
        }
    }
    return given;
}

// Single values are checked before the pairs, so the comparisons below never meet a NaN, which
// would pass them unnoticed.
RequestFault CheckLimits(const DividerLimits& limits) {
    for (const Limit limit : GivenLimits(limits)) {
        if (!IsPositiveFinite(*LimitValue(limits, limit))) {
            return RequestFault::kBadLimit;
        }
    }
    // Equal ends are accepted: a minimum and maximum of 1 mA each are no conflict.
    if (limits.minCurrent && limits.maxCurrent && *limits.minCurrent > *limits.maxCurrent) {
        return RequestFault::kCurrentConflict;
    }
    if (limits.minPart && limits.maxPart && *limits.minPart > *limits.maxPart) {
        return RequestFault::kPartConflict;
    }
    return RequestFault::kNone;
}

bool Meets(Limit limit, const DividerLimits& limits, const DividerFigures& figures) {
    const std::optional<double>& bound = LimitValue(limits, limit);
    if (!bound) {
        return true;
    }
    switch (limit) {
    case Limit::kMinCurrent:
        return AtLeast(std::fabs(figures.current), *bound);
    case Limit::kMaxCurrent:
        return AtMost(std::fabs(figures.current), *bound);
    case Limit::kMaxPower:
        // One overloaded leg is enough to fail: 0.1 W and 0.3 W miss a limit of 0.25 W.
        return AtMost(std::max(figures.powerR1, figures.powerR2), *bound);
    case Limit::kMaxOutputResistance:
        return AtMost(figures.outputResistance, *bound);
    case Limit::kMinPart:
        return AtLeast(figures.smallestPart, *bound);
    case Limit::kMaxPart:
        break;
    }
    return AtMost(figures.largestPart, *bound);
}

// Stops at the first limit missed; with no limits given every divider passes.
bool MeetsAll(const DividerLimits& limits, const DividerFigures& figures) {
    return std::all_of(kAllLimits.begin(), kAllLimits.end(),
                       [&](Limit limit) { return Meets(limit, limits, figures); });
}

} // namespace dravelin::finder
