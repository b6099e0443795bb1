// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/nothing_fits.h"

#include "solver/finder/divider_limits.h"

#include <algorithm>

namespace dravelin::finder {

NothingFits CountWhyNothingFits(const std::vector<FinderSection>& unlimited,
                                const DividerLimits& limits) {
    NothingFits why;
    for (const Limit limit : GivenLimits(limits)) {
        why.removedBy.push_back({limit, 0});
    }
    for (const FinderSection& section : unlimited) {
        why.candidates += section.dividers.size();
        why.capped = why.capped || section.dividers.size() >= static_cast<std::size_t>(kMaxTop);
        for (const FoundDivider& d : section.dividers) {
            DividerFigures figures;
            figures.current = d.current;
            figures.powerR1 = d.powerR1;
            figures.powerR2 = d.powerR2;
            figures.outputResistance = d.outputResistance;
            figures.smallestPart = std::min(SmallestPart(d.r1), SmallestPart(d.r2));
            figures.largestPart = std::max(LargestPart(d.r1), LargestPart(d.r2));
            for (LimitCount& count : why.removedBy) {
                if (!Meets(count.limit, limits, figures)) {
                    ++count.removed;
                }
            }
        }
    }
    why.together = std::all_of(why.removedBy.begin(), why.removedBy.end(),
                               [&](const LimitCount& c) { return c.removed < why.candidates; });
    return why;
}

} // namespace dravelin::finder
