// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/echo_text.h"

#include "solver/utf8.h"

#include <cstdio>

namespace dravelin {

namespace {

std::string Escaped(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

std::string EscapeControls(std::string_view text) {
    std::string echo;
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8Step step = NextUtf8(text.substr(i));
        const char32_t c = step.codePoint;
        if (!step.valid || c < 0x20 || c == 0x7F) {
            echo += Escaped("\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
        } else if (c >= 0x80 && c < 0xA0) {
            echo += Escaped("\\u%04x", static_cast<unsigned>(c));
        } else {
            echo.append(text.substr(i, step.length));
        }
        i += step.length;
    }
    return echo;
}

std::string EchoText(std::string_view text) {
    if (text.size() <= kMaxEchoBytes) {
        return EscapeControls(text);
    }
    std::size_t cut = kMaxEchoBytes;
    // Back to the start of a UTF-8 character (at most three continuation bytes).
    for (int back = 0; back < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u;
         ++back) {
        --cut;
    }
    return EscapeControls(text.substr(0, cut)) + "...";
}

} // namespace dravelin
