// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/value_runs.h"

namespace dravelin::finder {

ValueRuns::ValueRuns(const std::vector<LegCandidate>& legs) : legs_(&legs) {
    // Counted first, so that the table is allocated once at its size: the
    // pair table can hold millions of values.
    std::size_t runs = legs.empty() ? 0 : 1;
    for (std::size_t k = 1; k < legs.size(); ++k) {
        runs += legs[k].value != legs[k - 1].value ? 1 : 0;
    }
    starts_.reserve(runs + 1);
    starts_.push_back(0);
    for (std::size_t k = 1; k < legs.size(); ++k) {
        if (legs[k].value != legs[k - 1].value) {
            starts_.push_back(static_cast<std::uint32_t>(k));
        }
    }
    if (!legs.empty()) {
        starts_.push_back(static_cast<std::uint32_t>(legs.size()));
    }
}

} // namespace dravelin::finder
