// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/design_sheet.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder_view/finder_text.h"

#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::Pairs;
using testing::Tolerance;
using testing::TwelveToFive;
using texts::Language;

// Runs a real search, picks one row of it, builds that row's design sheet and compares the sheet
// with texts written out in the cases and with figures formatted afresh from the row's divider.
// Each case fixes request, row index and language together, since the title carries the part count
// and the row's number within its section. The row refers to a divider inside the search result,
// so the result has to stay alive while the row is used. Two further tests build a sheet around a
// hand-made divider and compare the two ways of finding a row.
struct SheetCase {
    const char* name;
    FinderRequest request;
    std::size_t index; // of the row, counting through the sections
    Language language;
    std::string title;
    std::string request0; // the first line of the request
    std::vector<std::string> designators;
    bool rangeShown;
    std::string toleranceNote; // the note of a missing tolerance, empty when given
};

// GoogleTest builds the test's full name from this, so a case name may hold letters, digits and
// underscores, and no two cases of the suite may share one.
std::string NameOf(const ::testing::TestParamInfo<SheetCase>& param) {
    return param.param.name;
}

class DesignSheetContent : public ::testing::TestWithParam<SheetCase> {};

INSTANTIATE_TEST_SUITE_P(
    Rows, DesignSheetContent,
    ::testing::Values(
        SheetCase{"germanWithTolerance",
                  Tolerance(TwelveToFive(), 0.01),
                  0,
                  Language::kGerman,
                  "Entwurfsblatt: 2 Widerstände, Nr. 1",
                  "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Widerstand 9 kOhm bis 11 kOhm",
                  {"R1", "R2"},
                  true,
                  ""},
        SheetCase{"englishWithout",
                  TwelveToFive(),
                  1,
                  Language::kEnglish,
                  "Design sheet: 2 resistors, no. 2",
                  "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Resistance 9 kOhm to 11 kOhm",
                  {"R1", "R2"},
                  false,
                  "No tolerance given: the sheet shows no ranges of the voltage."},
        // Five rows of two parts come first; the sixth row is the best of three.
        SheetCase{"pairRow",
                  Tolerance(Pairs(TwelveToFive()), 0.05),
                  5,
                  Language::kGerman,
                  "Entwurfsblatt: 3 Widerstände, Nr. 1",
                  "E12 (IEC 60063), U1 = 12 V, U2 = 5 V, Widerstand 9 kOhm bis 11 kOhm",
                  {},
                  true,
                  ""}),
    NameOf);

// Compares the finished text, so a figure is found when the sheet formats it exactly as
// FormatFigure does, unit and rounding included.
bool HasValue(const DesignSheet& sheet, const std::string& value) {
    return std::any_of(sheet.figures.begin(), sheet.figures.end(),
                       [&](const SheetFigure& f) { return f.value == value; });
}

TEST_P(DesignSheetContent, HoldsTheRequestPartsFiguresAndChartOfTheRow) {
    const SheetCase& c = GetParam();
    const FinderResult result = FindDividers(c.request);
    const std::optional<ResultRow> row = RowAtIndex(result, c.index);
    // Ends the test here when the index lies past the last row; the lines below dereference the
    // optional without a further check.
    ASSERT_TRUE(row.has_value());
    const DesignSheet sheet = BuildDesignSheet(c.request, *row, c.language);
    const FoundDivider& d = *row->divider;

    EXPECT_EQ(sheet.title, c.title);
    ASSERT_FALSE(sheet.request.empty());
    EXPECT_EQ(sheet.request[0], c.request0);

    ASSERT_EQ(sheet.partsRows.size(), static_cast<std::size_t>(row->parts));
    // A row shorter or longer than the headings would shift its cells against the columns.
    for (const std::vector<std::string>& part : sheet.partsRows) {
        EXPECT_EQ(part.size(), sheet.partColumns.size());
    }
    // An empty list in the case means that the designators are not compared, as in pairRow; the
    // count of part rows above is still checked there.
    if (!c.designators.empty()) {
        std::vector<std::string> designators;
        for (const std::vector<std::string>& part : sheet.partsRows) {
            // The designator is expected in the first cell of a part's row.
            designators.push_back(part.front());
        }
        EXPECT_EQ(designators, c.designators);
    }

    EXPECT_TRUE(HasValue(sheet, FormatFigure(d.u2AtU1, "V")));
    EXPECT_TRUE(HasValue(sheet, FormatFigure(d.current, "A")));
    // Both ends of the range must be among the figures, and the divider itself must have a range,
    // which it gets from the request's tolerance.
    if (c.rangeShown) {
        ASSERT_TRUE(d.u2Range.has_value());
        EXPECT_TRUE(HasValue(sheet, FormatFigure(d.u2Range->low, "V")));
        EXPECT_TRUE(HasValue(sheet, FormatFigure(d.u2Range->high, "V")));
    }
    for (const SheetFigure& figure : sheet.figures) {
        EXPECT_FALSE(figure.label.empty());
        EXPECT_FALSE(figure.value.empty()) << figure.label;
    }

    // With a note given, this asks for that exact text. With an empty toleranceNote it looks for a
    // blank note instead, and the check then demands that the sheet has none.
    const bool noted =
        std::find(sheet.notes.begin(), sheet.notes.end(), c.toleranceNote) != sheet.notes.end();
    EXPECT_EQ(noted, !c.toleranceNote.empty());

    ASSERT_EQ(sheet.chart.bars.size(), 1U);
    // The row's section alone: its heading, then its bar.
    ASSERT_EQ(sheet.chart.sections.size(), 1U);
    // rfind with position 0 matches at the very start, so this is a test for a prefix: the heading
    // may go on after the section's name.
    EXPECT_EQ(sheet.chart.sections[0].heading.rfind(SectionHeading(row->parts, c.language), 0), 0U);
    ASSERT_EQ(sheet.chart.lines.size(), 2U);
    EXPECT_FALSE(sheet.chart.lines[0].bar.has_value());
    // The line refers to its bar by position in this chart, which is 0 whatever the row. The bar's
    // number below stays that of the row, so englishWithout has bar 0 with number 2.
    EXPECT_EQ(sheet.chart.lines[1].bar, std::optional<std::size_t>(0));
    EXPECT_EQ(sheet.chart.bars[0].nominal, d.u2AtU1);
    EXPECT_EQ(sheet.chart.bars[0].number, static_cast<int>(row->number));
    // The axis may touch the bar's ends here; the test asks no more than that the bar is not cut
    // off.
    EXPECT_LE(sheet.chart.axisLow, sheet.chart.bars[0].low);
    EXPECT_GE(sheet.chart.axisHigh, sheet.chart.bars[0].high);
}

