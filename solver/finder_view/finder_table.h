// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"
#include "solver/texts/language.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dravelin::finder {

// The finder's result as a table, the one the window "Alternativen" and the
// browser page both show and copy. All text is UTF-8, like every finder
// text, in the language asked for.
//
// On screen each divider is one row of readable cells: the legs as the
// report words them (FormatLeg at PartDigits), figures with FormatFigure,
// deviations with FormatFinderDeviation, the tolerance range as two columns
// (low, high) and its deviation from the wanted voltage as two more. The
// copy is for a spreadsheet: plain numbers in ohms, volts, amperes and watts
// (deviations as fractions), the unit in the heading, each leg as its value,
// kind and parts.
//
// The columns depend on the request: divider or regulator mode, the range
// columns only with a tolerance, then the statistical range (mean -+ 3
// standard deviations) and, when the request bounds the output, the yield
// (OutputSpread), the note column only when rows that more parts do not
// improve are listed (showAll).

// Which column a column is, whatever its heading says: the legs, the total,
// the voltage (U2 or Vout) and its deviation, U1 for U2 (divider), the
// current, the powers, the output resistance, the tolerance range's ends and
// their deviations, the statistical range's ends, the yield, and the note
// of rows more parts do not improve.
enum class ColumnId {
    kR1,
    kR2,
    kTotal,
    kVoltage,
    kDeviation,
    kU1ForU2,
    kCurrent,
    kPowerR1,
    kPowerR2,
    kOutputResistance,
    kRangeLow,
    kRangeHigh,
    kRangeDeviationLow,
    kRangeDeviationHigh,
    kSpreadLow,
    kSpreadHigh,
    kYield,
    kNote
};

// One column on screen.
struct TableColumn {
    std::string heading; // short: "Rges", "Abw.", "P R1"
    std::string title;   // what it holds, for a tooltip: "Gesamtwiderstand R1 + R2"
    bool number = true;  // a figure, aligned right; false for the legs and the note
    ColumnId id = ColumnId::kNote;
};

// The columns of the screen table for `request`.
std::vector<TableColumn> TableColumns(const FinderRequest& request,
                                      texts::Language language = texts::Language::kGerman);

// The readable cells of one divider, one per TableColumns entry; a range
// the divider does not have gives empty cells.
std::vector<std::string> TableCells(const FinderRequest& request, const FoundDivider& divider,
                                    texts::Language language = texts::Language::kGerman);

// The heading row of the copy: "Teile", then the columns with their units
// ("R1 (Ohm)", "R1 Art", "R1 Teil 1 (Ohm)", ... "I (A)", ...).
std::vector<std::string> CopyHeadings(const FinderRequest& request,
                                      texts::Language language = texts::Language::kGerman);

// The copied cells of one divider of a section of `parts` parts, one per
// CopyHeadings entry: the number of parts, then plain numbers
// (FormatSpreadsheetNumber), a leg's kind as "einzeln", "Reihe" or
// "parallel", an empty second part for a single part.
std::vector<std::string> CopyCells(const FinderRequest& request, int parts,
                                   const FoundDivider& divider,
                                   texts::Language language = texts::Language::kGerman);

// The copy of the rows numbered `rows` (counting every divider of every
// section in order from 0; an index beyond them is skipped), all rows when
// `rows` is empty: the heading row, then one line per row, cells separated
// by tabs, each line ended by LF.
std::string FormatCopyRows(const FinderRequest& request, const FinderResult& result,
                           const std::vector<std::size_t>& rows,
                           texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
