// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/shown_sections.h"

#include "ui/finder/result_rows.h"

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderResult;
using dravelin::finder::FinderSection;

namespace {

// The sizes of divider the finder searches: two single parts always; with
// pairs also three parts unless both legs are fixed single parts, and four
// unless either is.
std::vector<int> SearchedParts(const FinderRequest& request) {
    std::vector<int> parts = {2};
    const bool r1Fixed = request.r1.fixed.has_value();
    const bool r2Fixed = request.r2.fixed.has_value();
    if (request.allowPairs && !(r1Fixed && r2Fixed)) {
        parts.push_back(3);
    }
    if (request.allowPairs && !r1Fixed && !r2Fixed) {
        parts.push_back(4);
    }
    return parts;
}

} // namespace

QString HeadingLine(const ShownSection& section) {
    return section.note.isEmpty() ? section.heading
                                  : section.heading + QStringLiteral(" – ") + section.note;
}

std::vector<ShownSection> ShownSections(const FinderRequest& request, const FinderResult& result) {
    std::vector<ShownSection> shown;
    for (const int parts : SearchedParts(request)) {
        ShownSection section;
        section.parts = parts;
        section.heading = SectionTitle(parts);
        FinderSection none;
        none.parts = parts;
        const FinderSection* found = &none;
        for (std::size_t s = 0; s < result.sections.size(); ++s) {
            if (result.sections[s].parts == parts) {
                section.found = static_cast<int>(s);
                found = &result.sections[s];
            }
        }
        section.note = SectionNoteText(request, *found);
        shown.push_back(section);
    }
    return shown;
}
