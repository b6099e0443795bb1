// SPDX-License-Identifier: GPL-3.0-or-later
// The page's finder answer holds the finder's own result: the rows of every
// section in order, the CSV of `find --csv`, and the faults of the fields.
#include "web/bridge/finder_answer.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder_view/column_fold.h"
#include "solver/finder_view/compact_row.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_table.h"
#include "solver/finder_view/finder_text.h"
#include "solver/number_chars.h"
#include "tests/solver/texts/german_words.h"

#include <gtest/gtest.h>

#include <optional>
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
    const FieldsWithReasons reading = ReadFieldsWithReasons(texts);
    ASSERT_TRUE(reading.request.has_value());
    const finder::FinderResult result = finder::FindDividers(*reading.request);
    ASSERT_EQ(result.status, finder::FinderStatus::kFound);

    const std::string answer = AnswerFinderFields(texts);
    const std::size_t columns = finder::TableColumns(*reading.request).size();
    std::vector<std::string> legs;
    std::string copy;
    std::size_t headings = 0;
    for (const auto& line : Lines(answer)) {
        if (line[0] == "row") {
            ASSERT_EQ(line.size(), 5 + columns); // kind, parts, 3 numbers, the cells
            legs.push_back(line[5] + " | " + line[6]);
        } else if (line[0] == "column") {
            // with its sort key, a click's direction, its place and its fold rank
            ASSERT_EQ(line.size(), 8u);
            ASSERT_LT(headings, columns);
            // Its place in a compact row, as the engine decides it.
            const finder::ColumnId id = finder::TableColumns(*reading.request)[headings].id;
            EXPECT_EQ(line[6], finder::CompactPlaceName(finder::CompactPlaceOf(id))) << line[1];
            const std::optional<int> fold = finder::FoldRank(id, reading.request->limits);
            EXPECT_EQ(line[7], fold ? std::to_string(*fold) : std::string()) << line[1];
            ++headings;
        } else if (line[0] == "copyheadings" || line[0] == "copy") {
            for (std::size_t i = 1; i < line.size(); ++i) {
                copy += line[i] + (i + 1 < line.size() ? "\t" : "\n");
            }
        }
    }
    EXPECT_EQ(headings, columns);
    // E12 parts with the report's digits, as `find` prints them.
    std::vector<std::string> expected;
    for (const finder::FinderSection& section : result.sections) {
        for (const finder::FoundDivider& d : section.dividers) {
            expected.push_back(finder::FormatLeg(d.r1, 2) + " | " + finder::FormatLeg(d.r2, 2));
        }
    }
    EXPECT_EQ(legs, expected);
    // The page copies what the window copies.
    EXPECT_EQ(copy, finder::FormatCopyRows(*reading.request, result, {}));
    const std::size_t csv = answer.find("\ncsv\n");
    ASSERT_NE(csv, std::string::npos);
    EXPECT_EQ(answer.substr(csv + 5), finder::FormatFinderCsv(*reading.request, result));
}

// The chart's bar of each row is the tolerance range around U2 at U1.
TEST(FinderAnswerTest, GivesEachRowItsBar) {
    const FinderFieldTexts texts = ParseFinderFieldTexts(
        "u1\t12\nu2\t5\nrges\t10k\nwindow\t10\ntolerance\t5\nrows\t2\nseries\t24");
    const FieldsWithReasons reading = ReadFieldsWithReasons(texts);
    ASSERT_TRUE(reading.request.has_value());
    const finder::FinderResult result = finder::FindDividers(*reading.request);
    ASSERT_EQ(result.status, finder::FinderStatus::kFound);
    std::vector<std::vector<double>> bars;
    for (const auto& line : Lines(AnswerFinderFields(texts))) {
        if (line[0] == "row") {
            bars.push_back({std::stod(line[2]), std::stod(line[3]), std::stod(line[4])});
        }
    }
    std::vector<std::vector<double>> expected;
    for (const finder::FoundDivider& d : result.sections.front().dividers) {
        expected.push_back({d.u2Range->low, d.u2AtU1, d.u2Range->high});
    }
    EXPECT_EQ(bars, expected);
}

