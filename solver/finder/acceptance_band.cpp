// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/acceptance_band.h"

#include <algorithm>
#include <limits>

namespace dravelin::finder {

namespace {

// The band of the largest deviation around the wanted output.
std::optional<VoltageRange> DeviationBand(const FinderRequest& request) {
    if (!request.maxDeviation) {
        return std::nullopt;
    }
    const double wanted = request.regulator ? request.regulator->vout : request.u2;
    const double a = wanted * (1.0 - *request.maxDeviation);
    const double b = wanted * (1.0 + *request.maxDeviation);
    // A negative wanted voltage turns the ends round.
    return VoltageRange{std::min(a, b), std::max(a, b)};
}

// What the output can reach at all: a divider's lies between 0 and U1, a
// regulator's above 0. An output bound given on one side only is closed on
// the other by this, so the band reads as two voltages.
VoltageRange Reach(const FinderRequest& request) {
    if (request.regulator) {
        return {0.0, std::numeric_limits<double>::infinity()};
    }
    return {std::min(0.0, request.u1), std::max(0.0, request.u1)};
}

} // namespace

std::optional<VoltageRange> AcceptanceBand(const FinderRequest& request) {
    std::optional<VoltageRange> band = DeviationBand(request);
    if (!request.outMin && !request.outMax) {
        return band;
    }
    VoltageRange bounds = band.value_or(Reach(request));
    if (request.outMin) {
        bounds.low = std::max(bounds.low, *request.outMin);
    }
    if (request.outMax) {
        bounds.high = std::min(bounds.high, *request.outMax);
    }
    return bounds;
}

} // namespace dravelin::finder
