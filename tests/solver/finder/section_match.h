// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <vector>

namespace dravelin::finder::testing {

// The finder's sections against the brute force's: section for section,
// row for row, bit for bit, with the rows left out.
void ExpectSameSections(const std::vector<FinderSection>& actual,
                        const std::vector<FinderSection>& expected);

// The finder finds rows for `request`, and they are the brute force's
// (BruteForceSections), which finds some too.
void ExpectFindsTheEnumeratedRows(const FinderRequest& request);

} // namespace dravelin::finder::testing
