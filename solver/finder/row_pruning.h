// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <vector>

namespace dravelin::finder {

// A row of 3 or 4 parts improves on fewer parts when its error's bucket on
// the ranking grid is smaller than the best bucket of every section with
// fewer parts (their first rows); otherwise more parts buy nothing.
// `buckets[s][i]` is the bucket of row i of sections[s], sections in
// ascending parts. Marks the rows that do not improve
// (improvesOnFewerParts = false); without showAll removes them instead and
// counts them in the section's leftOut. Rows rank by bucket first, so the
// rows kept are a leading stretch of each section.
void PruneRows(std::vector<FinderSection>& sections,
               const std::vector<std::vector<double>>& buckets, bool showAll);

} // namespace dravelin::finder
