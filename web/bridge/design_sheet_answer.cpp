// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/design_sheet_answer.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder_view/design_sheet.h"
#include "solver/finder_view/parts_list.h"
#include "solver/texts/catalogue.h"
#include "web/bridge/finder_answer.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace dravelin::web {

namespace {

// A text on one line of its own: tabs and line ends become blanks.
std::string Field(std::string text) {
    // Tab and line end separate cells and lines in the answer, so one left inside a text would
    // split it. Each is replaced by one blank, which keeps the length.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Each cell is led by a tab and cleaned by Field: the key "figure" with the cells "a" and "b"
// gives "figure", tab, "a", tab, "b" and a line end. The key itself is written as it stands.
std::string Line(const char* key, const std::vector<std::string>& cells) {
    std::string line = key;
    for (const std::string& cell : cells) {
        line += '\t' + Field(cell);
    }
    return line + '\n';
}

} // namespace

// Reads the fields, searches, sorts, picks the row and writes its sheet line by line. Nothing is
// kept between calls, so `number` means the row the page shows only if the fields and the sort
// order are those of the answer on the page.
std::string DesignSheetForFields(const FinderFieldTexts& texts, int parts, std::size_t number,
                                 texts::Language language,
                                 const std::optional<finder::SortOrder>& sort) {
    const FieldsWithReasons reading = ReadFieldsWithReasons(texts, language);
    if (!reading.request) {
        return {};
    }
    const finder::FinderRequest& request = *reading.request;
    const finder::FinderResult found = finder::FindDividers(request);
    // Sorting must come before the row is picked, because `number` counts in the sorted order.
    const finder::FinderResult result =
        sort ? finder::SortedResult(request, found, *sort) : found;
    const std::optional<finder::ResultRow> row = finder::RowInSection(result, parts, number);
    // Past this check `row` holds a value, which the dereferences below rely on.
    if (result.status != finder::FinderStatus::kFound || !row) {
        return {};
    }
    const finder::DesignSheet sheet = finder::BuildDesignSheet(request, *row, language);
    std::string answer = Line("title", {sheet.title});
    answer += Line("heading", {"request", sheet.requestHeading});
    for (const std::string& line : sheet.request) {
        answer += Line("request", {line});
    }
    answer += Line("heading", {"parts", sheet.partsHeading});
    answer += Line("partcolumns", sheet.partColumns);
    for (const std::vector<std::string>& part : sheet.partsRows) {
        answer += Line("part", part);
    }
    answer += Line("heading", {"figures", sheet.figuresHeading});
    for (const finder::SheetFigure& figure : sheet.figures) {
        answer += Line("figure", {figure.label, figure.value});
    }
    for (const std::string& note : sheet.notes) {
        answer += Line("note", {note});
    }
    answer +=
        Line("filename", {std::string(texts::Text(language, texts::TextId::kSheetPartsFileName))});
    answer += Line("heading", {"chart", sheet.chartHeading});
    // ChartLines writes complete lines with keys and line ends of its own, so they do not go
    // through Line.
    answer += ChartLines(sheet.chart, language);
    // The CSV must stay last: its lines carry no key and are not passed through Field, so a reader
    // can only take everything after "csv" as one block.
    return answer + "csv\n" + finder::FormatPartsListCsv(request, *row->divider);
}

} // namespace dravelin::web
