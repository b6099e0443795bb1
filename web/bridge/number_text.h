// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace dravelin::web {

// The shortest text that JavaScript's Number() reads back as `value`, as
// std::to_chars writes a double without a format: the shorter of the
// shortest plain and the shortest exponent form, plain on a tie ("1200",
// "1e+05", "0.001", "1e-07"). Through solver/number_chars, the one door
// for a number's characters.
std::string ShortestNumber(double value);

} // namespace dravelin::web
