// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// How a number field of the dialog is read and written, so that every user
// interface reads the fields exactly as the dialog does. Independent of the
// C locale.

// At most this many characters of a field are read; the rest is ignored.
inline constexpr std::size_t kNumberFieldReadLength = 31;

// Reads a field's text (Windows-1252): blanks and tabs around one decimal
// number with an optional sign, a decimal point and an optional exponent
// introduced by e, E, d or D. Refused (nullopt): no number, anything else
// beside the blanks, a zero that does not start with the digit 0, and a
// value too large for a double.
std::optional<double> ParseDialogNumber(std::string_view text);

// "%.*g" with precision 15, the exponent always signed and at least three
// digits long: 0, 4700, 0.333333333333333, 2e+020.
std::string FormatDialogNumber(double value);

} // namespace dravelin