TEST(DesignSheet, NotesAPartBeyondTheCommonRatings) {
    // 24 V across 100 + 100 Ohm drives 0.12 A, so each part takes 0.12^2 * 100 = 1.44 W and twice
    // that, 2.88 W, lies above the largest rating of 1 W.
    const FinderRequest request = Tolerance(testing::Divider(24.0, 12.0), 0.01);
    const FoundLeg hundred{100.0, LegKind::kSingle, 100.0, 0.0};
    const FoundDivider d = DescribeDivider(hundred, hundred, request);
    // The row is put together by hand and points to the local d, so d must outlive the call.
    const DesignSheet sheet = BuildDesignSheet(request, {2, 1, &d}, Language::kGerman);
    // The whole list is compared, order included: the general rule first, then R1, then R2. As the
    // request has a tolerance, no note about a missing one may appear.
    EXPECT_EQ(sheet.notes,
              (std::vector<std::string>{
                  "Belastbarkeit: die kleinste übliche (1/16, 1/10, 1/8, 1/4, 1/2, 1 W), die "
                  "mindestens das Doppelte der Leistung trägt.",
                  "R1: das Doppelte der Leistung (1.44 W) übersteigt 1 W; die Belastbarkeit ist "
                  "selbst zu wählen.",
                  "R2: das Doppelte der Leistung (1.44 W) übersteigt 1 W; die Belastbarkeit ist "
                  "selbst zu wählen."}));
}

// Rows are found by the table's index through the sections and by the
// report's number within a section; both give the same row.
TEST(ResultRows, CountThroughTheSectionsAsTheTableAndTheReportDo) {
    const FinderResult result = FindDividers(Pairs(TwelveToFive()));
    // Runs on from section to section, while n starts again at 1 in each, as the report numbers
    // its dividers.
    std::size_t index = 0;
    for (const FinderSection& section : result.sections) {
        for (std::size_t n = 1; n <= section.dividers.size(); ++n, ++index) {
            const std::optional<ResultRow> byIndex = RowAtIndex(result, index);
            const std::optional<ResultRow> bySection = RowInSection(result, section.parts, n);
            ASSERT_TRUE(byIndex && bySection);
            // Compares addresses, not figures: the row must point at the divider held in the
            // result, not at a copy of it.
            EXPECT_EQ(byIndex->divider, &section.dividers[n - 1]);
            EXPECT_EQ(bySection->divider, byIndex->divider);
            EXPECT_EQ(byIndex->number, n);
            EXPECT_EQ(byIndex->parts, section.parts);
        }
        // Numbers within a section start at 1, so 0 and one past the last must both come back
        // empty rather than wrap or reach into the next section.
        EXPECT_FALSE(RowInSection(result, section.parts, 0).has_value());
        EXPECT_FALSE(RowInSection(result, section.parts, section.dividers.size() + 1));
    }
    // After the loops the index equals the count of rows, the first value that names none.
    EXPECT_FALSE(RowAtIndex(result, index).has_value());
    EXPECT_FALSE(RowInSection(result, 5, 1).has_value());
}

} // namespace
} // namespace dravelin::finder
