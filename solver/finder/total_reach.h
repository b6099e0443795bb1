// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace dravelin::finder {

// Bounds of the total R1 + R2 (the rounded sum of the legs) of any divider
// with R1 = r1 whose computed ratio misses q by `errorLimit` or less, widened
// by a relative 1e-14 each way, far beyond the roundings of the ratio and of
// the bound itself. When the rows are full of dividers that tie on the
// ratio, these tell which R1 can still give a total close enough to the
// reference. Both grow with r1.

// The lowest such total; none when the ratio can come close to 0. A load
// across R2 only lowers R2 as the divider sees it, so R2 itself lies above
// the bound either way.
std::optional<double> LowestTotal(double r1, double q, double errorLimit);

// The highest such total without a load; none when the ratio can come close
// to 1. (A load can make R2 any larger.)
std::optional<double> HighestTotal(double r1, double q, double errorLimit);

} // namespace dravelin::finder
