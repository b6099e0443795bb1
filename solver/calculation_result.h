// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/messages.h"

#include <optional>
#include <string>
#include <utility>

namespace dravelin {

// What one calculation answers: a report, or the one message that says why
// there is none. Both are Windows-1252; a report has CR LF line ends, a
// message is one line without a line end.
struct CalculationResult {
    bool solved = false; // true: `text` is a report; false: `text` is a message
    std::string text;
    std::optional<Message> message; // which message `text` is, where not solved

    static CalculationResult Report(std::string report) {
        return {true, std::move(report), std::nullopt};
    }
    static CalculationResult Refusal(Message message, texts::Language language) {
        return {false, MessageText(message, language), message};
    }
};

} // namespace dravelin