// A best row far from the wanted output: the page shows the line under the
// section's heading. Vout >= 1.25 V * (1 + 8760 / 240) + 50 uA * 8760 Ohm =
// 47.31 V with R1 at most 240 Ohm and a total of at least 9 kOhm.
TEST(FinderAnswerTest, SaysWhenTheBestRowIsFarFromTheTarget) {
    const std::string answer = AnswerFinderFields(ParseFinderFieldTexts(
        "mode\tregulator\nreference\ttop\nvout\t5\nvref\t1.25\npinCurrent\t50u\nrges\t10k\n"
        "window\t10\nr1Min\t120\nr1Max\t240\nrows\t1\nseries\t24"));
    std::vector<std::string> notes;
    for (const auto& line : Lines(answer)) {
        if (line[0] == "note") {
            notes.push_back(line[1]);
        }
    }
    ASSERT_EQ(notes.size(), 1u) << answer;
    EXPECT_EQ(notes[0], "Bester Teiler verfehlt Vout = 5 V um +882 %: Gesamtwiderstand 9 kOhm bis "
                        "11 kOhm l\xC3\xA4sst mit R1 120 Ohm bis 240 Ohm nur Vout ab 47.31 V zu; "
                        "Vout = 5 V braucht ein anderes Fenster oder einen anderen Bereich "
                        "f\xC3\xBCr R1.");
}

// What the search left out stands under the first section, as the report
// has it under its heading: 1 A drawn from the adjust pin brings Vout
// closest to 5 V as R2 tends to 0, below every decade of parts.
TEST(FinderAnswerTest, SaysWhatTheSearchLeftOut) {
    const std::string answer = AnswerFinderFields(ParseFinderFieldTexts(
        "mode\tregulator\nreference\ttop\nvout\t5\nvref\t1.25\npinCurrent\t-1\nrges\t10k\n"
        "window\t10\nrows\t1\nseries\t24"));
    std::vector<std::string> notes;
    for (const auto& line : Lines(answer)) {
        if (line[0] == "note") {
            notes.push_back(line[1]);
        }
    }
    ASSERT_EQ(notes.size(), 1u) << answer;
    EXPECT_EQ(notes[0], "Bester Teiler verfehlt Vout = 5 V um -75.2 %. Kleinere "
                        "Widerst\xC3\xA4nde nicht durchsucht: ein genauerer Teiler mit ihnen "
                        "ist m\xC3\xB6glich.");
}

TEST(FinderAnswerTest, NamesTheFaultsAndSearchesNothing) {
    const std::string answer =
        AnswerFinderFields(ParseFinderFieldTexts("u1\t12\nu2\t\nrges\t10k\nrows\tx"));
    const auto lines = Lines(answer);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"fault", "u2", "Bitte einen Wert eingeben."}));
    EXPECT_EQ(lines[1][1], "rows");
}

// Every section searched stands in the answer, one without rows too, with
// its heading and the note that says why: E6 has no divider of two single
// parts within 0.05 %, but the pairs have.
TEST(FinderAnswerTest, ListsEverySearchedSectionEmptyOnesIncluded) {
    const std::string answer = AnswerFinderFields(ParseFinderFieldTexts(
        "u1\t12\nu2\t3.3\nrges\t10k\nwindow\t10\nmaxDeviation\t0.05\nseries\t6\npairs\t1"));
    std::vector<std::vector<std::string>> sections; // parts, heading, note, rows
    for (const auto& line : Lines(answer)) {
        if (line[0] == "section") {
            sections.push_back({line[1], line[2], "", "0"});
        } else if (line[0] == "note") {
            sections.back()[2] = line[1];
        } else if (line[0] == "row") {
            sections.back()[3] = std::to_string(std::stoi(sections.back()[3]) + 1);
        }
    }
    ASSERT_EQ(sections.size(), 3u) << answer;
    EXPECT_EQ(sections[0], (std::vector<std::string>{"2", "2 Widerst\xC3\xA4nde",
                                                     "keiner innerhalb max. Abweichung", "0"}));
    EXPECT_EQ(sections[1][0], "3");
    EXPECT_EQ(sections[2][0], "4");
    EXPECT_NE(sections[1][3] + sections[2][3], "00");
}

