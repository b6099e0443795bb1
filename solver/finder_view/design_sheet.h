// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/finder_view/finder_chart.h"
#include "solver/texts/language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::finder {

// One printable page for one row of the finder's result: what the window
// prints (and saves as PDF) and the page shows in its print view. Texts in
// UTF-8, plain: a front end escapes them for its markup.

// A row of the result: the section it is in and its number there, from 1,
// as the report and the table's "Nr." number it.
struct ResultRow {
    int parts = 2;
    std::size_t number = 1;
    const FoundDivider* divider = nullptr;
};

// The row at `index`, counting every divider of every section in order from
// 0 (as the table lists them); none beyond the last.
std::optional<ResultRow> RowAtIndex(const FinderResult& result, std::size_t index);

// Row `number` (from 1) of the section of `parts` parts; none when the
// section is not there or lists fewer rows.
std::optional<ResultRow> RowInSection(const FinderResult& result, int parts, std::size_t number);

// A figure of the row: the table column's title and the cell.
struct SheetFigure {
    std::string label;
    std::string value;
};

struct DesignSheet {
    std::string title;                // "Entwurfsblatt: 2 Widerstände, Nr. 1"
    std::string requestHeading;       // "Anforderung"
    std::vector<std::string> request; // the request in words, a line each (FormatRequestHeading)
    std::string partsHeading;         // "Stückliste"
    std::vector<std::string> partColumns;            // PartsListHeadings
    std::vector<std::vector<std::string>> partsRows; // PartsListCells, a row per part
    std::string figuresHeading;                      // "Kennwerte"
    // Every column of the screen table for this row (TableColumns, TableCells)
    // but the legs, which the parts list shows, and cells left empty: so the
    // ranges and whatever the table grows show here too.
    std::vector<SheetFigure> figures;
    // The rating rule, then what the sheet cannot say: no tolerance given, a
    // part whose doubled power exceeds 1 W.
    std::vector<std::string> notes;
    std::string chartHeading; // "Diagramm"
    ChartModel chart;         // the row alone, with the wanted voltage and its band
};

DesignSheet BuildDesignSheet(const FinderRequest& request, const ResultRow& row,
                             texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
