// SPDX-License-Identifier: GPL-3.0-or-later
// The page's design sheet answer: the engine's sheet and parts list of the
// row the page names by its section and number, nothing for a row that is
// not listed.
#include "web/bridge/design_sheet_answer.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder_view/design_sheet.h"
#include "solver/finder_view/parts_list.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin::web {
namespace {

// Both tests ask for rows of this one search, and their row numbers depend on it: `rows` 3 caps
// each section at three rows, and with `pairs` 1 there are sections of 2, 3 and 4 parts. It must
// read without a fault, since the first test dereferences the parsed request directly.
const char* const kRequest = "u1\t12\nu2\t3.3\nrges\t10k\nwindow\t10\ntolerance\t1\n"
                             "load\t\nmaxDeviation\t\nrows\t3\nseries\t12\npairs\t1";

// Names a row as the page does: the section by its count of parts, then the place within it,
// counted from 1.
struct SheetRowCase {
    int parts;
    std::size_t number;
    texts::Language language;
};

class DesignSheetAnswer : public ::testing::TestWithParam<SheetRowCase> {};

// Each section is asked for once, and number 2 shows that the answer does not just take a
// section's first row.
INSTANTIATE_TEST_SUITE_P(Rows, DesignSheetAnswer,
                         ::testing::Values(SheetRowCase{2, 1, texts::Language::kGerman},
                                           SheetRowCase{3, 2, texts::Language::kEnglish},
                                           SheetRowCase{4, 1, texts::Language::kGerman}));

TEST_P(DesignSheetAnswer, CarriesTheSheetAndPartsListOfThatRow) {
    const SheetRowCase& c = GetParam();
    const FinderFieldTexts texts = ParseFinderFieldTexts(kRequest);
    const finder::FinderRequest request = *ReadFieldsWithReasons(texts).request;
    const finder::FinderResult result = finder::FindDividers(request);
    const std::optional<finder::ResultRow> row = finder::RowInSection(result, c.parts, c.number);
    ASSERT_TRUE(row.has_value());
    // The expected values come straight from the engine, so the test holds no figures of its own.
    const finder::DesignSheet sheet = finder::BuildDesignSheet(request, *row, c.language);

    const std::string answer = DesignSheetForFields(texts, c.parts, c.number, c.language);
    // rfind from position 0 can match only at the very start, so the title must be the first line.
    EXPECT_EQ(answer.rfind("title\t" + sheet.title + "\n", 0), 0U) << answer;
    const std::size_t csv = answer.find("\ncsv\n");
    ASSERT_NE(csv, std::string::npos);
    // The marker is 5 characters long; everything after it must be the CSV, with nothing
    // following.
    EXPECT_EQ(answer.substr(csv + 5), finder::FormatPartsListCsv(request, *row->divider));
    for (const std::vector<std::string>& part : sheet.partsRows) {
        // The leading newline ties the match to the start of a line; the closing tab leaves the
        // later cells open.
        EXPECT_NE(answer.find("\npart\t" + part[0] + "\t" + part[1] + "\t"), std::string::npos)
            << part[0];
    }
    for (const finder::SheetFigure& figure : sheet.figures) {
        EXPECT_NE(answer.find("\nfigure\t" + figure.label + "\t" + figure.value + "\n"),
                  std::string::npos)
            << figure.label;
    }
    // Equal first and last positions rule out a second bar.
    EXPECT_EQ(answer.find("chartbar\t"), answer.rfind("chartbar\t")); // the one row alone
}

TEST(DesignSheetAnswer, IsEmptyForARowThatIsNotListed) {
    const FinderFieldTexts texts = ParseFinderFieldTexts(kRequest);
    EXPECT_EQ(DesignSheetForFields(texts, 2, 4), ""); // three rows per section
    EXPECT_EQ(DesignSheetForFields(texts, 2, 0), "");
    // Four parts is the largest section of this search.
    EXPECT_EQ(DesignSheetForFields(texts, 5, 1), "");
    // A field that cannot be read gives the same empty answer, not a fault line.
    EXPECT_EQ(DesignSheetForFields(ParseFinderFieldTexts("u1\t12\nu2\tx"), 2, 1), "");
}

} // namespace
} // namespace dravelin::web
