// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/acceptance_band.h"

#include <algorithm>

namespace dravelin::finder {

std::optional<VoltageRange> AcceptanceBand(const FinderRequest& request) {
    if (!request.maxDeviation) {
        return std::nullopt;
    }
    const double wanted = request.regulator ? request.regulator->vout : request.u2;
    const double a = wanted * (1.0 - *request.maxDeviation);
    const double b = wanted * (1.0 + *request.maxDeviation);
    // A negative wanted voltage turns the ends round.
    return VoltageRange{std::min(a, b), std::max(a, b)};
}

} // namespace dravelin::finder
