// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/bridge/finder_fields.h"

#include <string>

namespace dravelin::web {

// What the page shows for one state of the finder's fields, as UTF-8 lines
// of tab-separated fields, read by the page's finder.js:
//   fault <field> <reason>            each field without a usable value
//   status found|none|invalid         when the fields gave a request
//   chart <wanted U2> <max deviation or empty>
//   section <parts> <heading>         before the rows of each section
//   row <parts> <11 cells> <U2 low> <U2> <U2 high>   the cells as the window
//                                     shows them, the numbers as exact doubles
//   csv                               followed by the CSV text to the end
std::string AnswerFinderFields(const FinderFieldTexts& texts);

// The finder's readable report (UTF-8, LF) for the fields, as the command
// line's `find` prints it; empty when the fields give no request or nothing
// is found.
std::string FinderReportForFields(const FinderFieldTexts& texts);

} // namespace dravelin::web
