// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/value_list.h"

#include "solver/utf8.h"
#include "solver/value_parser.h"

#include <cmath>
#include <utility>

namespace dravelin {

namespace {

// The length in bytes of the separator that starts `text`, 0 for none.
std::size_t SeparatorLength(std::string_view text) {
    switch (text.front()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ',':
    case ';':
        return 1;
    default:
        break;
    }
    // Every wide space starts with a byte from 0xC2 up; a word of a megabyte
    // is scanned without looking them up at each byte.
    if (static_cast<unsigned char>(text.front()) < 0xC2) {
        return 0;
    }
    // The Unicode spaces beyond ASCII, so that a list typed or pasted with
    // them reads as it looks.
    const Utf8Step step = NextUtf8(text);
    return step.valid && IsUnicodeSpace(step.codePoint) ? step.length : 0;
}

// Appends the values of one line; false (and the fault) for a bad word.
bool ReadWords(std::string_view text, std::size_t line, ValueListReading& reading) {
    while (!text.empty()) {
        if (const std::size_t skip = SeparatorLength(text); skip > 0) {
            text.remove_prefix(skip);
            continue;
        }
        std::size_t end = 1;
        while (end < text.size() && SeparatorLength(text.substr(end)) == 0) {
            ++end;
        }
        const std::string_view word = text.substr(0, end);
        double value = 0.0;
        if (!ParseValue(word, value) || !(value > 0.0) || !std::isfinite(value)) {
            reading.values.clear();
            reading.fault = ValueListFault::kBadValue;
            reading.line = line;
            reading.word = std::string(word);
            return false;
        }
        if (reading.values.size() == kMaxListValues) {
            reading.values.clear();
            reading.fault = ValueListFault::kTooManyValues;
            reading.line = line;
            return false;
        }
        reading.values.push_back(value);
        text.remove_prefix(end);
    }
    return true;
}

ValueListReading Finish(ValueListReading reading) {
    if (reading.fault == ValueListFault::kNone && reading.values.empty()) {
        reading.fault = ValueListFault::kNoValues;
    }
    return reading;
}

} // namespace

ValueListReading ReadValueList(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    ValueListReading reading;
    std::size_t line = 1;
    for (bool more = true; more; ++line) {
        const std::size_t end = text.find('\n');
        more = end != std::string_view::npos;
        std::string_view content = text.substr(0, end);
        text.remove_prefix(more ? end + 1 : text.size());
        content = content.substr(0, content.find('#'));
        if (!ReadWords(content, line, reading)) {
            break;
        }
    }
    return Finish(std::move(reading));
}

ValueListReading ReadValueLine(std::string_view text) {
    ValueListReading reading;
    ReadWords(text, 1, reading);
    return Finish(std::move(reading));
}

} // namespace dravelin
