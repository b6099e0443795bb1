// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's form and words for the page come from the engine's one
// table, in lines the page can split: every field once under its request
// name, the choices, the words, the timers.
#include "web/bridge/finder_view_texts.h"

#include "solver/finder_view/finder_form.h"
#include "solver/finder_view/finder_status.h"
#include "tests/solver/texts/german_words.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin::web {
namespace {

using Cells = std::vector<std::string>;

// Cuts the text at line breaks and each line at its tabs. Empty cells are kept: "a\t\tb" gives
// three cells with an empty one in the middle. Even an empty line gives one empty cell, so line[0]
// exists for every line returned here.
std::vector<Cells> Lines(const std::string& text) {
    std::vector<Cells> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Cells cells;
        std::size_t start = 0;
        // The tab's position is assigned in the loop's condition before the body or the step uses
        // it. Each step moves start just past the tab, so the tab itself belongs to no cell.
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
             start = tab + 1) {
            cells.push_back(line.substr(start, tab - start));
        }
        // What follows the last tab is a cell even when empty. A field line that ends in a tab,
        // having nothing in its last place, therefore still counts 11 cells.
        cells.push_back(line.substr(start));
        lines.push_back(cells);
    }
    return lines;
}

// The lines of each kind; a line with a cell too many or too few (a tab or
// a line break inside a text) fails here.
std::map<std::string, std::vector<Cells>> ByKind(const std::string& text) {
    // The widths count the kind itself, which is cell 0: a "timer" line is the kind, a name and a
    // value, so 3.
    const std::map<std::string, std::size_t> widths = {
        {"field", 11}, {"mode", 5},        {"series", 3},    {"reference", 6}, {"text", 3},
        {"timer", 3},  {"searchstart", 3}, {"chartline", 3}, {"counted", 4}};
    std::map<std::string, std::vector<Cells>> kinds;
    for (const Cells& line : Lines(text)) {
        const auto width = widths.find(line[0]);
        // EXPECT rather than ASSERT, since the fatal form can't be used in a function that returns
        // a value. A bad line marks the calling test as failed and the reading goes on.
        EXPECT_NE(width, widths.end()) << line[0];
        if (width != widths.end()) {
            EXPECT_EQ(line.size(), width->second) << line[0] << " " << line[1];
        }
        // Lines of one kind stay in the order of the text, which the tests below rely on when they
        // use an index, front() or back(). A kind that never occurs has no entry, so at() throws
        // for it and the test fails.
        kinds[line[0]].push_back(line);
    }
    return kinds;
}

TEST(FinderViewTextsTest, NamesEveryFieldOnceInTheTablesOrder) {
    const auto kinds = ByKind(FinderViewTexts(texts::Language::kGerman));
    const std::vector<Cells>& fields = kinds.at("field");
    // The sizes must agree before the loop, which uses one index for both lists. Comparing place
    // by place then checks the order as well as the names.
    ASSERT_EQ(fields.size(), finder::FormFields().size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i][1], finder::FormFields()[i].requestName);
        // Cell 5 is the label; an '&' in it would show up on the page as a plain character.
        EXPECT_EQ(fields[i][5].find('&'), std::string::npos) << fields[i][5];
    }
}

// A worked sample of the lines: what the page shows today.
TEST(FinderViewTextsTest, DescribesFieldsAsThePageShowsThem) {
    const auto kinds = ByKind(FinderViewTexts(texts::Language::kGerman));
    std::map<std::string, Cells> fields;
    for (const Cells& field : kinds.at("field")) {
        // Keyed by the request name in cell 1, so the checks below don't depend on the order of
        // the fields.
        fields[field[1]] = field;
    }
    // The whole line is compared once to pin the place of each cell: name, control, mode and group
    // come first, then the label with and without its colon, the unit, the hint for an empty field
    // (cell 8) and the starting value (cell 9). The bytes C2 B1 are the plus-minus sign in UTF-8.
    EXPECT_EQ(fields.at("window"),
              (Cells{"field", "window", "text", "both", "main", "Fenster \xC2\xB1",
                     "Fenster \xC2\xB1", "%", "", "10", ""}));
    EXPECT_EQ(fields.at("u1"),
              (Cells{"field", "u1", "text", "divider", "main", "U1:", "U1", "V", "", "", ""}));
    EXPECT_EQ(fields.at("maxOutputResistance"),
              (Cells{"field", "maxOutputResistance", "text", "both", "constraints",
                     "Rout max:", "Rout max", "Ohm", "keine", "", ""}));
    EXPECT_EQ(fields.at("tolerance")[9], "1");
    EXPECT_EQ(fields.at("rows")[9], "5");
    EXPECT_EQ(fields.at("series")[2], "series");
    EXPECT_EQ(fields.at("series")[9], "24");
    EXPECT_EQ(fields.at("mode")[9], "divider");
    // Cell 3 is the mode a field belongs to; the reference is asked for in the regulator mode
    // only, unlike the window, which has "both".
    EXPECT_EQ(fields.at("reference")[3], "regulator");
    EXPECT_EQ(fields.at("reference")[9], "bottom");
    EXPECT_EQ(fields.at("pairs")[2], "check");
    EXPECT_EQ(fields.at("pairs")[9], "0");
    EXPECT_EQ(fields.at("pinCurrent")[5], "Ifb:");
}

