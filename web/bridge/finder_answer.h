// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_chart.h"
#include "solver/finder_view/finder_sort.h"
#include "web/bridge/finder_fields.h"

#include <optional>
#include <string>

namespace dravelin::web {

// What the page shows for one state of the finder's fields, as UTF-8 lines
// of tab-separated fields, read by the page's finder.js:
//   fault <field> <reason>            each field without a usable value
//   status found|none|invalid         when the fields gave a request
//   message <text>                    with status none: why nothing is found
//   chart <wanted voltage> <max deviation or empty>
// With status found, the chart as the engine lays it out (finder_chart.h),
// volts as exact doubles; the page only paints it:
//   chartaxis <low> <high> <axis title>   the axis' range and title
//   chartband <low> <high>                the band of the max deviation, when set
//   charttick <value> <text>              each tick, ascending, with its label
//   chartheading <text>                   a section's heading line (with its note)
//   chartbar <low> <nominal> <high> <nr>  a bar under the heading before it,
//                                         numbered within its section as "Nr."
// The chart's lines (chartheading, chartbar) stand from top to bottom.
//   column <heading> <title> <1|0> <key> <asc|desc> <place> <fold>
//                                     each column of the table, in order (1: a
//                                     figure), its sort key (finder_sort.h), the
//                                     direction a click on it sorts in, its
//                                     place in a compact row: parts, output or
//                                     details (compact_row.h), and its fold
//                                     rank (column_fold.h; empty: it stays)
//   sorted <key> <asc|desc>           when the rows stand in a column's order
//   copyheadings <cells>              the heading row of the copy
//   section <parts> <heading>         before the rows of each section searched
//                                     (solver/finder_view/shown_sections.h),
//                                     also one without rows
//   note <text>                       under a section's heading, when it has one
//   row <parts> <low> <voltage> <high> <cells>   the chart's bar as exact doubles,
//                                     then one readable cell per column
//   copy <cells>                      after each row: its copied cells
//   mark                              after a row that more parts do not improve
//                                     (listed with show-all only)
//   csv                               followed by the CSV text to the end
// The columns, cells and copy are the engine's table (finder_table.h).
// The rows, the chart's bars and the CSV stand in `sort`'s order when it
// names a column of the request, else in the rank order.
// Every text in `language`.
std::string AnswerFinderFields(const FinderFieldTexts& texts,
                               texts::Language language = texts::Language::kGerman,
                               const std::optional<finder::SortOrder>& sort = std::nullopt);

// The order the page's request asks for: its lines "sort<TAB>key" and
// "sortdirection<TAB>asc|desc" (ascending without the second); none without
// the first or for a word that is no column's key.
std::optional<finder::SortOrder> ParseSortRequest(const std::string& request);

// The chart lines of the answer (chartaxis, chartband, charttick,
// chartheading, chartbar) for `model`.
std::string ChartLines(const finder::ChartModel& model,
                       texts::Language language = texts::Language::kGerman);

// The finder's readable report (UTF-8, LF) for the fields, as the command
// line's `find` prints it; empty when the fields give no request or nothing
// is found.
std::string FinderReportForFields(const FinderFieldTexts& texts,
                                  texts::Language language = texts::Language::kGerman);

} // namespace dravelin::web
