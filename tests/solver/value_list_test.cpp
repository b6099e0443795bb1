// SPDX-License-Identifier: GPL-3.0-or-later
// The list of part values shared by the command line and the finder window.
#include "solver/value_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin {
namespace {

enum class Reader { kText, kLine };

struct ListRow {
    const char* name;
    Reader reader;
    std::string text;
    std::vector<double> values; // expected; empty with a fault
    ValueListFault fault;
    std::size_t line; // of the bad word
    std::string word; // the bad word
};

std::ostream& operator<<(std::ostream& out, const ListRow& row) {
    return out << row.name;
}

class ValueListTest : public ::testing::TestWithParam<ListRow> {};

TEST_P(ValueListTest, ReadsTheValuesOrNamesTheFault) {
    const ListRow& row = GetParam();
    const ValueListReading reading =
        row.reader == Reader::kText ? ReadValueList(row.text) : ReadValueLine(row.text);
    EXPECT_EQ(reading.values, row.values);
    EXPECT_EQ(reading.fault, row.fault);
    if (row.fault == ValueListFault::kBadValue) {
        EXPECT_EQ(reading.line, row.line);
        EXPECT_EQ(reading.word, row.word);
    }
}

constexpr ValueListFault kNone = ValueListFault::kNone;
constexpr ValueListFault kBad = ValueListFault::kBadValue;
constexpr ValueListFault kEmpty = ValueListFault::kNoValues;

// The expected doubles are literals, rounded by the compiler from the decimal
// that the list writes.
INSTANTIATE_TEST_SUITE_P(
    Rows, ValueListTest,
    ::testing::Values(
        ListRow{"LinesAndBlanks",
                Reader::kText,
                "1k 2k2\n4.7k\n",
                {1000.0, 2200.0, 4700.0},
                kNone,
                0,
                ""},
        ListRow{"CommasSemicolonsComments",
                Reader::kText,
                "# my drawer\n100, 220;470 # last 1x\n\n",
                {100.0, 220.0, 470.0},
                kNone,
                0,
                ""},
        ListRow{"TabsAndWindowsLineEnds",
                Reader::kText,
                "1k\t2k2\r\n3.3e3\r\n",
                {1000.0, 2200.0, 3300.0},
                kNone,
                0,
                ""},
        ListRow{"FormFeedAndVerticalTab",
                Reader::kText,
                "1k\f2k2\v33",
                {1000.0, 2200.0, 33.0},
                kNone,
                0,
                ""},
        ListRow{"UnicodeSpaces",
                Reader::kText,
                "1k\xC2\xA0"
                "2k2\xE3\x80\x80"
                "\xE2\x80\xAF"
                "47\xE2\x80\xA8"
                "10",
                {1000.0, 2200.0, 47.0, 10.0},
                kNone,
                0,
                ""},
        ListRow{"MicroSignIsNoSpace", Reader::kText, "100\xC2\xB5 1M", {100e-6, 1e6}, kNone, 0, ""},
        ListRow{"HashEndsTheWord", Reader::kText, "1k#2k\n3k", {1000.0, 3000.0}, kNone, 0, ""},
        ListRow{"LastLineWithoutEnd", Reader::kText, "1k\n2k", {1000.0, 2000.0}, kNone, 0, ""},
        ListRow{"BadWordNamesItsLine", Reader::kText, "1k\n1k abc 2k", {}, kBad, 2, "abc"},
        ListRow{"DecimalCommaSplitsTheValue", Reader::kText, "4,7 x", {}, kBad, 1, "x"},
        ListRow{"Negative", Reader::kText, "1k\n\n-5", {}, kBad, 3, "-5"},
        ListRow{"Zero", Reader::kText, "0", {}, kBad, 1, "0"},
        ListRow{"NegativeZero", Reader::kText, "-0", {}, kBad, 1, "-0"},
        ListRow{"TooLarge", Reader::kText, "1e999", {}, kBad, 1, "1e999"},
        ListRow{"BrokenUtf8", Reader::kText, "1k \xC2", {}, kBad, 1, "\xC2"},
        ListRow{"ByteOrderMarkAtTheStart",
                Reader::kText,
                "\xEF\xBB\xBF"
                "1k\n2k2",
                {1000.0, 2200.0},
                kNone,
                0,
                ""},
        ListRow{"ByteOrderMarkLaterIsAWord",
                Reader::kText,
                "1k \xEF\xBB\xBF"
                "2k2",
                {},
                kBad,
                1,
                "\xEF\xBB\xBF"
                "2k2"},
        ListRow{"OnlyComments", Reader::kText, "# nothing\n  # here\n", {}, kEmpty, 0, ""},
        ListRow{"EmptyText", Reader::kText, "", {}, kEmpty, 0, ""},
        ListRow{
            "InlineList", Reader::kLine, "1k,4k7, 22k", {1000.0, 4700.0, 22000.0}, kNone, 0, ""},
        ListRow{"InlineSemicolons", Reader::kLine, "1k;2k2", {1000.0, 2200.0}, kNone, 0, ""},
        ListRow{"InlineHashIsAWord", Reader::kLine, "1k # c", {}, kBad, 1, "#"},
        ListRow{
            "InlineLineBreakIsABlank", Reader::kLine, "1k\n2k2", {1000.0, 2200.0}, kNone, 0, ""},
        ListRow{"InlineOnlySeparators", Reader::kLine, " ,;\t", {}, kEmpty, 0, ""}),
    [](const ::testing::TestParamInfo<ListRow>& row) { return std::string(row.param.name); });

// `count` values "1" .. on lines of ten, for the limit on the number of values.
std::string Numbered(std::size_t count) {
    std::string text;
    for (std::size_t i = 1; i <= count; ++i) {
        text += std::to_string(i) + (i % 10 == 0 ? "\n" : " ");
    }
    return text;
}

TEST(ValueListLimit, TakesAsManyValuesAsTheFinder) {
    const ValueListReading reading = ReadValueList(Numbered(kMaxListValues));
    EXPECT_EQ(reading.fault, ValueListFault::kNone);
    ASSERT_EQ(reading.values.size(), kMaxListValues);
    EXPECT_EQ(reading.values.back(), static_cast<double>(kMaxListValues));
}

TEST(ValueListLimit, StopsAtTheValueBeyondAndNamesItsLine) {
    // Value 5001 opens line 501; what follows is never looked at.
    const ValueListReading reading = ReadValueList(Numbered(kMaxListValues + 1) + "\nnot read");
    EXPECT_EQ(reading.fault, ValueListFault::kTooManyValues);
    EXPECT_EQ(reading.line, kMaxListValues / 10 + 1);
    EXPECT_TRUE(reading.values.empty());
    const ValueListReading line = ReadValueLine(Numbered(kMaxListValues + 1));
    EXPECT_EQ(line.fault, ValueListFault::kTooManyValues);
}

} // namespace
} // namespace dravelin
