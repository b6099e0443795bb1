// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <version>

// Double to text and back with std::to_chars/std::from_chars where the standard
// library has them for floating point, and with the portable versions below
// where it does not (the libc++ of the WebAssembly toolchain). Both give the
// same bytes, so results read and written through here do not depend on the
// platform.
namespace dravelin::compat {

namespace portable {

// The shortest text that reads back as `value`, fixed or scientific,
// whichever is shorter (fixed on a tie), as std::to_chars writes it.
std::to_chars_result ToChars(char* first, char* last, double value);
// The shortest text in the given format that reads back as `value`.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format);
// `precision` digits as printf's %f, %e or %g write them in the "C" locale.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision);
// The correctly rounded double of the longest prefix that forms a number in
// `format`; ranges out of a double leave `value` alone and report so.
std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format = std::chars_format::general);

} // namespace portable

#if defined(__cpp_lib_to_chars)
inline constexpr bool kHasStdDoubleChars = true;

inline std::to_chars_result ToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, double value,
                                    std::chars_format format) {
    return std::to_chars(first, last, value, format);
}
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    return std::to_chars(first, last, value, format, precision);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                        std::chars_format format = std::chars_format::general) {
    return std::from_chars(first, last, value, format);
}
#else
inline constexpr bool kHasStdDoubleChars = false;

using portable::FromChars;
using portable::ToChars;
#endif

} // namespace dravelin::compat
