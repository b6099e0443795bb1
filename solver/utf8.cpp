// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/utf8.h"

namespace dravelin {

namespace {

// What a lead byte announces: the length of its sequence, the payload bits
// it carries and the smallest code point that needs this length.
struct Lead {
    std::size_t length = 0; // 0: no lead byte of a well-formed sequence
    char32_t bits = 0;
    char32_t lowest = 0;
};

Lead ReadLead(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, byte & 0x1Fu, 0x80};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte & 0x0Fu, 0x800};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte & 0x07u, 0x10000};
    }
    return {};
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

} // namespace

Utf8Step NextUtf8(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) {
        return {first, 1, true};
    }
    const Utf8Step invalid{first, 1, false};
    const Lead lead = ReadLead(first);
    if (lead.length == 0 || text.size() < lead.length) {
        return invalid;
    }
    char32_t codePoint = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return invalid;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lead.lowest || codePoint > 0x10FFFF || surrogate) {
        return invalid;
    }
    return {codePoint, lead.length, true};
}

bool IsUnicodeSpace(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

} // namespace dravelin
