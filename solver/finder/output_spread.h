// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <cstdint>
#include <optional>

namespace dravelin::finder {

// Builds simulated per row: the yield of a row is a count of them, so its
// standard error is sqrt(p (1 - p) / kSimulatedBuilds), at most 0.2
// percentage points (at p = 1/2), 0.012 near 99.9 %.
inline constexpr int kSimulatedBuilds = 1 << 16;

// The rows of each section that get their spread, the best first: enough
// for every list a user reads, and it keeps a request of 1000 rows per
// section within its time.
inline constexpr int kSpreadRows = 20;

// Whether the request's rows have a spread: with a tolerance of the parts,
// or in regulator mode of Vref (0 included: no spread, all builds alike).
bool HasSpread(const FinderRequest& request);

// The spread of one row's output over kSimulatedBuilds simulated builds.
// Each build draws every part of the divider (and, in regulator mode,
// Vref) on its own: factor = 1 + tolerance * v with v evenly spread in
// (-1, 1), or with Distribution::kNormal v = z / 3 for a standard normal z
// (the tolerance is 3 standard deviations; a z beyond +-6 or one that
// would make a part not positive is drawn again). The load and a
// regulator's pin current are held, as in the worst case. The output is
// computed with the formulas of the worst case (WorstCaseU2,
// WorstCaseVout).
//
// The draws come from BuildRandom seeded from the row's own parts (their
// values and kinds), so a row's figures are the same in every build of the
// program and whatever other rows are shown. The mean and the standard
// deviation are those of the simulated outputs (the variance with
// kSimulatedBuilds - 1); the yield is the share of builds within
// AcceptanceBand, when the request has one.
OutputSpread SimulateOutput(const FoundDivider& divider, const FinderRequest& request);

// The seed of a row's draws.
std::uint64_t RowSeed(const FoundDivider& divider);

} // namespace dravelin::finder
