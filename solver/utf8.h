// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace dravelin {

// One step through UTF-8 text: the character that starts it, or the one byte
// that starts no well-formed sequence there.
struct Utf8Step {
    char32_t codePoint = 0; // the character; for an invalid byte its value
    std::size_t length = 1; // bytes taken: 1 to 4, 1 for an invalid byte
    bool valid = false;
};

// The character at the start of `text` (not empty). Well-formed UTF-8 only:
// an overlong form (C0 AF), a surrogate (ED A0 80), a code point above
// U+10FFFF, a sequence cut short and a stray continuation byte each give
// their first byte as invalid, so the next step starts right after it.
Utf8Step NextUtf8(std::string_view text);

// Whether `c` is white space: the ASCII blanks (tab, line feed, vertical
// tab, form feed, carriage return, space) and the Unicode spaces beyond
// them (the categories Zs, Zl, Zp and U+0085, as Qt's QChar::isSpace has
// them). Text fields trim these; value lists separate values with them.
bool IsUnicodeSpace(char32_t c);

} // namespace dravelin
