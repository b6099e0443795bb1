// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin::cli {
namespace {

struct WrapCase {
    const char* text;
    std::size_t width;
    const char* wrapped;
};

class WrapLinesTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLinesTest, BreaksAtBlanksWithinTheWidth) {
    EXPECT_EQ(WrapLines(GetParam().text, GetParam().width), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(Texts, WrapLinesTest,
                         ::testing::Values(WrapCase{"", 10, ""}, WrapCase{"short", 10, "short"},
                                           // A line may fill the width exactly.
                                           WrapCase{"abcd efghi", 10, "abcd efghi"},
                                           WrapCase{"abcd efghij", 10, "abcd\nefghij"},
                                           WrapCase{"a b c d e f", 3, "a b\nc d\ne f"},
                                           // A word longer than the width stands alone.
                                           WrapCase{"x 0123456789ab y", 5, "x\n0123456789ab\ny"},
                                           // Breaks already there stay and start a new count.
                                           WrapCase{"abc\ndef ghi", 7, "abc\ndef ghi"},
                                           WrapCase{"abc def\nghi jkl mno", 7,
                                                    "abc def\nghi jkl\nmno"},
                                           // Runs of blanks become one.
                                           WrapCase{"a  b   c", 10, "a b c"}));

} // namespace
} // namespace dravelin::cli
