// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/catalogue.h"

#include <string>

namespace dravelin {

// A catalogue text as the dialog's report writes it: in Windows-1252.
std::string ReportText(texts::Language language, texts::TextId id);

// The word of the dialog's report for `value`, which is not finite:
// "undefined" for NaN, else "infinite" with the sign of `value`, in
// `language` and Windows-1252.
std::string NonFiniteReportWord(double value, texts::Language language);

} // namespace dravelin