// The same lines in English: the words change, the names the page reads do not.
TEST(FinderViewTextsTest, SaysTheFormInEnglish) {
    const auto kinds = ByKind(FinderViewTexts(texts::Language::kEnglish));
    std::map<std::string, Cells> fields;
    for (const Cells& field : kinds.at("field")) {
        fields[field[1]] = field;
    }
    // Only the two label cells differ from the German line; name, control, mode, group, unit and
    // starting value are the same.
    EXPECT_EQ(fields.at("window"),
              (Cells{"field", "window", "text", "both", "main", "Window \xC2\xB1",
                     "Window \xC2\xB1", "%", "", "10", ""}));
    EXPECT_EQ(fields.at("maxOutputResistance")[8], "none");
    EXPECT_EQ(fields.at("r1Fixed")[5] + " " + fields.at("r1Fixed")[8], "R1 fixed: any");
    EXPECT_EQ(fields.at("pairs")[5], "Allow pairs");
    const std::vector<Cells>& modes = kinds.at("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[1][1] + " " + modes[1][2] + " / " + modes[1][4],
              "regulator Regulator / Mode: regulator");
    // The entry for own values comes last in the list; the bytes E2 80 A6 are the ellipsis in
    // UTF-8.
    EXPECT_EQ(kinds.at("series").back()[2], "Own values\xE2\x80\xA6");
    std::map<std::string, std::string> words;
    for (const Cells& word : kinds.at("text")) {
        words.emplace(word[1], word[2]);
    }
    EXPECT_EQ(words.at("constraintsHeading"), "Constraints: R1, R2, limits");
    EXPECT_EQ(words.at("chartRowAxis"), "Divider no.");
    // Searches the whole output at once, so a German word in any kind of line is found, not just
    // in the lines picked out above.
    const std::optional<std::string> german =
        ::dravelin::testing::GermanWordIn(FinderViewTexts(texts::Language::kEnglish));
    // The message is evaluated only when the check fails, and then german holds a word, so the
    // dereference never meets an empty optional.
    EXPECT_FALSE(german) << *german;
}

TEST(FinderViewTextsTest, GivesTheChoicesWordsAndTimers) {
    const auto kinds = ByKind(FinderViewTexts(texts::Language::kGerman));
    const std::vector<Cells>& modes = kinds.at("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0][1] + " " + modes[0][2], "divider Teiler");
    EXPECT_EQ(modes[1][1] + " " + modes[1][2], "regulator Regler");
    const std::vector<Cells>& series = kinds.at("series");
    ASSERT_EQ(series.size(), 8u);
    EXPECT_EQ(series.front(), (Cells{"series", "3", "E3"}));
    // The last series has the size 0, the number that stands for own values.
    EXPECT_EQ(series.back()[1], "0");
    const std::vector<Cells>& sides = kinds.at("reference");
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[0][1] + " " + sides[0][2] + " " + sides[0][4], "bottom unten Ifb:");
    EXPECT_EQ(sides[1][1] + " " + sides[1][2] + " " + sides[1][4], "top oben Iadj:");
    std::map<std::string, std::string> words;
    for (const Cells& word : kinds.at("text")) {
        // emplace refuses a key that is already there, so a text given twice fails here instead of
        // being hidden by the map.
        EXPECT_TRUE(words.emplace(word[1], word[2]).second) << word[1];
    }
    EXPECT_EQ(words.at("searching"), "Suche l\xC3\xA4uft \xE2\x80\xA6");
    EXPECT_EQ(words.at("constraintsHeading"), "Vorgaben: R1, R2, Grenzen");
    EXPECT_EQ(words.at("chartRowAxis"), "Teiler Nr.");
    EXPECT_EQ(words.at("chartEmpty"), "Keine Teiler");
    // Comparing the full list also fails on an extra timer or a changed order.
    EXPECT_EQ(kinds.at("timer"),
              (std::vector<Cells>{{"timer", "typingPause", "150"}, {"timer", "busyAfter", "500"}}));
    // The page searches at once when idle and waits the pause while a search runs.
    EXPECT_EQ(kinds.at("searchstart"), (std::vector<Cells>{{"searchstart", "0", "1"}}));
    EXPECT_EQ(kinds.at("chartline"), (std::vector<Cells>{{"chartline", "8", "22"}}));
}

// The page's reading of a counted text: <one> for 1, else <more> with the
// count where "{n}" stands.
std::string PageCountedText(const Cells& line, std::size_t count) {
    // Only 1 takes the singular; 0 would take the other text, with "0" put in.
    if (count == 1) {
        return line[2];
    }
    std::string text = line[3];
    const std::size_t at = text.find("{n}");
    // The 3 is the length of "{n}". For 17 the marker becomes "17"; only the first marker is
    // replaced, and a text without one is returned as it is.
    return at == std::string::npos ? text : text.replace(at, 3, std::to_string(count));
}

TEST(FinderViewTextsTest, CountedTextsReadAsTheEngineWordsThem) {
    const auto kinds = ByKind(FinderViewTexts(texts::Language::kGerman));
    std::map<std::string, Cells> counted;
    for (const Cells& line : kinds.at("counted")) {
        EXPECT_TRUE(counted.emplace(line[1], line).second) << line[1];
    }
    ASSERT_EQ(counted.size(), 2u);
    // 1 takes the singular and the rest the text with a count. The large counts matter because the
    // page's side writes plain digits, "123456": a thousands separator in the engine's wording
    // would fail here.
    for (const std::size_t count : {1u, 2u, 17u, 1000u, 123456u}) {
        EXPECT_EQ(PageCountedText(counted.at("copiedRows"), count),
                  finder::CopiedRowsText(texts::Language::kGerman, count))
            << count;
        EXPECT_EQ(PageCountedText(counted.at("ownValuesChoice"), count),
                  finder::OwnValuesChoiceText(texts::Language::kGerman, count))
            << count;
    }
}

} // namespace
} // namespace dravelin::web
