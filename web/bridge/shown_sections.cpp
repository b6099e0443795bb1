// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/shown_sections.h"

#include "solver/finder/find_dividers.h"

namespace dravelin::web {

// Walks the sizes searched, not the sections found, so the request sets the order and a size
// without a result keeps its place.
std::vector<finder::FinderSection> ShownSections(const finder::FinderRequest& request,
                                                 const finder::FinderResult& result) {
    std::vector<finder::FinderSection> shown;
    for (const int parts : finder::SearchedSectionParts(request)) {
        finder::FinderSection section;
        section.parts = parts;
        // Without a match the section keeps just its parts; if several matched, the last would
        // win.
        for (const finder::FinderSection& found : result.sections) {
            if (found.parts == parts) {
                section = found;
            }
        }
        shown.push_back(section);
    }
    return shown;
}

} // namespace dravelin::web
