// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/texts/language.h"

#include <string>

namespace dravelin::finder {

// The finder's readable numbers, in UTF-8 like every finder text (only the
// dialog's report is Windows-1252). A number is scaled by a power
// of 1000 with its prefix (p n µ m k M G T) and followed by a blank and the
// unit; beyond the prefixes it takes an exponent ("2.5e-15 V"). Infinities
// read "unendlich" ("-unendlich"), NaN "nicht definiert", without a unit.
// Numbers never depend on the C locale.

// Every digit of a part, at least `minDigits` significant ones: the fewest
// digits (up to six) that give the value to within a relative 1e-9, so the
// computed E96 part 1000 * 7.87 shows as "7.87 kOhm" and E24's 1000 * 1.2
// as "1.2 kOhm". FormatPart(1000, 3) is "1.00 kOhm".
std::string FormatPart(double ohms, int minDigits = 2);

// The least significant digits a part of the request shows: the series'
// digits (2 up to E24, 3 above), 2 for own values.
int PartDigits(const FinderRequest& request);

// A leg as the report words it: "7.87 kOhm in Reihe zu 160 Ohm", in English
// "7.87 kOhm in series with 160 Ohm" (the parts with FormatPart, the wording
// of DescribeResistor).
std::string FormatLeg(const FoundLeg& leg, int minDigits = 2,
                      texts::Language language = texts::Language::kGerman);

// A computed figure with four significant digits, trailing zeros dropped:
// "3.252 V", "1.21 mA", "12 V".
std::string FormatFigure(double value, const char* unit);

// A relative deviation: "0 ppm" when exact (below 1e-12, the rounding noise
// of an exact divider); below 0.1 % in ppm, whole ppm
// from 1 ppm on ("+12 ppm") and one decimal below ("-0.4 ppm", and
// "< 0.1 ppm" for what rounds away); from 0.1 % on in percent with three
// significant digits ("+0.600 %", "-12.3 %", "+1230 %"), from 1e16 % on in exponent
// form ("+7.50e+301 %", WithinPlainDigits). Never "-0". "nicht definiert"
// for NaN and infinities.
std::string FormatFinderDeviation(double deviation);

// How far the end of a range lies from the wanted voltage, as a fraction:
// (end - wanted) / wanted, the deviation the report and the table show.
inline double DeviationFrom(double end, double wanted) {
    return (end - wanted) / wanted;
}

// A value the user gave, with up to six significant digits, trailing zeros
// dropped: "1.234 V", "10 kOhm".
std::string FormatGiven(double value, const char* unit);

// A percentage the user gave, as a fraction: the plain number of percent
// with up to six significant digits and " %" ("1 %", "0.1 %", "0.025 %"),
// never scaled by a prefix.
std::string FormatGivenPercent(double fraction);

// A number for a spreadsheet: 12 significant digits, trailing zeros
// dropped, no exponent for ordinary magnitudes ("510000", "0.0147"),
// independent of the locale. The digits of the CSV and of copied cells.
std::string FormatSpreadsheetNumber(double value);

// The heading of a section: "2 Widerstände", "2 resistors".
std::string SectionHeading(int parts, texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
