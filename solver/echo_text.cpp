// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/echo_text.h"

#include <cstdio>

namespace dravelin {

namespace {

std::string Escaped(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts `text`, and its code point; 0 where none starts there.
std::size_t SequenceLength(std::string_view text, unsigned& codePoint) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lowest || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

} // namespace

std::string EscapeControls(std::string_view text) {
    std::string echo;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            echo += Escaped("\\x%02x", byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            echo += static_cast<char>(byte);
            ++i;
            continue;
        }
        unsigned codePoint = 0;
        const std::size_t length = SequenceLength(text.substr(i), codePoint);
        if (length == 0) {
            echo += Escaped("\\x%02x", byte);
            ++i;
        } else if (codePoint < 0xA0) {
            echo += Escaped("\\u%04x", codePoint);
            i += length;
        } else {
            echo.append(text.substr(i, length));
            i += length;
        }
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
