// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/number_text.h"

#include "solver/number_chars.h"

#include <charconv>

namespace dravelin::web {

// Both forms are written and their lengths compared: 10000 takes five characters either way, and
// the strict comparison keeps "10000".
std::string ShortestNumber(double value) {
    std::string plain = DoubleToChars(value, std::chars_format::fixed);
    std::string exponent = DoubleToChars(value, std::chars_format::scientific);
    return exponent.size() < plain.size() ? exponent : plain;
}

} // namespace dravelin::web
