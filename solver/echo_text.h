// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dravelin {

// The longest piece of user text a message repeats, in bytes of the original.
inline constexpr std::size_t kMaxEchoBytes = 200;

// Text for a terminal: control characters (C0, DEL and, in UTF-8, C1) and
// bytes that are no UTF-8 are written as "\x1b" or "\u009b", so that nothing
// in it can move the cursor or clear the screen; printable text, UTF-8
// included, stays as it is.
std::string EscapeControls(std::string_view text);

// User text (an argument, a word or a line from a file) as a message repeats
// it: escaped, and when longer than kMaxEchoBytes cut there (at the start of
// a character) with "..." after it.
std::string EchoText(std::string_view text);

} // namespace dravelin
