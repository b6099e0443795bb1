// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

namespace dravelin::finder {

// The value of `leg` with its first part multiplied by `a` and its second
// (of a pair) by `b`, with the pair formulas of the candidate set: what a
// leg becomes when its parts stray within their tolerance.
double ScaledLeg(const FoundLeg& leg, double a, double b);

} // namespace dravelin::finder
