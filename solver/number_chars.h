// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace dravelin {

// The shared pieces of turning numbers into text and text into numbers.
// Every conversion of a double to or from decimal characters, in the engine
// and in its user interfaces, goes through DoubleToChars or DoubleFromChars:
// a platform without std::to_chars / std::from_chars for doubles replaces
// exactly these two. Both are independent of the C locale. The policies
// (digits, units, words) stay with the callers.

// The precision that asks DoubleToChars for the shortest text.
inline constexpr int kShortest = -1;

// `value` in `format` with `precision` digits, as std::to_chars writes it
// (printf's "%.*e", "%.*f" or "%.*g" in the C locale); with kShortest the
// shortest text of that format that reads back as `value`.
std::string DoubleToChars(double value, std::chars_format format, int precision = kShortest);

// Reads a double from the beginning of `text` as std::from_chars does in the
// general format: an optional '-', digits with an optional point and
// exponent, correctly rounded; no leading '+' or blank. On an error (no
// number, or out of the double range) `value` is left as it was.
std::from_chars_result DoubleFromChars(std::string_view text, double& value);

// The shortest text that reads back as `value`, as std::to_chars writes a
// double without a format (and JavaScript's Number() reads it): the shorter
// of the shortest plain and the shortest exponent form, plain on a tie
// ("1200", "1e+05", "0.001", "1e-07").
std::string ShortestChars(double value);

// The digits printf("%.17g") gives: enough to tell every double apart
// ("1.2000000000000002"). NaN is "nan" whatever its sign bit, which
// differs between processors ("inf" and "-inf" keep their sign).
std::string ExactChars(double value);

// Whether a number whose decimal exponent (after rounding, DecimalExponent)
// is `decimalExponent` is written in plain digits: from 1e-12 (the pico of
// the finder's figures) to below 1e16. Beyond, the texts take the exponent
// form, so that no number runs to hundreds of digits.
bool WithinPlainDigits(int decimalExponent);

// Drops the trailing zeros after a decimal point, and the point when
// nothing follows it: "1.500" gives "1.5", "2.0" gives "2", "100" stays.
void DropTrailingZeros(std::string& digits);

// A finite non-zero `value` in exponent form with `significant` significant
// digits (1 .. 17) and a signed exponent, as printf writes the mantissa
// ("7.50e+301", "-1.5e-15" without padding); with `dropZeros` the trailing
// zeros of the mantissa and a trailing point go ("7.5e+301").
std::string ExponentChars(double value, int significant, bool dropZeros);

// `value` rounded to `significant` significant digits (1 .. 17), with the
// fewest characters that say so: trailing zeros and a trailing point
// dropped, plain digits where WithinPlainDigits ("510000", "0.000047"),
// ExponentChars beyond ("1.5e-15", "2e+16"); "0" for zero of
// either sign; "inf", "-inf" and "nan" (NaN of either sign bit), the words
// strtod and spreadsheet imports read back. For spreadsheets:
// 509999.99999999994 reads "510000" at 12 digits.
std::string ShortestWithin(double value, int significant);

// The fewest significant digits that read back as `value`, in plain digits
// however large or small (no exponent form): 1e-07 as "0.0000001", 1e+23 as
// "100000000000000000000000", -0.0 as "-0"; "inf", "-inf" and "nan" for the
// values that are not finite. For handing a value on as text that any
// reader of decimals takes back unchanged.
std::string PlainDecimalChars(double value);

// The decimal exponent of a finite non-zero `value` once it is rounded to
// `digits` significant digits, so that 999.96 with four digits counts as 3.
int DecimalExponent(double value, int digits);

// The power of 1000 whose prefix suits a decimal exponent, rounded down:
// 3 to 5 give 1, -1 to -3 give -1.
int PrefixGroup(int decimalExponent);

// `value` divided by 1000 to the power `group`: the number shown before the
// prefix of that group.
double ScaleToPrefix(double value, int group);

// The prefixes there are, by power of 1000: f (-5) up to E (6).
inline constexpr int kSmallestPrefixGroup = -5;
inline constexpr int kLargestPrefixGroup = 6;

// How micro is spelled: "µ" in Windows-1252 (the dialog's report), "µ" in
// UTF-8 (the finder's texts) or "u".
enum class MicroSign { kWindows1252, kUtf8, kAscii };

// The SI prefix letter of 1000 to the power `group` ("" for 0, "k" for 1);
// `group` lies from kSmallestPrefixGroup to kLargestPrefixGroup.
const char* PrefixLetter(int group, MicroSign micro = MicroSign::kWindows1252);

// The engine's words for a number that is not finite.
inline constexpr const char* kInfiniteWord = "unendlich";
inline constexpr const char* kNegativeInfiniteWord = "-unendlich";
inline constexpr const char* kUndefinedWord = "nicht definiert";

// The word for `value`, which is not finite: kUndefinedWord for NaN, else the
// infinite word of its sign.
const char* NonFiniteWord(double value);

} // namespace dravelin
