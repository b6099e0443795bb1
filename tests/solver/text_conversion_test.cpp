// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/windows1252.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(ReportToUtf8, ConvertsWindows1252AndLineEnds) {
    EXPECT_EQ(ReportToUtf8("L\xF6sung\r\nf\xFCr mu\xDF W\xE4hlen 4.7 \xB5Ohm\r\n"),
              "Lösung\nfür muß Wählen 4.7 µOhm\n");
    EXPECT_EQ(ReportToUtf8("\x80 \x85 \x9F"), "€ … Ÿ");
    EXPECT_EQ(ReportToUtf8("\x81"), "\xC2\x81"); // unassigned: the C1 control of that number
    EXPECT_EQ(ReportToUtf8("a\rb\n"), "a\rb\n"); // only the pair CR LF is a line end
    EXPECT_EQ(ReportToUtf8(""), "");
}

TEST(Utf8ToWindows1252, ConvertsWhatTheCodePageHasAndMarksTheRest) {
    EXPECT_EQ(Utf8ToWindows1252("Lösung für muß Wählen 4.7 µOhm\r\n"),
              "L\xF6sung f\xFCr mu\xDF W\xE4hlen 4.7 \xB5Ohm\r\n");
    EXPECT_EQ(Utf8ToWindows1252("€ … Ÿ"), "\x80 \x85 \x9F");
    EXPECT_EQ(Utf8ToWindows1252("Ω"), "?"); // not in the code page
    EXPECT_EQ(Utf8ToWindows1252("a\xB5"
                                "b"),
              "a?b");                               // a lone Windows-1252 byte is no UTF-8
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x82"), "??"); // a sequence cut short
    EXPECT_EQ(Utf8ToWindows1252(""), "");
}

} // namespace
} // namespace dravelin
