// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_answer.h"

#include "core/compat/double_chars.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/finder_csv.h"
#include "solver/finder/finder_report.h"
#include "solver/finder/finder_text.h"
#include "solver/windows1252.h"

#include <array>

namespace dravelin::web {

namespace {

using finder::FinderResult;
using finder::FinderStatus;
using finder::FoundDivider;

// Shortest text that reads back as the same double, as JavaScript's Number()
// reads it.
std::string Exact(double value) {
    std::array<char, 32> buffer{};
    const auto result = compat::ToChars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string Utf8(const std::string& engineText) {
    return ReportToUtf8(engineText);
}

std::string Figure(double value, const char* unit) {
    return Utf8(finder::FormatFigure(value, unit));
}

// The cells of one row, in the window's columns and words.
std::string Cells(const FoundDivider& d) {
    std::string range;
    if (d.u2Range) {
        range = Figure(d.u2Range->low, "V") + " … " + Figure(d.u2Range->high, "V");
    }
    const std::string cells[] = {Utf8(finder::FormatLeg(d.r1)),
                                 Utf8(finder::FormatLeg(d.r2)),
                                 Figure(d.total, "Ohm"),
                                 Figure(d.u2AtU1, "V"),
                                 Utf8(finder::FormatFinderDeviation(d.u2Deviation)),
                                 Figure(d.u1AtU2, "V"),
                                 Figure(d.current, "A"),
                                 Figure(d.powerR1, "W"),
                                 Figure(d.powerR2, "W"),
                                 Figure(d.outputResistance, "Ohm"),
                                 range};
    std::string text;
    for (const std::string& cell : cells) {
        text += '\t';
        text += cell;
    }
    return text;
}

const char* StatusName(FinderStatus status) {
    switch (status) {
    case FinderStatus::kFound:
        return "found";
    case FinderStatus::kNoCandidate:
        return "none";
    default:
        break;
    }
    return "invalid";
}

} // namespace

std::string AnswerFinderFields(const FinderFieldTexts& texts) {
    const FinderFieldReading reading = ReadFieldsWithReasons(texts);
    std::string answer;
    for (const auto& [field, reason] : reading.faults) {
        answer += std::string("fault\t") + FieldName(field) + "\t" + reason + "\n";
    }
    if (!reading.request) {
        return answer;
    }
    const finder::FinderRequest& request = *reading.request;
    const FinderResult result = finder::FindDividers(request);
    answer += std::string("status\t") + StatusName(result.status) + "\n";
    answer += "chart\t" + Exact(request.u2) + "\t" +
              (request.maxDeviation ? Exact(*request.maxDeviation) : std::string()) + "\n";
    for (const finder::FinderSection& section : result.sections) {
        answer += "section\t" + std::to_string(section.parts) + "\t" +
                  Utf8(finder::SectionHeading(section.parts)) + "\n";
        for (const FoundDivider& d : section.dividers) {
            const double low = d.u2Range ? d.u2Range->low : d.u2AtU1;
            const double high = d.u2Range ? d.u2Range->high : d.u2AtU1;
            answer += "row\t" + std::to_string(section.parts) + Cells(d) + "\t" + Exact(low) +
                      "\t" + Exact(d.u2AtU1) + "\t" + Exact(high) + "\n";
        }
    }
    if (result.status == FinderStatus::kFound) {
        answer += "csv\n" + finder::FormatFinderCsv(request, result);
    }
    return answer;
}

std::string FinderReportForFields(const FinderFieldTexts& texts) {
    const FinderFieldReading reading = ReadFieldsWithReasons(texts);
    if (!reading.request) {
        return {};
    }
    const FinderResult result = finder::FindDividers(*reading.request);
    if (result.status != FinderStatus::kFound) {
        return {};
    }
    return Utf8(finder::FormatFinderReport(*reading.request, result));
}

} // namespace dravelin::web
