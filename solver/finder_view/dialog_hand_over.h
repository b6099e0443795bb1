// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <string>
#include <string_view>

namespace dravelin::finder {

// What the calculator hands to the finder when it opens it: its fields as
// the finder's fields read them (UTF-8), its series and whether it allows
// pairs. A window that opens without the calculator starts from these
// defaults.
struct FinderPrefill {
    std::string u1;
    std::string u2;
    std::string rges;
    int seriesSize = kDefaultSeries;
    bool allowPairs = false;
};

// One calculator field's text (UTF-8) as a finder field: a number the
// calculator accepts (ParseDialogNumber) in plain decimals with the fewest
// digits that read back, so 1e23 becomes "100000000000000000000000" and no
// binary tail like "99999999999999991611392" appears; anything else as
// typed without the blanks around it (TrimFieldText, Unicode spaces too), so
// the finder marks it as the calculator would.
std::string FinderFieldFromDialog(std::string_view text);

} // namespace dravelin::finder
