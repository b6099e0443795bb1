// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/shown_sections.h"

#include "solver/finder_view/finder_notes.h"
#include "solver/finder_view/finder_text.h"

namespace dravelin::finder {
namespace {

// The index of the result's section of `parts` parts and the number of rows
// before it; none when the search found no row with that many parts.
std::optional<std::size_t> FoundSection(const FinderResult& result, int parts,
                                        std::size_t& rowsBefore) {
    rowsBefore = 0;
    for (std::size_t s = 0; s < result.sections.size(); ++s) {
        if (result.sections[s].parts == parts) {
            return s;
        }
        rowsBefore += result.sections[s].dividers.size();
    }
    return std::nullopt;
}

} // namespace

std::vector<ShownSection> ShownSections(const FinderRequest& request, const FinderResult& result,
                                        texts::Language language) {
    std::vector<ShownSection> shown;
    for (const int parts : SearchedSectionParts(request)) {
        ShownSection section;
        section.parts = parts;
        section.heading = SectionHeading(parts, language);
        section.found = FoundSection(result, parts, section.firstRow);
        FinderSection none;
        none.parts = parts;
        const FinderSection& found = section.found ? result.sections[*section.found] : none;
        section.rows = found.dividers.size();
        section.note = ShownSectionNote(request, result, found, language);
        section.headingLine =
            section.note.empty() ? section.heading : section.heading + " – " + section.note;
        shown.push_back(section);
    }
    return shown;
}

} // namespace dravelin::finder
