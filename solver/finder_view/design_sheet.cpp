// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/design_sheet.h"

#include "solver/finder_view/finder_report.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/finder_text.h"
#include "solver/finder_view/parts_list.h"
#include "solver/texts/catalogue.h"

#include <utility>

namespace dravelin::finder {

namespace {

using texts::Language;
using texts::TextId;

std::string Words(Language language, TextId id) {
    return std::string(texts::Text(language, id));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        lines.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return lines;
}

std::vector<SheetFigure> Figures(const FinderRequest& request, const FoundDivider& divider,
                                 Language language) {
    const std::vector<TableColumn> columns = TableColumns(request, language);
    const std::vector<std::string> cells = TableCells(request, divider, language);
    std::vector<SheetFigure> figures;
    for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
        const ColumnId id = columns[i].id;
        if (id == ColumnId::kR1 || id == ColumnId::kR2 || cells[i].empty()) {
            continue;
        }
        figures.push_back({columns[i].title, cells[i]});
    }
    return figures;
}

std::vector<std::string> Notes(const FinderRequest& request,
                               const std::vector<PartsListLine>& parts, Language language) {
    std::vector<std::string> notes = {Words(language, TextId::kSheetRatingRule)};
    if (!request.tolerance) {
        notes.push_back(Words(language, TextId::kSheetNoToleranceNote));
    }
    for (const PartsListLine& line : parts) {
        if (!line.rating) {
            notes.push_back(texts::FillSlots(
                texts::Text(language, TextId::kSheetAboveRatingNote),
                {{"part", line.designator}, {"power", FormatFigure(line.power, "W")}}));
        }
    }
    return notes;
}

// The chart of the row alone: its section's heading and its bar, without
// the empty sections of the other numbers of parts the search looked at.
ChartModel RowChart(const FinderRequest& request, const ResultRow& row, Language language) {
    FinderResult alone;
    alone.status = FinderStatus::kFound;
    alone.sections.push_back({row.parts, {*row.divider}, 0});
    ChartModel chart = BuildChartModel(request, alone, language);
    std::vector<ChartSection> sections;
    std::vector<ChartLine> lines;
    for (const ChartSection& section : chart.sections) {
        if (section.bars == 0) {
            continue;
        }
        lines.push_back({sections.size(), std::nullopt});
        for (std::size_t bar = section.firstBar; bar < section.firstBar + section.bars; ++bar) {
            chart.bars[bar].number = static_cast<int>(row.number); // not 1 of the one bar
            lines.push_back({sections.size(), bar});
        }
        sections.push_back(section);
    }
    chart.sections = std::move(sections);
    chart.lines = std::move(lines);
    return chart;
}

} // namespace

std::optional<ResultRow> RowAtIndex(const FinderResult& result, std::size_t index) {
    for (const FinderSection& section : result.sections) {
        if (index < section.dividers.size()) {
            return ResultRow{section.parts, index + 1, &section.dividers[index]};
        }
        index -= section.dividers.size();
    }
    return std::nullopt;
}

std::optional<ResultRow> RowInSection(const FinderResult& result, int parts, std::size_t number) {
    for (const FinderSection& section : result.sections) {
        if (section.parts == parts && number >= 1 && number <= section.dividers.size()) {
            return ResultRow{parts, number, &section.dividers[number - 1]};
        }
    }
    return std::nullopt;
}

DesignSheet BuildDesignSheet(const FinderRequest& request, const ResultRow& row,
                             Language language) {
    const FoundDivider& divider = *row.divider;
    DesignSheet sheet;
    sheet.title = texts::FillSlots(
        texts::Text(language, TextId::kSheetTitle),
        {{"section", SectionHeading(row.parts, language)}, {"number", std::to_string(row.number)}});
    sheet.requestHeading = Words(language, TextId::kSheetRequestHeading);
    sheet.request = Lines(FormatRequestHeading(request, language));
    sheet.partsHeading = Words(language, TextId::kSheetPartsHeading);
    sheet.partColumns = PartsListHeadings(language);
    const std::vector<PartsListLine> parts = BuildPartsList(request, divider);
    for (const PartsListLine& line : parts) {
        sheet.partsRows.push_back(PartsListCells(request, line, language));
    }
    sheet.figuresHeading = Words(language, TextId::kSheetFiguresHeading);
    sheet.figures = Figures(request, divider, language);
    sheet.notes = Notes(request, parts, language);
    sheet.chartHeading = Words(language, TextId::kSheetChartHeading);
    sheet.chart = RowChart(request, row, language);
    return sheet;
}

} // namespace dravelin::finder
