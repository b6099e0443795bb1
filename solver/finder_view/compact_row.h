// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder_view/finder_table.h"

namespace dravelin::finder {

// The result table on a screen too narrow for its columns side by side (a
// phone): each divider becomes a compact row of two lines, the parts on the
// first, the output and its deviation on the second, and every other
// figure in the row's details, one tap away. The front end draws it; this
// decides which cell goes where, so that a new column lands in the details
// unless it is made one of the few that must be seen at a glance.
enum class CompactPlace {
    kParts,  // first line: the legs
    kOutput, // second line: the voltage and its deviation
    kDetails // opened on demand
};

CompactPlace CompactPlaceOf(ColumnId id);

// The name of `place` as the page's answer carries it: "parts", "output"
// or "details".
const char* CompactPlaceName(CompactPlace place);

} // namespace dravelin::finder
