// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace dravelin::web {

// The fewest significant digits that read back as `value`, written without
// an exponent and padded with zeros: 1e-07 as "0.0000001", 1e+23 as
// "100000000000000000000000".
std::string ShortestPlainDecimal(double value);

} // namespace dravelin::web
