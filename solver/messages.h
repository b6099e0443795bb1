// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <string>

namespace dravelin {

// Why a calculation gives no report. Each has one line of text, the whole
// result, in each language.
enum class Message {
    kNoSeries,
    kNoVoltage,
    kNoUnknown,
    kNoTotalResistance,
    kNoSolutionR1,
    kNoSolutionR2,
    kNoSolutionU1,
    kNoSolutionU2,
};

// The message's text in Windows-1252, one line without a line end.
std::string MessageText(Message message, texts::Language language);

} // namespace dravelin