// The chart's lines hold the engine's model: the axis holds every bar and
// the band, the ticks lie on the axis in order, the bars are the rows' bars
// in the rows' order under their sections' headings, numbered as "Nr.".
TEST(FinderAnswerTest, GivesTheChartAsTheEngineLaysItOut) {
    const std::string answer = AnswerFinderFields(ParseFinderFieldTexts(
        "u1\t12\nu2\t3.3\nrges\t10k\nwindow\t10\ntolerance\t1\nmaxDeviation\t2\nrows\t3\n"
        "series\t12\npairs\t1"));
    double low = 0.0;
    double high = 0.0;
    std::vector<double> ticks;
    std::vector<std::vector<double>> chartBars;
    std::vector<std::vector<double>> rowBars;
    std::vector<std::string> headings;
    std::vector<std::string> sections;
    std::vector<int> numbers;
    std::vector<double> band;
    for (const auto& line : Lines(answer)) {
        if (line[0] == "chartaxis") {
            ASSERT_EQ(line.size(), 4u);
            low = std::stod(line[1]);
            high = std::stod(line[2]);
            EXPECT_EQ(line[3], "U2 bei U1 / V");
        } else if (line[0] == "chartband") {
            band = {std::stod(line[1]), std::stod(line[2])};
        } else if (line[0] == "charttick") {
            ASSERT_EQ(line.size(), 3u);
            ticks.push_back(std::stod(line[1]));
            EXPECT_NEAR(std::stod(line[2]), ticks.back(), 1e-9) << line[2];
        } else if (line[0] == "chartheading") {
            headings.push_back(line[1]);
        } else if (line[0] == "chartbar") {
            ASSERT_EQ(line.size(), 5u);
            chartBars.push_back({std::stod(line[1]), std::stod(line[2]), std::stod(line[3])});
            numbers.push_back(std::stoi(line[4]));
        } else if (line[0] == "section") {
            sections.push_back(line[2]);
        } else if (line[0] == "note") {
            sections.back() += " \xE2\x80\x93 " + line[1];
        } else if (line[0] == "row") {
            rowBars.push_back({std::stod(line[2]), std::stod(line[3]), std::stod(line[4])});
        }
    }
    ASSERT_FALSE(chartBars.empty());
    EXPECT_EQ(chartBars, rowBars);
    EXPECT_EQ(headings, sections);
    ASSERT_EQ(band.size(), 2u);
    EXPECT_DOUBLE_EQ(band[0], 3.3 * 0.98);
    EXPECT_DOUBLE_EQ(band[1], 3.3 * 1.02);
    for (const auto& bar : chartBars) {
        EXPECT_LE(low, bar[0]);
        EXPECT_GE(high, bar[2]);
    }
    ASSERT_GE(ticks.size(), 2u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_LE(low, ticks[i]);
        EXPECT_GE(high, ticks[i]);
        EXPECT_TRUE(i == 0 || ticks[i - 1] < ticks[i]);
    }
    // Each section's bars count 1, 2, ...
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_TRUE(numbers[i] == 1 || (i > 0 && numbers[i] == numbers[i - 1] + 1)) << i;
    }
}

// Nothing found: no chart lines and no sections, the message says why.
TEST(FinderAnswerTest, DrawsNoChartWhenNothingIsFound) {
    const std::string answer = AnswerFinderFields(ParseFinderFieldTexts(
        "u1\t12\nu2\t3.3\nrges\t10k\nwindow\t0.001\nmaxDeviation\t0.0001\nseries\t3"));
    const auto lines = Lines(answer);
    ASSERT_FALSE(lines.empty());
    bool message = false;
    for (const auto& line : lines) {
        EXPECT_TRUE(line[0].rfind("chart", 0) != 0 || line[0] == "chart") << line[0];
        EXPECT_NE(line[0], "section");
        message = message || line[0] == "message";
    }
    EXPECT_TRUE(message) << answer;
}

