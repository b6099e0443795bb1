// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// Converts the dialog's report text (Windows-1252, CR LF) to UTF-8 with LF
// line ends. The finder's texts are UTF-8 already and need no conversion.
std::string ReportToUtf8(const std::string& report);

// Converts UTF-8 text (a catalogue's) to Windows-1252 for the dialog's
// report. A character the code page lacks, and a byte that starts no valid
// sequence, become "?". Line ends are left as they are.
std::string Utf8ToWindows1252(std::string_view text);

} // namespace dravelin
