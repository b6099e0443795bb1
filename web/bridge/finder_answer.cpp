// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_answer.h"

#include "core/compat/double_chars.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_report.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/finder_text.h"
#include "web/bridge/shown_sections.h"

#include <array>
#include <optional>
#include <vector>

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
    return engineText;
}

// The cells joined by tabs, each led by one.
std::string Tabbed(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) {
        text += '\t';
        text += Utf8(cell);
    }
    return text;
}

// The voltage the chart is about: U2 of a divider, Vout of a regulator.
double WantedVoltage(const finder::FinderRequest& request) {
    return request.regulator ? request.regulator->vout : request.u2;
}

// A divider's bar in the chart: its voltage and the range at the tolerance
// (the voltage alone without one).
std::string Bar(const FoundDivider& d) {
    const double nominal = d.vout ? *d.vout : d.u2AtU1;
    const std::optional<finder::VoltageRange>& range = d.vout ? d.voutRange : d.u2Range;
    const double low = range ? range->low : nominal;
    const double high = range ? range->high : nominal;
    return Exact(low) + "\t" + Exact(nominal) + "\t" + Exact(high);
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
    if (result.status == FinderStatus::kNoCandidate) {
        answer += "message\t" + Utf8(finder::NothingFoundText(request, result)) + "\n";
    }
    answer += "chart\t" + Exact(WantedVoltage(request)) + "\t" +
              (request.maxDeviation ? Exact(*request.maxDeviation) : std::string()) + "\n";
    for (const finder::TableColumn& column : finder::TableColumns(request)) {
        answer += "column\t" + Utf8(column.heading) + "\t" + Utf8(column.title) + "\t" +
                  (column.number ? "1" : "0") + "\n";
    }
    answer += "copyheadings" + Tabbed(finder::CopyHeadings(request)) + "\n";
    // Sections only with a result: when nothing is found, the message says why.
    const std::vector<finder::FinderSection> sections = result.status == FinderStatus::kFound
                                                            ? ShownSections(request, result)
                                                            : std::vector<finder::FinderSection>();
    for (const finder::FinderSection& section : sections) {
        answer += "section\t" + std::to_string(section.parts) + "\t" +
                  Utf8(finder::SectionHeading(section.parts)) + "\n";
        const std::string note = finder::ShownSectionNote(request, result, section);
        if (!note.empty()) {
            answer += "note\t" + Utf8(note) + "\n";
        }
        for (const FoundDivider& d : section.dividers) {
            answer += "row\t" + std::to_string(section.parts) + "\t" + Bar(d) +
                      Tabbed(finder::TableCells(request, d)) + "\n";
            answer += "copy" + Tabbed(finder::CopyCells(request, section.parts, d)) + "\n";
            if (!d.improvesOnFewerParts) {
                answer += "mark\n";
            }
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
