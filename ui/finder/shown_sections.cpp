// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/shown_sections.h"

#include "ui/finder/result_rows.h"

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FinderSection;

// Builds the section list from the part counts the request searched, looking each one up in the
// result, and joins heading and note for display. The dash appears only when there is a note to
// follow it.
QString HeadingLine(const ShownSection& section) {
    return section.note.isEmpty() ? section.heading
                                  : section.heading + QStringLiteral(" – ") + section.note;
}

std::vector<ShownSection> ShownSections(const FinderRequest& request, const FinderResult& result) {
    std::vector<ShownSection> shown;
    for (const int parts : dravelin::finder::SearchedSectionParts(request)) {
        ShownSection section;
        section.parts = parts;
        section.heading = SectionTitle(parts);
        // Gives SectionNoteText an empty section with the right part count when the result has
        // none. With 2 and 3 searched and only 3 in the result, `found` becomes -1, then 0.
        FinderSection none;
        none.parts = parts;
        const FinderSection* found = &none;
        for (std::size_t s = 0; s < result.sections.size(); ++s) {
            if (result.sections[s].parts == parts) {
                section.found = static_cast<int>(s);
                found = &result.sections[s];
            }
        }
        section.note = SectionNoteText(request, result, *found);
        shown.push_back(section);
    }
    return shown;
}
