// SPDX-License-Identifier: GPL-3.0-or-later
// The page lists every size of divider the finder searched, the ones it
// found as found, the others as sections without rows that say why.
#include "web/bridge/shown_sections.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::web {
namespace {

using finder::FinderRequest;

// The common request of the cases, 12 V down to 3.3 V, which each case then narrows by changing
// single fields.
FinderRequest Divider(int series, bool pairs) {
    FinderRequest request;
    request.seriesSize = series;
    request.u1 = 12.0;
    request.u2 = 3.3;
    request.window = finder::WindowAround(10e3, 10.0);
    request.allowPairs = pairs;
    return request;
}

struct Case {
    const char* name;
    FinderRequest request;
    std::vector<int> parts; // the sections shown
};

// The expected sizes follow from the parts a side may have. Without pairs each side is one
// resistor, so 2 in all; with pairs each side is one or two, so 2, 3 or 4. A fixed side counts as
// one part, which leaves 2 or 3, and with both fixed only 2 remains.
std::vector<Case> Cases() {
    std::vector<Case> cases = {{"single parts", Divider(24, false), {2}},
                               {"pairs", Divider(24, true), {2, 3, 4}}};
    Case tight{"pairs within 0.05 %", Divider(6, true), {2, 3, 4}};
    // The deviation is a fraction, not a percentage: 0.0005 is the 0.05 % in the case's name.
    tight.request.maxDeviation = 0.0005;
    cases.push_back(tight);
    Case r1{"R1 fixed", Divider(24, true), {2, 3}};
    r1.request.r1.fixed = 6.8e3;
    cases.push_back(r1);
    Case r2{"R2 fixed", Divider(24, true), {2, 3}};
    r2.request.r2.fixed = 2.7e3;
    cases.push_back(r2);
    Case both{"both fixed", Divider(24, true), {2}};
    both.request.r1.fixed = 6.8e3;
    both.request.r2.fixed = 2.7e3;
    // Both resistors are given, so the total is already settled at 6.8k + 2.7k = 9.5k, and the
    // request goes without a window.
    both.request.window.reset();
    cases.push_back(both);
    return cases;
}

TEST(ShownSectionsTest, ListsEverySearchedSizeWithTheFindersRows) {
    for (const Case& c : Cases()) {
        // Checked before the search, so that a case with a faulty request stops the test here and
        // is named, instead of failing later through an odd result.
        ASSERT_EQ(finder::CheckRequest(c.request), finder::RequestFault::kNone) << c.name;
        const finder::FinderResult result = finder::FindDividers(c.request);
        const std::vector<finder::FinderSection> shown = ShownSections(c.request, result);
        std::vector<int> parts;
        for (const finder::FinderSection& section : shown) {
            parts.push_back(section.parts);
            // Stays empty when the finder has no section of this size; that decides which of the
            // two sets of checks below applies.
            std::optional<finder::FinderSection> found;
            for (const finder::FinderSection& s : result.sections) {
                if (s.parts == section.parts) {
                    found = s;
                }
            }
            if (found) {
                EXPECT_EQ(section.dividers.size(), found->dividers.size()) << c.name;
                EXPECT_EQ(section.leftOut, found->leftOut) << c.name;
            } else {
                EXPECT_TRUE(section.dividers.empty()) << c.name;
                // A section the page adds itself has no rows, so it must come with a note that
                // gives the reason.
                EXPECT_FALSE(finder::SectionNote(c.request, section).empty()) << c.name;
            }
        }
        // Compares the order too: the sections are expected from the fewest parts to the most,
        // without repeats.
        EXPECT_EQ(parts, c.parts) << c.name;
        // Nothing the finder found is left out.
        for (const finder::FinderSection& s : result.sections) {
            EXPECT_NE(std::find(parts.begin(), parts.end(), s.parts), parts.end()) << c.name;
        }
    }
}

// With a tight largest deviation, E6 has no divider of two single parts:
// the page still shows that section, saying so.
TEST(ShownSectionsTest, SaysWhyASectionHasNoRows) {
    FinderRequest request = Divider(6, true);
    request.maxDeviation = 0.0005;
    const finder::FinderResult result = finder::FindDividers(request);
    ASSERT_EQ(result.status, finder::FinderStatus::kFound);
    // If the finder itself had a section of 2 parts, the checks below would say nothing about an
    // added one, so the test stops here.
    ASSERT_NE(result.sections.front().parts, 2); // the precondition of this case
    const std::vector<finder::FinderSection> shown = ShownSections(request, result);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().parts, 2);
    EXPECT_TRUE(shown.front().dividers.empty());
    EXPECT_EQ(finder::SectionNote(request, shown.front()), "keiner innerhalb max. Abweichung");
}

} // namespace
} // namespace dravelin::web
