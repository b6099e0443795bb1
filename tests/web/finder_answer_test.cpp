// SPDX-License-Identifier: GPL-3.0-or-later
// The page's finder answer holds the finder's own result: the rows of every
// section in order, the CSV of `find --csv`, and the faults of the fields.
#include "web/bridge/finder_answer.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder/finder_csv.h"
#include "solver/finder/finder_text.h"
#include "solver/windows1252.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dravelin::web {
namespace {

std::vector<std::vector<std::string>> Lines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text.substr(0, text.find("\ncsv\n")));
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
             start = tab + 1) {
            cells.push_back(line.substr(start, tab - start));
        }
        cells.push_back(line.substr(start));
        lines.push_back(cells);
    }
    return lines;
}

TEST(FinderAnswerTest, HoldsTheFindersRowsAndCsv) {
    const std::string request = "u1\t12\nu2\t3.3\nrges\t10k\nwindow\t10\ntolerance\t1\n"
                                "load\t\nmaxDeviation\t\nrows\t3\nseries\t12\npairs\t1";
    const FinderFieldTexts texts = ParseFinderFieldTexts(request);
    const FinderFieldReading reading = ReadFieldsWithReasons(texts);
    ASSERT_TRUE(reading.request.has_value());
    const finder::FinderResult result = finder::FindDividers(*reading.request);
    ASSERT_EQ(result.status, finder::FinderStatus::kFound);

    const std::string answer = AnswerFinderFields(texts);
    std::vector<std::string> legs;
    for (const auto& line : Lines(answer)) {
        if (line[0] == "row") {
            ASSERT_EQ(line.size(), 16u); // kind, parts, 11 cells, 3 numbers
            legs.push_back(line[2] + " | " + line[3]);
        }
    }
    std::vector<std::string> expected;
    for (const finder::FinderSection& section : result.sections) {
        for (const finder::FoundDivider& d : section.dividers) {
            expected.push_back(ReportToUtf8(finder::FormatLeg(d.r1)) + " | " +
                               ReportToUtf8(finder::FormatLeg(d.r2)));
        }
    }
    EXPECT_EQ(legs, expected);
    const std::size_t csv = answer.find("\ncsv\n");
    ASSERT_NE(csv, std::string::npos);
    EXPECT_EQ(answer.substr(csv + 5), finder::FormatFinderCsv(*reading.request, result));
}

TEST(FinderAnswerTest, NamesTheFaultsAndSearchesNothing) {
    const std::string answer =
        AnswerFinderFields(ParseFinderFieldTexts("u1\t12\nu2\t\nrges\t10k\nrows\tx"));
    const auto lines = Lines(answer);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"fault", "u2", "Bitte einen Wert eingeben."}));
    EXPECT_EQ(lines[1][1], "rows");
}

} // namespace
} // namespace dravelin::web
