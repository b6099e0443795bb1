// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/report_text.h"

#include "solver/messages.h"
#include "solver/windows1252.h"

#include <cmath>

namespace dravelin {

using texts::TextId;

std::string ReportText(texts::Language language, TextId id) {
    return Utf8ToWindows1252(texts::Text(language, id));
}

std::string NonFiniteReportWord(double value, texts::Language language) {
    if (std::isnan(value)) {
        return ReportText(language, TextId::kReportUndefined);
    }
    const std::string infinite = ReportText(language, TextId::kReportInfinite);
    return value < 0.0 ? "-" + infinite : infinite;
}

std::string MessageText(Message message, texts::Language language) {
    switch (message) {
    case Message::kNoSeries:
        return ReportText(language, TextId::kMessageNoSeries);
    case Message::kNoVoltage:
        return ReportText(language, TextId::kMessageNoVoltage);
    case Message::kNoUnknown:
        return ReportText(language, TextId::kMessageNoUnknown);
    case Message::kNoTotalResistance:
        return ReportText(language, TextId::kMessageNoTotalResistance);
    case Message::kNoSolutionR1:
        return ReportText(language, TextId::kMessageNoSolutionR1);
    case Message::kNoSolutionR2:
        return ReportText(language, TextId::kMessageNoSolutionR2);
    case Message::kNoSolutionU1:
        return ReportText(language, TextId::kMessageNoSolutionU1);
    case Message::kNoSolutionU2:
        break;
    }
    return ReportText(language, TextId::kMessageNoSolutionU2);
}

} // namespace dravelin
