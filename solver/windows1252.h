// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace dravelin {

// Converts the dialog's report text (Windows-1252, CR LF) to UTF-8 with LF
// line ends. The finder's texts are UTF-8 already and need no conversion.
std::string ReportToUtf8(const std::string& report);

} // namespace dravelin
