// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_sort.h"
#include "web/bridge/finder_fields.h"

#include <cstddef>
#include <string>

namespace dravelin::web {

// The design sheet (solver/finder_view/design_sheet.h) of row `number` of
// the section of `parts` parts, for the page's finder fields, as UTF-8
// lines of tab-separated fields for the page's finder_sheet.js:
//   title <text>
//   heading <request|parts|figures|chart> <text>   each part's heading
//   request <line>                    the request in words, line by line
//   partcolumns <cells>               the parts list's headings
//   part <cells>                      a line of the parts list
//   figure <label> <value>            a figure of the row
//   note <text>                       the rating rule and what the sheet cannot say
//   filename <name>                   the parts list's file name
//   chartaxis ... chartbar            the row's chart as the answer gives it
//   csv                               followed by the parts list as CSV to the end
// The row is counted in `sort`'s order, as the page shows and numbers it.
// Empty when the fields give no request, nothing is found or the section
// lists no such row.
std::string DesignSheetForFields(const FinderFieldTexts& texts, int parts, std::size_t number,
                                 texts::Language language = texts::Language::kGerman,
                                 const std::optional<finder::SortOrder>& sort = std::nullopt);

} // namespace dravelin::web
