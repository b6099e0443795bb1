// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <optional>
#include <vector>

namespace dravelin::finder {

// Without a largest deviation, a best row that misses the wanted output by
// more than this (a fraction) is far from it.
inline constexpr double kFarDeviation = 0.10;

// What a request gives that can keep the output of every divider away from
// the wanted one: the total window, R1's and R2's bounds (or fixed value),
// and the current limits (where the current is a matter of the legs alone:
// the total of an unloaded divider, R1 of a regulator with the reference
// at the top).
enum class Constraint { kWindow, kR1, kR2, kCurrent };

// A section whose best row misses the wanted output (U2, or a regulator's
// Vout) by more than the largest deviation given, or kFarDeviation.
struct FarFromTarget {
    double wanted = 0.0;
    double reached = 0.0;   // the best row's output
    double deviation = 0.0; // (reached - wanted) / wanted
    // The constraints that together keep every divider, even of real legs
    // in any amount, on one side of the wanted output: the fewest that do,
    // in Constraint order; empty when no such cause is certain (the series
    // is then too coarse, or the search's decades or a limit not modelled
    // here keep the parts away).
    std::vector<Constraint> binding;
    // With `binding`: the nearest output they let any divider reach, and
    // whether it is the lowest (the output lies above the wanted one) or
    // the highest.
    double bound = 0.0;
    bool boundIsLowest = false;
};

// The analysis of `section`'s best row; none when the section is empty or
// the row lies within the allowed deviation.
std::optional<FarFromTarget> FindFarFromTarget(const FinderRequest& request,
                                               const FinderSection& section);

} // namespace dravelin::finder
