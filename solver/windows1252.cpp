// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/windows1252.h"

#include "solver/utf8.h"

#include <array>
#include <cstdint>

namespace dravelin {

namespace {

// Code points of the Windows-1252 bytes 0x80 to 0x9F. The five bytes the code
// page leaves unassigned map to the C1 control of the same number, as the
// Windows converter does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The Windows-1252 byte of a code point, or "?" where the code page has none.
char Windows1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

std::string ReportToUtf8(const std::string& report) {
    std::string out;
    out.reserve(report.size() + report.size() / 8);
    for (std::size_t i = 0; i < report.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(report[i]);
        if (byte == '\r' && i + 1 < report.size() && report[i + 1] == '\n') {
            continue; // CR LF becomes LF
        }
        if (byte >= 0x80 && byte < 0xA0) {
            AppendUtf8(out, kHighControls[byte - 0x80u]);
        } else {
            AppendUtf8(out, byte);
        }
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Step step = NextUtf8(text);
        out += step.valid ? Windows1252Byte(step.codePoint) : '?';
        text.remove_prefix(step.length);
    }
    return out;
}

} // namespace dravelin
