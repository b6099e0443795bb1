// SPDX-License-Identifier: GPL-3.0-or-later
// The one UTF-8 decoder: well-formed sequences give their character, every
// other byte is taken alone as invalid.
#include "solver/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dravelin {
namespace {

struct Utf8Row {
    const char* name;
    std::string text;
    bool valid;
    char32_t codePoint; // for an invalid byte: the byte
    std::size_t length;
};

std::ostream& operator<<(std::ostream& out, const Utf8Row& row) {
    return out << row.name;
}

class NextUtf8Test : public ::testing::TestWithParam<Utf8Row> {};

TEST_P(NextUtf8Test, TakesOneCharacterOrOneByte) {
    const Utf8Row& row = GetParam();
    const Utf8Step step = NextUtf8(row.text);
    EXPECT_EQ(step.valid, row.valid);
    EXPECT_EQ(step.codePoint, row.codePoint);
    EXPECT_EQ(step.length, row.length);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NextUtf8Test,
    ::testing::Values(Utf8Row{"Ascii", "A1", true, U'A', 1},
                      Utf8Row{"Nul", std::string(1, '\0'), true, 0, 1},
                      Utf8Row{"Delete", "\x7F", true, 0x7F, 1},
                      Utf8Row{"LowestTwoBytes", "\xC2\x80", true, 0x80, 2},
                      Utf8Row{"MicroSign", "\xC2\xB5V", true, 0xB5, 2},
                      Utf8Row{"HighestTwoBytes", "\xDF\xBF", true, 0x7FF, 2},
                      Utf8Row{"LowestThreeBytes", "\xE0\xA0\x80", true, 0x800, 3},
                      Utf8Row{"IdeographicSpace", "\xE3\x80\x80", true, 0x3000, 3},
                      Utf8Row{"BeforeSurrogates", "\xED\x9F\xBF", true, 0xD7FF, 3},
                      Utf8Row{"AfterSurrogates", "\xEE\x80\x80", true, 0xE000, 3},
                      Utf8Row{"HighestThreeBytes", "\xEF\xBF\xBF", true, 0xFFFF, 3},
                      Utf8Row{"LowestFourBytes", "\xF0\x90\x80\x80", true, 0x10000, 4},
                      Utf8Row{"Battery", "\xF0\x9F\x94\x8B", true, 0x1F50B, 4},
                      Utf8Row{"HighestCodePoint", "\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
                      // Overlong forms of "/", of the space and of U+0800 .. U+FFFF.
                      Utf8Row{"OverlongC0", "\xC0\xAF", false, 0xC0, 1},
                      Utf8Row{"OverlongSpace", "\xC0\xA0", false, 0xC0, 1},
                      Utf8Row{"OverlongC1", "\xC1\xBF", false, 0xC1, 1},
                      Utf8Row{"OverlongThreeBytes", "\xE0\x80\xA0", false, 0xE0, 1},
                      Utf8Row{"OverlongNoBreakSpace", "\xE0\x82\xA0", false, 0xE0, 1},
                      Utf8Row{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false, 0xF0, 1},
                      Utf8Row{"LowSurrogate", "\xED\xA0\x80", false, 0xED, 1},
                      Utf8Row{"HighSurrogate", "\xED\xBF\xBF", false, 0xED, 1},
                      Utf8Row{"AboveUnicode", "\xF4\x90\x80\x80", false, 0xF4, 1},
                      Utf8Row{"LeadF5", "\xF5\x80\x80\x80", false, 0xF5, 1},
                      Utf8Row{"LeadFF", "\xFF", false, 0xFF, 1},
                      Utf8Row{"TruncatedTwo", "\xC2", false, 0xC2, 1},
                      Utf8Row{"TruncatedThree", "\xE2\x80", false, 0xE2, 1},
                      Utf8Row{"TruncatedFour", "\xF0\x9F\x94", false, 0xF0, 1},
                      Utf8Row{"CutByAscii",
                              "\xE2\x80"
                              "A",
                              false, 0xE2, 1},
                      Utf8Row{"StrayContinuation", "\x80", false, 0x80, 1},
                      Utf8Row{"StrayNoBreakTail", "\xA0 ", false, 0xA0, 1},
                      Utf8Row{"Windows1252Umlaut",
                              "\xE4"
                              "b",
                              false, 0xE4, 1}),
    [](const ::testing::TestParamInfo<Utf8Row>& row) { return std::string(row.param.name); });

// Walking a mixed text step by step resynchronises after each bad byte.
TEST(NextUtf8, WalksThroughInvalidBytesOneByOne) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x94\x8B\x80\xC3z";
    std::u32string seen;
    std::size_t invalid = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = NextUtf8(std::string_view(text).substr(at));
        invalid += step.valid ? 0 : 1;
        seen += step.codePoint;
        at += step.length;
    }
    EXPECT_EQ(seen, (std::u32string{U'a', 0xE4, 0x20AC, 0x1F50B, 0x80, 0xC3, U'z'}));
    EXPECT_EQ(invalid, 2u);
}

// The white space both text fields and value lists know: ASCII's blanks
// and the Unicode spaces, nothing that only looks empty.
TEST(IsUnicodeSpace, TheBlanksAndTheUnicodeSpacesOnly) {
    for (const char32_t space :
         {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680', U'\u2000',
          U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
        EXPECT_TRUE(IsUnicodeSpace(space)) << static_cast<unsigned>(space);
    }
    for (const char32_t other :
         {U'\0', U'\b', U'\x0E', U'\x1F', U'a', U'\x7F', U'\u0084', U'\u00A1', U'\u180E', U'\u200B',
          U'\u2060', U'\uFEFF', U'\u3001'}) {
        EXPECT_FALSE(IsUnicodeSpace(other)) << static_cast<unsigned>(other);
    }
}

} // namespace
} // namespace dravelin