// The page in English: every text of the answer and of the report comes in
// English (a search with pairs, a tolerance and show-all, so that the
// sections, notes, range columns and marks all appear; a field fault; a
// search that finds nothing), German in none of them.
TEST(FinderAnswerTest, SpeaksEnglishWhenAsked) {
    const std::string found = "u1\t12\nu2\t3.3\nrges\t10k\nwindow\t10\ntolerance\t1\n"
                              "rows\t3\nseries\t24\npairs\t1\nshowAll\t1";
    const std::string faulty = "u1\t12\nu2\t3,3\nrges\t10k\nrows\tx\nseries\t24";
    const std::string none = "u1\t12\nu2\t3.3\nrges\t10k\nseries\t24\nmaxCurrent\t1u";
    const texts::Language english = texts::Language::kEnglish;
    const std::string answer = AnswerFinderFields(ParseFinderFieldTexts(found), english);
    EXPECT_NE(answer.find("section\t2\t2 resistors\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("column\tRtotal\tTotal resistance R1 + R2\t1\ttotal\tasc\tdetails\t5\n"),
              std::string::npos);
    EXPECT_NE(answer.find("chartaxis\t"), std::string::npos);
    EXPECT_NE(answer.find("\tU2 at U1 / V\n"), std::string::npos) << answer;
    const std::string report = FinderReportForFields(ParseFinderFieldTexts(found), english);
    EXPECT_NE(report.find("\n2 resistors\n"), std::string::npos) << report;
    const std::string faults = AnswerFinderFields(ParseFinderFieldTexts(faulty), english);
    EXPECT_NE(faults.find("fault\tu2\tPlease use a decimal point"), std::string::npos) << faults;
    const std::string nothing = AnswerFinderFields(ParseFinderFieldTexts(none), english);
    EXPECT_NE(nothing.find("message\tCurrent at most 1 µA excludes "), std::string::npos)
        << nothing;
    for (const std::string& text : {answer, report, faults, nothing}) {
        const std::optional<std::string> german = ::dravelin::testing::GermanWordIn(text);
        EXPECT_FALSE(german) << *german << "\n" << text;
    }
}

// The page's order: the rows, the chart's bars and the CSV as the engine
// sorts them; each column names its key and the direction a click gives.
// A word that is no column of the request leaves the rank order.
struct PageSortCase {
    const char* name;
    const char* lines;                      // the request's sort lines
    std::optional<finder::SortOrder> order; // the one applied
};

void PrintTo(const PageSortCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerInOrder : public ::testing::TestWithParam<PageSortCase> {};

TEST_P(AnswerInOrder, ShowsTheRowsBarsAndCsvInTheOrderAsked) {
    const std::string request = std::string("u1\t12\nu2\t3.3\nrges\t100k\nrows\t6\npairs\t1\n"
                                            "tolerance\t\n") +
                                GetParam().lines;
    const FinderFieldTexts texts = ParseFinderFieldTexts(request);
    const FieldsWithReasons reading = ReadFieldsWithReasons(texts);
    ASSERT_TRUE(reading.request.has_value());
    const finder::FinderResult found = finder::FindDividers(*reading.request);
    const std::optional<finder::SortOrder>& order = GetParam().order;
    const finder::FinderResult shown =
        order ? finder::SortedResult(*reading.request, found, *order) : found;

    const std::string answer =
        AnswerFinderFields(texts, texts::Language::kGerman, ParseSortRequest(request));
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> bars;
    std::vector<std::string> sorted;
    std::vector<std::string> clicks;
    for (const auto& line : Lines(answer)) {
        if (line[0] == "row") {
            rows.emplace_back(line.begin() + 5, line.end());
        } else if (line[0] == "chartbar") {
            bars.push_back(line[2]);
        } else if (line[0] == "sorted") {
            sorted = line;
        } else if (line[0] == "column") {
            clicks.push_back(line.at(4) + " " + line.at(5));
        }
    }
    std::vector<std::vector<std::string>> expectedRows;
    std::vector<std::string> expectedBars;
    for (const finder::FinderSection& section : shown.sections) {
        for (const finder::FoundDivider& d : section.dividers) {
            expectedRows.push_back(finder::TableCells(*reading.request, d));
            expectedBars.push_back(ShortestChars(d.u2AtU1));
        }
    }
    EXPECT_EQ(rows, expectedRows);
    EXPECT_EQ(bars, expectedBars);
    EXPECT_EQ(answer.substr(answer.find("\ncsv\n") + 5),
              finder::FormatFinderCsv(*reading.request, shown));
    if (order) {
        EXPECT_EQ(sorted, (std::vector<std::string>{
                              "sorted", std::string(finder::SortKey(order->column)),
                              std::string(finder::SortDirectionName(order->direction))}));
    } else {
        EXPECT_TRUE(sorted.empty());
    }
    // A click turns only the column sorted ascending.
    const bool ascending = order && order->direction == finder::SortDirection::kAscending;
    for (const std::string& click : clicks) {
        const bool turns = ascending && click.starts_with(finder::SortKey(order->column)) &&
                           click[finder::SortKey(order->column).size()] == ' ';
        EXPECT_EQ(click.ends_with(" desc"), turns) << click;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, AnswerInOrder,
    ::testing::Values(PageSortCase{"rank order", "", std::nullopt},
                      PageSortCase{"rout ascending", "sort\trout",
                                   finder::SortOrder{finder::ColumnId::kOutputResistance,
                                                     finder::SortDirection::kAscending}},
                      PageSortCase{"current descending", "sort\tcurrent\nsortdirection\tdesc",
                                   finder::SortOrder{finder::ColumnId::kCurrent,
                                                     finder::SortDirection::kDescending}},
                      PageSortCase{"a range without a tolerance", "sort\tlow", std::nullopt},
                      PageSortCase{"no column", "sort\tRout", std::nullopt}));

} // namespace
} // namespace dravelin::web
