// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// A list of part values as the command line (--values, --exclude) and the
// finder window's value files take it. Values are separated by blanks of any
// kind (the ASCII ones and, in UTF-8, the Unicode spaces such as U+00A0),
// commas or semicolons; each one has the syntax of ParseValue and must be a
// positive resistance. A list holds at most kMaxListValues values, as many as
// the finder takes for its own parts; reading stops at the value after them.
inline constexpr std::size_t kMaxListValues = 5000;

enum class ValueListFault {
    kNone,
    kBadValue,      // `word` (in `line`) is no positive resistance
    kNoValues,      // nothing but separators and comments
    kTooManyValues, // more than kMaxListValues; `line` holds the first one beyond
};

struct ValueListReading {
    std::vector<double> values; // in the order written; empty after a fault
    ValueListFault fault = ValueListFault::kNone;
    std::size_t line = 0; // with kBadValue, kTooManyValues: its line, counted from 1
    std::string word;     // with kBadValue: the word as written
};

// A whole text: lines end at '\n', and '#' starts a comment up to the line's
// end; empty lines are skipped. A UTF-8 byte-order mark at the start (as
// Windows editors write it) is no part of the list.
ValueListReading ReadValueList(std::string_view text);

// One line without comments, such as a list written inline: "1k,4k7,22k".
ValueListReading ReadValueLine(std::string_view text);

} // namespace dravelin
