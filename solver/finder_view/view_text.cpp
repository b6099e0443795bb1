// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/view_text.h"

#include "solver/windows1252.h"

namespace dravelin::finder {

// Converts an engine text for the view by handing it whole to ReportToUtf8.
std::string ViewText(const std::string& engineText) {
    return ReportToUtf8(engineText);
}

} // namespace dravelin::finder
