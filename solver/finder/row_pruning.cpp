// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/row_pruning.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace dravelin::finder {

// Drops rows that do no better than the best row of the earlier sections, unless all are to be
// shown. Sections must come by rising part count, with buckets[s][i] belonging to row i of section
// s and the smallest bucket first.
void PruneRows(std::vector<FinderSection>& sections,
               const std::vector<std::vector<double>>& buckets, bool showAll) {
    // The best bucket of the sections seen so far, all of fewer parts.
    double bestOfFewer = std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        FinderSection& section = sections[s];
        const std::vector<double>& rowBuckets = buckets[s];
        const double best = rowBuckets.empty() ? bestOfFewer : rowBuckets.front();
        if (section.parts > 2) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < section.dividers.size(); ++i) {
                // An equal bucket is no improvement: after a best of 2, a row in bucket 2 goes and
                // one in bucket 1 stays.
                const bool improves = rowBuckets[i] < bestOfFewer;
                section.dividers[i].improvesOnFewerParts = improves;
                if (improves || showAll) {
                    // kept never passes i, so no unread row is overwritten.
                    section.dividers[kept++] = section.dividers[i];
                }
            }
            section.leftOut = static_cast<int>(section.dividers.size() - kept);
            section.dividers.resize(kept);
        }
        bestOfFewer = std::min(bestOfFewer, best);
    }
}

} // namespace dravelin::finder
