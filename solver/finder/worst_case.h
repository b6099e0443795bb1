// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

namespace dravelin::finder {

// The range of U2 (with U1 held at u1) when every part of the divider may lie
// anywhere within +-tolerance of its value (tolerance as a fraction, 0.01 for
// 1 %, from 0 up to below 1), with a load `load` (0 for none) across R2 held
// at its value.
//
// The ratio R2' / (R1 + R2') with R2' = R2 || RL rises with every part of R2
// and falls with every part of R1, also through series and parallel pairs
// and the load, so its extremes are the two corners with all R1 parts at
// +tolerance and all R2 parts at -tolerance and the other way round. Exactly
// those two corners are computed, with the pair formulas of the candidate
// set.
VoltageRange WorstCaseU2(const FoundDivider& divider, double u1, double tolerance,
                         double load = 0.0);

} // namespace dravelin::finder
