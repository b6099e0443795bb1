// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/total_reach.h"

namespace dravelin::finder {

namespace {

constexpr double kSlack = 1e-14;

} // namespace

// The computed ratio y / (r1 + y) lies within a few units in the last place
// of the exact one, so the exact ratio is at least (q - errorLimit) times
// (1 - kSlack), and y at least r1 * low / (1 - low) for that `low`; the
// rounded sum grows with y.
std::optional<double> LowestTotal(double r1, double q, double errorLimit) {
    const double low = (q - errorLimit) * (1.0 - kSlack);
    if (!(low > 0.0)) {
        return std::nullopt;
    }
    return r1 + r1 * (low / (1.0 - low)) * (1.0 - kSlack);
}

std::optional<double> HighestTotal(double r1, double q, double errorLimit) {
    const double high = (q + errorLimit) * (1.0 + kSlack);
    if (!(high < 1.0)) {
        return std::nullopt;
    }
    return r1 + r1 * (high / (1.0 - high)) * (1.0 + kSlack);
}

} // namespace dravelin::finder
