// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dravelin::finder {

// How every bound and limit of a search compares: a value that equals a
// bound in decimal counts as within it.
//
// A bound is read from its decimal digits to the nearest double (half a unit
// in the last place off), and the value it is compared with is a part value
// of a series table, a sum of legs, or a figure computed from them (a
// current, a part's power, an output resistance, U2 at U1), each step
// rounding once more. The longest of these chains, the largest part power of
// a parallel pair leg under a load, has some sixteen roundings of at most
// half a unit each (2^-53, 1.1e-16, relative): some 1.8e-15 in all. So a
// value up to a relative kBoundTolerance = 4e-15 (twice that, some 18 to 36
// units in the last place) beyond a bound still counts as within it. That is
// far below any difference a part's tolerance or a meter can show, and far
// below the 1e-9 by which the search's own narrowing is looser.
inline constexpr double kBoundTolerance = 4e-15;

// The smallest value that still counts as at least `bound`, and the largest
// that still counts as at most it.
double LowestWithin(double bound);
double HighestWithin(double bound);

// value >= bound and value <= bound, by the rule above.
bool AtLeast(double value, double bound);
bool AtMost(double value, double bound);

// |deviation| <= limit for a deviation x / wanted - 1 (of U2 at U1, or of
// Vout): the bound is on x, wanted * (1 +- limit), so the tolerance is a
// relative kBoundTolerance of that, 1 + limit times it on the deviation.
bool DeviationWithin(double deviation, double limit);

} // namespace dravelin::finder
