// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/candidate_set.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravelin::finder {

// The legs of one leg table grouped by value: run k holds the legs
// starts[k] .. starts[k + 1] - 1, all of the same value, in LegBefore order.
// Every divider of one R1 run with one R2 run has the same ratio, total and
// distance, so the search meets such a group once instead of leg by leg:
// lists of whole numbers make thousands of series pairs of one value, and
// their dividers would otherwise tie by the million.
class ValueRuns {
public:
    explicit ValueRuns(const std::vector<LegCandidate>& legs);

    std::size_t size() const { return starts_.size() - 1; }
    double Value(std::size_t run) const { return (*legs_)[starts_[run]].value; }
    std::size_t Begin(std::size_t run) const { return starts_[run]; }
    std::size_t End(std::size_t run) const { return starts_[run + 1]; }
    const LegCandidate& Leg(std::size_t index) const { return (*legs_)[index]; }
    const std::vector<LegCandidate>& Legs() const { return *legs_; }

    // The first run whose value `before` is false for; `before` must hold
    // for a leading stretch of the runs and for none after it.
    template <typename Before> std::size_t PartitionPoint(Before before) const {
        const auto end =
            std::partition_point(starts_.begin(), starts_.end() - 1, [&](std::uint32_t start) {
                return before((*legs_)[start].value);
            });
        return static_cast<std::size_t>(end - starts_.begin());
    }

private:
    const std::vector<LegCandidate>* legs_;
    std::vector<std::uint32_t> starts_;
};

// Calls offer(r1Leg, r2Leg) for the dividers of R1 run i with R2 run j in
// the order the ranking's last key (the legs) puts them, until it returns
// false: they share every other key, so the rest would rank after the one
// turned away.
template <typename Offer>
void ForEachInRankOrder(const ValueRuns& r1Runs, std::size_t i, const ValueRuns& r2Runs,
                        std::size_t j, Offer offer) {
    if (&r1Runs == &r2Runs && i == j) {
        // One run with itself: each pair of legs by the earlier leg and then
        // the later one, R1 = the earlier leg first.
        for (std::size_t k = r1Runs.Begin(i); k < r1Runs.End(i); ++k) {
            for (std::size_t l = k; l < r1Runs.End(i); ++l) {
                if (!offer(r1Runs.Leg(k), r1Runs.Leg(l)) ||
                    (l != k && !offer(r1Runs.Leg(l), r1Runs.Leg(k)))) {
                    return;
                }
            }
        }
    } else if (LegBefore(r1Runs.Leg(r1Runs.Begin(i)), r2Runs.Leg(r2Runs.Begin(j)))) {
        // Every R1 leg comes before every R2 leg: a smaller value, or a
        // single part against a pair of the same value.
        for (std::size_t k = r1Runs.Begin(i); k < r1Runs.End(i); ++k) {
            for (std::size_t l = r2Runs.Begin(j); l < r2Runs.End(j); ++l) {
                if (!offer(r1Runs.Leg(k), r2Runs.Leg(l))) {
                    return;
                }
            }
        }
    } else {
        for (std::size_t l = r2Runs.Begin(j); l < r2Runs.End(j); ++l) {
            for (std::size_t k = r1Runs.Begin(i); k < r1Runs.End(i); ++k) {
                if (!offer(r1Runs.Leg(k), r2Runs.Leg(l))) {
                    return;
                }
            }
        }
    }
}

} // namespace dravelin::finder
