// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

namespace dravelin::finder {

// The range of a regulator's Vout (RegulatorVout) when every part of the
// divider may lie anywhere within +-tolerance of its value and Vref within
// +-vrefTolerance, the pin current held; both fractions from 0 up to below 1.
//
// Vout = vref * (1 + x / y) + i * x, with x and y the two legs (x = R1 at the
// bottom, R2 at the top): with everything else held it is linear in vref
// and in x, and falls with y; each leg rises with each of its parts, also
// through a series or parallel pair. So Vout is monotone in each part and
// in vref alone (which way may depend on the others: i * x can turn the
// slope in x), and over the box of tolerances it takes its extremes at
// corners. Every corner is computed, with the pair formulas of the
// candidate set: at most 2^5 of them.
VoltageRange WorstCaseVout(const FoundDivider& divider, const RegulatorTarget& target,
                           double tolerance, double vrefTolerance);

} // namespace dravelin::finder
