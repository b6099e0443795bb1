// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/finder_answer.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder_view/column_fold.h"
#include "solver/finder_view/compact_row.h"
#include "solver/finder_view/finder_chart.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_report.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/shown_sections.h"
#include "solver/number_chars.h"
#include "solver/texts/catalogue.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::web {

namespace {

using finder::FinderRequest;
using finder::FinderResult;
using finder::FinderStatus;
using finder::FoundDivider;

// The cells (engine texts) joined by tabs, each led by one.
std::string Tabbed(const std::vector<std::string>& cells) {
    // The leading tab lets the result follow a key or another cell directly: "a" and "b" after
    // "copy" give "copy", tab, "a", tab, "b". No cells give an empty text.
    std::string text;
    for (const std::string& cell : cells) {
        text += '\t';
        text += cell;
    }
    return text;
}

// The voltage the chart is about: U2 of a divider, Vout of a regulator.
double WantedVoltage(const FinderRequest& request) {
    return request.regulator ? request.regulator->vout : request.u2;
}

// A divider's bar in the chart: its voltage and the range at the tolerance
// (the voltage alone without one).
std::string Bar(const FoundDivider& d) {
    // A divider with a vout is drawn by vout and voutRange, any other by u2AtU1 and u2Range; the
    // two pairs are never mixed.
    const double nominal = d.vout ? *d.vout : d.u2AtU1;
    const std::optional<finder::VoltageRange>& range = d.vout ? d.voutRange : d.u2Range;
    // Without a range low and high fall back to the nominal value, so three numbers are written in
    // either case and the cells that follow keep their places.
    const double low = range ? range->low : nominal;
    const double high = range ? range->high : nominal;
    return ShortestChars(low) + "\t" + ShortestChars(nominal) + "\t" + ShortestChars(high);
}

// The word for the answer's status line. Any status other than the two named here is reported as
// "invalid", a newly added one included.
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

// One line for each fault, in the order of the reading: the key, the field's name and the reason.
// The reason goes in as it stands, so it has to be free of tabs and line ends. No faults give an
// empty text.
std::string FaultLines(const FieldsWithReasons& reading) {
    std::string lines;
    for (const auto& [field, reason] : reading.faults) {
        lines += std::string("fault\t") + FieldName(field) + "\t" + reason + "\n";
    }
    return lines;
}

// The chart's model (finder_chart.h): its axis, band, ticks and lines.
std::string ChartModelLines(const FinderRequest& request, const FinderResult& result,
                            texts::Language language) {
    return ChartLines(finder::BuildChartModel(request, result, language), language);
}

// A column's fold rank as the page reads it: "" for one that always stays.
std::string FoldText(const std::optional<int>& rank) {
    // Rank 0 is written as "0" and so stays distinct from a column without a rank.
    return rank ? std::to_string(*rank) : std::string();
}

// Writes a line for each column of this request's table, then the order in force if there is one,
// then the headings for copying. The cells are found by position, so a new one changes what a
// reader of these lines must expect.
std::string ColumnLines(const FinderRequest& request, texts::Language language,
                        const std::optional<finder::SortOrder>& sort) {
    std::string lines;
    for (const finder::TableColumn& column : finder::TableColumns(request, language)) {
        // The direction in a column's line is the one NextSortOrder gives for choosing that column
        // now, not the one in force; that one stands in the "sorted" line.
        const finder::SortOrder next = finder::NextSortOrder(sort, column.id);
        lines += "column\t" + column.heading + "\t" + column.title + "\t" +
                 (column.number ? "1" : "0") + "\t" + std::string(finder::SortKey(column.id)) +
                 "\t" + std::string(finder::SortDirectionName(next.direction)) + "\t" +
                 finder::CompactPlaceName(finder::CompactPlaceOf(column.id)) + "\t" +
                 FoldText(finder::FoldRank(column.id, request.limits)) + "\n";
    }
    if (sort) {
        lines += "sorted\t" + std::string(finder::SortKey(sort->column)) + "\t" +
                 std::string(finder::SortDirectionName(sort->direction)) + "\n";
    }
    return lines + "copyheadings" + Tabbed(finder::CopyHeadings(request, language)) + "\n";
}

// Each shown section (the engine's, empty ones included) with its rows.
std::string SectionLines(const FinderRequest& request, const FinderResult& result,
                         texts::Language language) {
    std::string lines;
    // The order of the lines carries meaning: a note belongs to the section line above it, and
    // "copy" and "mark" belong to the row above them, as they name no row themselves.
    for (const finder::ShownSection& section : finder::ShownSections(request, result, language)) {
        lines += "section\t" + std::to_string(section.parts) + "\t" + section.heading + "\n";
        if (!section.note.empty()) {
            lines += "note\t" + section.note + "\n";
        }
        // Such a section has its heading and perhaps a note, but no rows. Otherwise `found` is an
        // index into result.sections, so the sections must have been made from this same result.
        if (!section.found) {
            continue;
        }
        for (const FoundDivider& d : result.sections[*section.found].dividers) {
            lines += "row\t" + std::to_string(section.parts) + "\t" + Bar(d) +
                     Tabbed(finder::TableCells(request, d, language)) + "\n";
            lines += "copy" + Tabbed(finder::CopyCells(request, section.parts, d, language)) + "\n";
            // The mark is a line without cells, written only for a divider that does not improve
            // on those with fewer parts.
            if (!d.improvesOnFewerParts) {
                lines += "mark\n";
            }
        }
    }
    return lines;
}

} // namespace

