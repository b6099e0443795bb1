// SPDX-License-Identifier: GPL-3.0-or-later
// User text repeated in messages: nothing that steers a terminal gets through.
#include "solver/echo_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dravelin {
namespace {

struct EchoRow {
    const char* name;
    std::string text;
    std::string echo;
};

std::ostream& operator<<(std::ostream& out, const EchoRow& row) {
    return out << row.name;
}

class EchoTextTest : public ::testing::TestWithParam<EchoRow> {};

TEST_P(EchoTextTest, EscapesWhatSteersATerminal) {
    EXPECT_EQ(EchoText(GetParam().text), GetParam().echo);
    EXPECT_EQ(EscapeControls(GetParam().text), GetParam().echo);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EchoTextTest,
    ::testing::Values(EchoRow{"PlainAscii", "4k7 / 2R2 - 'x'", "4k7 / 2R2 - 'x'"},
                      EchoRow{"ClearScreen", "\x1b[2J", "\\x1b[2J"},
                      EchoRow{"NulAndBell", std::string("a\0b\a", 4), "a\\x00b\\x07"},
                      EchoRow{"LineBreaksAndTab", "1\r\n2\t3", "1\\x0d\\x0a2\\x093"},
                      EchoRow{"Delete", "x\x7f", "x\\x7f"},
                      EchoRow{"Utf8Stays", "2\xC2\xB5 100 \xCE\xA9 \xE2\x80\xAF \xF0\x9F\x94\x8B",
                              "2\xC2\xB5 100 \xCE\xA9 \xE2\x80\xAF \xF0\x9F\x94\x8B"},
                      EchoRow{"C1ControlInUtf8",
                              "\xC2\x9B"
                              "2J \xC2\x85",
                              "\\u009b2J \\u0085"},
                      EchoRow{"RawC1Byte",
                              "\x9b"
                              "2J",
                              "\\x9b2J"},
                      EchoRow{"TruncatedSequence", "1k \xC2", "1k \\xc2"},
                      EchoRow{"OverlongSlash", "\xC0\xAF", "\\xc0\\xaf"},
                      EchoRow{"Surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
                      EchoRow{"BackslashStays", "C:\\x1b", "C:\\x1b"}),
    [](const ::testing::TestParamInfo<EchoRow>& row) { return std::string(row.param.name); });

TEST(EchoText, CutsLongTextAtACharacter) {
    const std::string shortText(kMaxEchoBytes, 'a');
    EXPECT_EQ(EchoText(shortText), shortText);
    EXPECT_EQ(EchoText(shortText + "b"), shortText + "...");
    // A two-byte character across the limit is left out whole.
    const std::string across = std::string(kMaxEchoBytes - 1, 'a') + "\xC3\xA4" + "z";
    EXPECT_EQ(EchoText(across), std::string(kMaxEchoBytes - 1, 'a') + "...");
    // Escaping makes the echo longer, never the cut later.
    EXPECT_EQ(EchoText(std::string(3 * kMaxEchoBytes, '\x1b')).size(), 4 * kMaxEchoBytes + 3);
    // EscapeControls alone keeps everything.
    EXPECT_EQ(EscapeControls(shortText + shortText), shortText + shortText);
}

} // namespace
} // namespace dravelin
