// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <string>

namespace dravelin::web {

// The finder's form and words as the engine describes them once
// (solver/finder_view/: finder_form.h, finder_status.h, finder_chart.h), for
// the page to build or check its form from: UTF-8 lines of tab-separated
// fields, labels without their mnemonic marker, no cell holding a tab or a
// line break.
//   field <name> <kind> <mode> <group> <label> <spoken name> <unit> <placeholder>
//         <default> <tooltip>
//       each field in the order Tab visits it: name is the request's
//       (requestName, the element's data-field); kind text | mode | series |
//       reference | check; mode both | divider | regulator (the mode it counts
//       in); group main | constraints; default the text it starts with, for a
//       check box 1 | 0, for the mode and the reference their value, for the
//       series its size
//   mode <value> <label> <tooltip> <spoken name>          each mode
//   series <size> <text>                                  each series; size 0:
//                                                         the own values
//   reference <value> <text> <tooltip> <pin label> <pin tooltip>
//       each side of the reference, with the name of the pin current there
//       (Ifb at the bottom, Iadj at the top)
//   text <key> <text>
//       the words around the result, by key: modeLabel, constraintsHeading,
//       constraintsName, title, fixMarkedFields, searching, cannotSearch,
//       nothingFound, resultTable, numberHeading, numberTitle, nothingFits,
//       ownValuesTitle, copyAction, saveCsvAction, csvFileName, chartRowAxis,
//       chartEmpty, chartName, detailsAction, detailsName (a compact row's
//       button; the page puts the row's number and section for {number}
//       and {section})
//   timer <key> <milliseconds>   typingPause, busyAfter
//   searchstart <idle> <busy>    whether a change on the page waits the typing
//                                pause when no search runs, and while one runs
//                                (1 | 0)
//   chartline <min> <max>        a chart line's height in pixels
//   counted <key> <one> <more>   a text with a count, by key: copiedRows (the
//                                status after a copy), ownValuesChoice (the
//                                series' choice once own values are read);
//                                <one> for a count of 1, <more> for any other
//                                with "{n}" where the count stands
// Every word is from the catalogue, in `language`.
std::string FinderViewTexts(texts::Language language);

} // namespace dravelin::web
