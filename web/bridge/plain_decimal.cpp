// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/plain_decimal.h"

#include "core/compat/double_chars.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace dravelin::web {

// Takes digits and exponent from the shortest scientific form and places the decimal point itself,
// after returning early for non-finite values and zeros.
std::string ShortestPlainDecimal(double value) {
    if (!std::isfinite(value)) {
        return value > 0.0 ? "inf" : (value < 0.0 ? "-inf" : "nan");
    }
    // Minus zero equals 0.0, so only the sign bit tells the two apart.
    if (value == 0.0) {
        return std::signbit(value) ? "-0" : "0";
    }
    // The longest form, such as -1.7976931348623157e+308, takes 24 characters.
    std::array<char, 40> buffer{};
    const auto end = compat::ToChars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::scientific)
                         .ptr;
    const std::string scientific(buffer.data(), end);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] >= '0' && scientific[i] <= '9') {
            digits += scientific[i];
        }
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const std::string sign = value < 0.0 ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    // 1.5e-03 has digits "15" and exponent -3: two zeros follow "0.", giving "0.0015".
    if (exponent < 0) {
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // 1.5e+03 needs four places for two digits, so two zeros are appended: "1500".
    if (exponent + 1 >= count) {
        return sign + digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    }
    // Here the point falls inside the digits: 1.234e+02 splits after three, "123.4".
    const auto point = static_cast<std::size_t>(exponent + 1);
    return sign + digits.substr(0, point) + "." + digits.substr(point);
}

} // namespace dravelin::web