// Writes the axis, the band if there is one, the ticks, and then headings and bars in the order of
// the model's lines. The answer and the design sheet both use it, so a change here reaches both.
std::string ChartLines(const finder::ChartModel& model, texts::Language language) {
    std::string lines = "chartaxis\t" + ShortestChars(model.axisLow) + "\t" +
                        ShortestChars(model.axisHigh) + "\t" +
                        std::string(texts::Text(language, model.axisTitle)) + "\n";
    if (model.band) {
        lines += "chartband\t" + ShortestChars(model.band->low) + "\t" +
                 ShortestChars(model.band->high) + "\n";
    }
    // Ticks and their texts are matched by index, so tickTexts needs an entry for every tick.
    for (std::size_t i = 0; i < model.ticks.size(); ++i) {
        lines += "charttick\t" + ShortestChars(model.ticks[i]) + "\t" + model.tickTexts[i] + "\n";
    }
    for (const finder::ChartLine& line : model.lines) {
        // A line is either a section's heading or a bar. Without a bar its `section` picks the
        // heading from model.sections; with one, `bar` is an index into model.bars.
        if (!line.bar) {
            lines += "chartheading\t" + model.sections[line.section].heading + "\n";
            continue;
        }
        const finder::ChartBar& bar = model.bars[*line.bar];
        lines += "chartbar\t" + ShortestChars(bar.low) + "\t" + ShortestChars(bar.nominal) + "\t" +
                 ShortestChars(bar.high) + "\t" + std::to_string(bar.number) + "\n";
    }
    return lines;
}

// Goes through the same request text that carries the fields and skips every line with another
// name. The order is put together only at the end, so "sort" and "sortdirection" may come in
// either order, and a later line replaces an earlier one of the same name.
std::optional<finder::SortOrder> ParseSortRequest(const std::string& request) {
    std::optional<finder::ColumnId> column;
    finder::SortDirection direction = finder::SortDirection::kAscending;
    std::size_t at = 0;
    // At `at` equal to the size the line is empty and matches no name; this happens for an empty
    // request or one that ends in a line end. The step to end + 1 then ends the loop.
    while (at <= request.size()) {
        // For a last line without a line end, find gives npos and min turns it into the size. In
        // "a\nb" the second line starts at 2 and ends at 3.
        const std::size_t end = std::min(request.find('\n', at), request.size());
        const std::string line = request.substr(at, end - at);
        const std::size_t tab = line.find('\t');
        // Without a tab, npos makes the whole line the name, and the value is empty.
        const std::string name = line.substr(0, tab);
        const std::string value = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        if (name == "sort") {
            column = finder::SortColumnNamed(value);
        } else if (name == "sortdirection") {
            // A direction that is not known counts as ascending and does not discard the column.
            direction =
                finder::SortDirectionNamed(value).value_or(finder::SortDirection::kAscending);
        }
        at = end + 1;
    }
    // A direction without a column is no order.
    if (!column) {
        return std::nullopt;
    }
    return finder::SortOrder{*column, direction};
}

// Writes the answer in a fixed order: faults, status, message, chart, the chart's lines, columns,
// sections and CSV. Each part is left out or shortened according to how far the reading and the
// search came.
std::string AnswerFinderFields(const FinderFieldTexts& texts, texts::Language language,
                               const std::optional<finder::SortOrder>& asked) {
    const FieldsWithReasons reading = ReadFieldsWithReasons(texts, language);
    // Faults come first and are written even when a request could be made; without a request they
    // are the whole answer.
    std::string answer = FaultLines(reading);
    if (!reading.request) {
        return answer;
    }
    const FinderRequest& request = *reading.request;
    // An order by a column this request does not have is no order.
    const std::optional<finder::SortOrder> sort =
        asked && finder::SortColumnOf(request, finder::SortKey(asked->column)) ? asked
                                                                               : std::nullopt;
    const FinderResult ranked = finder::FindDividers(request);
    // Only a found result is sorted. The sorted copy then feeds the chart, the sections and the
    // CSV alike, so all of them show one order.
    const FinderResult result = sort && ranked.status == FinderStatus::kFound
                                    ? finder::SortedResult(request, ranked, *sort)
                                    : ranked;
    const bool found = result.status == FinderStatus::kFound;
    answer += std::string("status\t") + StatusName(result.status) + "\n";
    // Only this status brings a message; an "invalid" one stands alone in its status line.
    if (result.status == FinderStatus::kNoCandidate) {
        answer += "message\t" + finder::NothingFoundText(request, result, language) + "\n";
    }
    // Written whatever the status. Without a greatest deviation the last cell is empty, but its
    // tab stays.
    answer += "chart\t" + ShortestChars(WantedVoltage(request)) + "\t" +
              (request.maxDeviation ? ShortestChars(*request.maxDeviation) : std::string()) + "\n";
    // The sections and the chart's lines only with a result: when nothing
    // is found, the message says why.
    if (found) {
        answer += ChartModelLines(request, result, language);
    }
    // The columns are written even when nothing is found, so the table's headings do not depend on
    // a result.
    answer += ColumnLines(request, language, sort);
    if (found) {
        // The CSV comes last because its lines carry no key of their own; whatever follows "csv"
        // belongs to it.
        answer += SectionLines(request, result, language) + "csv\n" +
                  finder::FormatFinderCsv(request, result);
    }
    return answer;
}

// Runs its own search and takes no sort order, so the report keeps the order FindDividers gives.
// An empty text stands both for fields that give no request and for a search that found nothing; a
// caller cannot tell the two apart.
std::string FinderReportForFields(const FinderFieldTexts& texts, texts::Language language) {
    const FieldsWithReasons reading = ReadFieldsWithReasons(texts, language);
    if (!reading.request) {
        return {};
    }
    const FinderResult result = finder::FindDividers(*reading.request);
    if (result.status != FinderStatus::kFound) {
        return {};
    }
    return finder::FormatFinderReport(*reading.request, result, language);
}

} // namespace dravelin::web
