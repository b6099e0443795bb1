// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <string>

namespace dravelin {

// Relative deviations below one part per million are stated in words.
inline constexpr double kOnePartPerMillion = 0.000001;

// The report's one way of showing a number: divided by a power of 1000,
// rounded to three significant digits, printed with one decimal (an exact tie
// rounds half away from zero), one blank and the prefix letter of that power
// ("m", "k", "M", "G"; further out "µ" in Windows-1252, "n", "p", "f", "T",
// "P", "E"). The caller appends the unit. Zero and NaN give "0" with no
// blank; infinities give "inf " and "-inf ".
std::string FormatValue(double value);

// A value of the dialog's report: FormatValue's text wherever its prefixes
// reach (from "f" to "E"); beyond them the value in exponent form with three
// significant digits ("1.8e+302 "), an infinity as "infinite " or
// "-infinite " and NaN as "undefined " in `language` (German "unendlich ",
// "nicht definiert "). The shape stays FormatValue's: the caller appends the
// unit.
std::string FormatReportValue(double value, texts::Language language);
std::string FormatReportValue(double value); // in German

// A resistor part of the dialog's report: FormatReportValue's text, except
// where that hides a non-zero third significant digit, which would name a
// value no series holds ("1.2 " for 1.15 k). There the number keeps three
// significant digits: two decimals for a number from 1 to 10 as
// FormatReportValue rounds it ("1.15 k", "9.09 k"), three or four below 1
// ("0.115 ", "0.0115 "). Parts with at most two significant digits, and
// every value of E3 to E24, print as FormatReportValue prints them.
std::string FormatReportPart(double value, texts::Language language);
std::string FormatReportPart(double value); // in German

// A signed relative deviation of the dialog's report: "< 1ppm" when its
// magnitude is below one part per million, else the percentage rounded to
// three significant digits, shown as FormatReportValue shows a value, with
// "%" behind it; "undefined" ("nicht definiert") for a deviation that is not
// finite.
std::string FormatReportDeviation(double deviation, texts::Language language);
std::string FormatReportDeviation(double deviation); // in German

// `value` in fixed-point notation with one decimal and exact ties rounded
// half away from zero, independent of the C locale: 2.25 gives "2.3".
std::string FormatOneDecimal(double value);

} // namespace dravelin
