// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/compat/stop_token.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/finder_request.h"
#include "solver/finder/leg_bounds.h"
#include "solver/finder/output_bounds.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace dravelin::finder {

// R1 taken from one leg table and R2 from another (or the same). A section
// searches one pairing (2 parts: singles with singles; 4: pairs with pairs)
// or two (3 parts: singles with pairs and pairs with singles).
struct LegPairing {
    const std::vector<LegCandidate>* r1Legs;
    const std::vector<LegCandidate>* r2Legs;
};

// What one section search looks for. The measure of a divider is its ratio
// R2' / (R1 + R2') (R2' = R2 || RL), or with a regulator its output voltage
// (RegulatorVout); `target` is the wanted measure, and the error of a
// divider is |measure - target|, ranked on a grid of kRatioGrid * target.
// For a fixed R1 the measure moves one way along R2 (the ratio and a top
// reference's Vout rise as long as vref / R1 + pinCurrent >= 0, a bottom
// reference's Vout falls), which the search relies on.
struct SectionQuery {
    double u1 = 0.0;
    double u2 = 0.0;
    double target = 0.0; // u2 / u1, or the wanted Vout
    std::optional<RegulatorTarget> regulator;
    TotalWindow window; // rmin and rmax: the totals visited; reference: the ranking's
    ValueRange r1;      // leg values visited
    ValueRange r2;
    double load = 0.0;                  // RL across R2; 0 for none
    std::optional<double> maxDeviation; // |deviation| allowed, as a fraction
    // With a largest output resistance R1 || R2', R2 is bounded for each R1
    // (a relative 1e-9 looser; `accepts` decides).
    std::optional<double> maxOutputResistance;
    // Divider mode: the limits on the current and on the power, which bound
    // R2 for each R1 through the total R1 + R2' (a relative 1e-9 looser;
    // `accepts` decides), and the parts that pair legs index, for the share
    // of a leg's power its largest part carries (empty: a half, the least).
    std::optional<double> minCurrent;
    std::optional<double> maxCurrent;
    std::optional<double> maxPower;
    std::span<const double> parts;
    // Whether a divider of these two legs may enter the rows (the limits);
    // empty: every one may.
    std::function<bool(const LegCandidate&, const LegCandidate&)> accepts;
    // With output bounds or the worst ranking: where the walks start and
    // how far they go (see OutputWalk); without, they start at the target
    // and go as far as the rows and the largest deviation allow.
    std::optional<OutputWalk> walk;
    // How the rows rank; by the worst case, `judge` gives each divider's
    // worst-case deviation (a fraction of the wanted output), ranked on a
    // grid of kWorstGrid.
    RankBy rank = RankBy::kNominal;
    // Whether a divider's output range stays within the bounds, and its
    // worst-case deviation; none when it leaves them. Empty: every divider
    // stays within.
    std::function<std::optional<double>(const LegCandidate&, const LegCandidate&)> judge;
    // Whether every judged divider counts towards the most a search may
    // meet (the worst ranking without a model of the range: its walks go
    // as far as the nominal error allows), not only those the bounds turn
    // away.
    bool countJudged = false;
    std::size_t top = 5;
};

// The `top` best dividers over the pairings, best first, as rank keys; no
// value when `stop` was requested during the search, or when with limits
// it met too many dividers (then *tooMuchWork is set).
std::optional<std::vector<RankKey>> SearchSection(std::span<const LegPairing> pairings,
                                                  const SectionQuery& query,
                                                  const compat::stop_token& stop,
                                                  bool* tooMuchWork = nullptr);

} // namespace dravelin::finder
