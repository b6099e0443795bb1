// SPDX-License-Identifier: GPL-3.0-or-later
// Why a value file was not read, in the words the window and the page show.
#include "solver/finder_view/value_file_reason.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace dravelin::finder {
namespace {

struct ReasonCase {
    const char* what;
    ValueFileFault fault;
    std::string name;
    std::string reason;
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.what;
}

class ValueFileReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ValueFileReasonTest, SaysWhyTheFileWasNotRead) {
    EXPECT_EQ(ValueFileFaultReason(GetParam().fault, GetParam().name), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ValueFileReasonTest,
    ::testing::Values(
        ReasonCase{"read", ValueFileFault::kNone, "werte.txt", ""},
        ReasonCase{"too large", ValueFileFault::kTooLarge, "werte.txt",
                   "Die Datei werte.txt ist größer als 1 MiB (1048576 Bytes), die größte "
                   "Werteliste, die gelesen wird."},
        ReasonCase{"a folder", ValueFileFault::kNotRegularFile, "/tmp",
                   "/tmp ist keine gewöhnliche Datei und wird nicht gelesen."},
        ReasonCase{"missing", ValueFileFault::kCannotOpen, "fehlt.txt",
                   "Die Datei fehlt.txt kann nicht gelesen werden."},
        ReasonCase{"read error", ValueFileFault::kCannotRead, "werte.txt",
                   "Die Datei werte.txt kann nicht gelesen werden."},
        // The name is user text: written out and shortened like every echo.
        ReasonCase{"a line end in the name", ValueFileFault::kTooLarge, "a\nb.txt",
                   "Die Datei a\\x0ab.txt ist größer als 1 MiB (1048576 Bytes), die größte "
                   "Werteliste, die gelesen wird."},
        ReasonCase{"a long name", ValueFileFault::kCannotRead, std::string(300, 'n'),
                   "Die Datei " + std::string(200, 'n') + "... kann nicht gelesen werden."}));

// The size a reader checks before reading: 1 MiB is read, one byte more not,
// and no size is too large to be told apart (a file of 2^63 bytes).
TEST(ValueFileReasonTest, TellsATooLargeFileBySizeAlone) {
    EXPECT_FALSE(ValueFileTooLarge(0));
    EXPECT_FALSE(ValueFileTooLarge(1048576));
    EXPECT_TRUE(ValueFileTooLarge(1048577));
    EXPECT_TRUE(ValueFileTooLarge(std::uint64_t{1} << 63));
}

} // namespace
} // namespace dravelin::finder
