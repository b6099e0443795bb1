// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <vector>

namespace dravelin::web {

// The sections the page shows for a search, in order of parts: every size
// of divider the finder searched for the request, as the window lists them,
// a size it found no divider of as a section without rows (its note then
// says why, "keiner innerhalb max. Abweichung").
std::vector<finder::FinderSection> ShownSections(const finder::FinderRequest& request,
                                                 const finder::FinderResult& result);

} // namespace dravelin::web
