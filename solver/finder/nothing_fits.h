// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <vector>

namespace dravelin::finder {

// Why no divider is left: `unlimited` holds the sections the request finds
// without its limits (with kMaxTop rows each and every row shown); counts,
// for each limit given, how many of their rows it removes alone.
NothingFits CountWhyNothingFits(const std::vector<FinderSection>& unlimited,
                                const DividerLimits& limits);

} // namespace dravelin::finder
