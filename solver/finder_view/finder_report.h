// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/texts/language.h"

#include <string>

namespace dravelin::finder {

// The finder's readable report in UTF-8 with LF line ends: a
// heading that repeats the request as given, then each section under its
// heading ("2 Widerstände") and its note (SectionNote), its dividers
// numbered from 1, each led by an empty line:
//
//   E24 (IEC 60063), U1 = 12 V, U2 = 3.3 V, Widerstand 9 kOhm bis 11 kOhm
//
//   2 Widerstände
//
//   1. R1 = 6.8 kOhm
//      R2 = 2.4 kOhm
//      Widerstand = 9.2 kOhm
//      Abweichung für U1 = 12 V: U2 = 3.13 V, -5.12 %
//      Abweichung für U2 = 3.3 V: U1 = 12.65 V, +5.41 %
//      Strom = 1.304 mA, Leistung R1 = 11.56 mW, R2 = 4.075 mW, Ausgangswiderstand = 1.773 kOhm
//      Toleranz ±1 %: U2 = 3.1 V bis 3.16 V (-6.06 % bis -4.24 %)
//
// Parts show every digit (FormatPart, at least the series' digits), figures
// four significant digits (FormatFigure), deviations with
// FormatFinderDeviation. A second heading line names fixed or bounded
// resistors, the limits, a load, the largest deviation allowed and the
// values left out, when the request has them; without a total window the
// first leaves out "Widerstand ... bis ...". The tolerance line only with a
// tolerance, with the deviation of each end from the wanted voltage.
//
// A regulator's report names the mode in the heading ("Regler, Vout = 5 V,
// Vref = 1.25 V, Referenz oben, Iadj = 50 µA") and gives for each divider
// "Abweichung für Vout = 5 V: Vout = 5.036 V, +0.720 %" instead of the two
// U lines, and its range as "Toleranz ±1 %, Vref ±1 %: Vout = 4.85 V bis
// 5.15 V (-3.00 % bis +3.00 %)". A divider that is no better than one with
// fewer parts ends with the line "(nicht genauer als mit weniger Teilen)".
//
// In English the same lines in the same shape: "2 resistors", "Resistance =
// 9.2 kOhm", "Deviation for U1 = 12 V: U2 = 3.13 V, -5.12 %", "Current =
// 1.304 mA, power R1 = 11.56 mW, R2 = 4.075 mW, output resistance =
// 1.773 kOhm", "Tolerance ±1 %: U2 = 3.1 V to 3.16 V (-6.06 % to -4.24 %)".
std::string FormatFinderReport(const FinderRequest& request, const FinderResult& result,
                               texts::Language language = texts::Language::kGerman);

// The report's heading alone: the request in words, one or two lines, each
// ended by LF.
std::string FormatRequestHeading(const FinderRequest& request,
                                 texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
