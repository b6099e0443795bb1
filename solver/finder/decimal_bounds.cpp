// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/decimal_bounds.h"

#include <cmath>

namespace dravelin::finder {

// The slack is taken from the bound's magnitude, so a negative bound also moves down, away from
// zero; a bound of 0 gets no slack.
double LowestWithin(double bound) {
    return bound - std::fabs(bound) * kBoundTolerance;
}

double HighestWithin(double bound) {
    return bound + std::fabs(bound) * kBoundTolerance;
}

bool AtLeast(double value, double bound) {
    return value >= LowestWithin(bound);
}

bool AtMost(double value, double bound) {
    return value <= HighestWithin(bound);
}

// Even a limit of 0 leaves a slack of 4e-15.
bool DeviationWithin(double deviation, double limit) {
    return std::fabs(deviation) <= limit + (1.0 + limit) * kBoundTolerance;
}

} // namespace dravelin::finder
