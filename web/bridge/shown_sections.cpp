// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/shown_sections.h"

namespace dravelin::web {

namespace {

std::vector<int> SearchedParts(const finder::FinderRequest& request) {
    const bool r1Fixed = request.r1.fixed.has_value();
    const bool r2Fixed = request.r2.fixed.has_value();
    std::vector<int> parts = {2};
    if (request.allowPairs && !(r1Fixed && r2Fixed)) {
        parts.push_back(3);
    }
    if (request.allowPairs && !r1Fixed && !r2Fixed) {
        parts.push_back(4);
    }
    return parts;
}

} // namespace

std::vector<finder::FinderSection> ShownSections(const finder::FinderRequest& request,
                                                 const finder::FinderResult& result) {
    std::vector<finder::FinderSection> shown;
    for (const int parts : SearchedParts(request)) {
        finder::FinderSection section;
        section.parts = parts;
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
