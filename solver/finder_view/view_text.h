// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace dravelin::finder {

// An engine text (Windows-1252, CR LF like the report) as the finder's view
// hands every text on: UTF-8 with LF line ends. The one place the view
// converts, so the window and the page never do.
std::string ViewText(const std::string& engineText);

} // namespace dravelin::finder
