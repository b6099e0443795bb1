// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/shown_sections.h"

#include "solver/finder_view/finder_status.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin::finder {
namespace {

// 12 V to 5 V from E12 in 10 kOhm +- 10 %, with or without pairs.
FinderRequest TwelveToFive(bool pairs) {
    // Hands the flag on to the shared request, so both variants differ only in whether pairs are
    // allowed.
    return testing::Pairs(testing::TwelveToFive(), pairs);
}

// Every searched section once, in order of parts, its rows where the
// result's numbering puts them.
TEST(ShownSections, ShowEverySearchedSectionWithItsRows) {
    for (const bool pairs : {false, true}) {
        const FinderRequest request = TwelveToFive(pairs);
        const FinderResult result = FindDividers(request);
        // ShownSections also accepts results without rows, so this makes sure that the row checks
        // below have something to work on.
        ASSERT_EQ(result.status, FinderStatus::kFound);
        const std::vector<ShownSection> shown = ShownSections(request, result);
        ASSERT_EQ(shown.size(), SearchedSectionParts(request).size());
        // Number of rows in the sections already visited, which is where the next section has to
        // start.
        std::size_t row = 0;
        for (const ShownSection& section : shown) {
            SCOPED_TRACE(section.headingLine);
            EXPECT_EQ(section.heading, std::to_string(section.parts) + " Widerstände");
            // The dash appears only together with a note; without one the line is the bare heading
            // and has no trailing separator.
            EXPECT_EQ(section.headingLine, section.note.empty()
                                               ? section.heading
                                               : section.heading + " – " + section.note);
            // Rows are numbered across sections. Sections with 4, 0 and 3 rows would start at 0, 4
            // and 4, so an empty section shares its start with the one after it.
            EXPECT_EQ(section.firstRow, row);
            // The result holds a section without rows only to say what it left out.
            if (!section.found) {
                EXPECT_EQ(section.rows, 0U);
            } else {
                // found is an index into result.sections and may be used only when it is set. It
                // ties the shown section to the one whose dividers it counts.
                EXPECT_EQ(result.sections[*section.found].parts, section.parts);
                EXPECT_EQ(result.sections[*section.found].dividers.size(), section.rows);
            }
            row += section.rows;
        }
    }
}

// A section the search found nothing for keeps its heading and says why.
TEST(ShownSections, KeepAnEmptySectionWithItsReason) {
    FinderRequest request = TwelveToFive(true);
    // So tight that no two E12 values qualify for 12 V to 5 V, which needs a ratio of exactly 7 to
    // 5.
    request.maxDeviation = 1e-12;
    const FinderResult result = FindDividers(request);
    const std::vector<ShownSection> shown = ShownSections(request, result);
    // Calling front on an empty vector is undefined, so the test has to stop here in that case.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().rows, 0U);
    EXPECT_EQ(shown.front().headingLine, "2 Widerstände – keiner innerhalb max. Abweichung");
}

constexpr texts::Language kDe = texts::Language::kGerman;
constexpr texts::Language kEn = texts::Language::kEnglish;

// The expected text covers the singular for exactly 1, the plural for 0 and above, and 1234
// without a thousands separator.
struct CopiedCase {
    texts::Language language;
    std::size_t rows;
    const char* text;
};

class CopiedRowsTest : public ::testing::TestWithParam<CopiedCase> {};

TEST_P(CopiedRowsTest, CountsTheRows) {
    EXPECT_EQ(CopiedRowsText(GetParam().language, GetParam().rows), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Counts, CopiedRowsTest,
                         ::testing::Values(CopiedCase{kDe, 1, "1 Zeile kopiert."},
                                           CopiedCase{kDe, 2, "2 Zeilen kopiert."},
                                           CopiedCase{kDe, 0, "0 Zeilen kopiert."},
                                           CopiedCase{kEn, 1, "1 row copied."},
                                           CopiedCase{kEn, 1234, "1234 rows copied."},
                                           CopiedCase{kEn, 0, "0 rows copied."}));

// All four combinations: kAfterTypingPause waits whatever the flag says, while kAtOnceWhenIdle
// waits only when the flag is true.
TEST(SearchStart, WaitsForTheTypingPauseByFrontEnd) {
    EXPECT_TRUE(WaitsForTypingPause(SearchStart::kAfterTypingPause, false));
    EXPECT_TRUE(WaitsForTypingPause(SearchStart::kAfterTypingPause, true));
    EXPECT_FALSE(WaitsForTypingPause(SearchStart::kAtOnceWhenIdle, false));
    EXPECT_TRUE(WaitsForTypingPause(SearchStart::kAtOnceWhenIdle, true));
}

} // namespace
} // namespace dravelin::finder
