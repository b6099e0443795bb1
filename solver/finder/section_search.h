// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/candidate_set.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/finder_request.h"

#include <cstddef>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace dravelin::finder {

// R1 taken from one leg table and R2 from another (or the same). A section
// searches one pairing (2 parts: singles with singles; 4: pairs with pairs)
// or two (3 parts: singles with pairs and pairs with singles).
struct LegPairing {
    const std::vector<LegCandidate>* r1Legs;
    const std::vector<LegCandidate>* r2Legs;
};

// What one section search looks for.
struct SectionQuery {
    double u1 = 0.0;
    double u2 = 0.0;
    double q = 0.0; // u2 / u1
    TotalWindow window;
    double load = 0.0;                  // RL across R2; 0 for none
    std::optional<double> maxDeviation; // |U2 deviation| allowed, as a fraction
    std::size_t top = 5;
};

// The `top` best dividers over the pairings, best first, as rank keys; no
// value when `stop` was requested during the search.
std::optional<std::vector<RankKey>> SearchSection(std::span<const LegPairing> pairings,
                                                  const SectionQuery& query,
                                                  const std::stop_token& stop);

} // namespace dravelin::finder
