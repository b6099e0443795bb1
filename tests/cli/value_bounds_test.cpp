// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built dravelin-cli on what lies at the edge of its input: value
// files that are no regular file, too large or too long; values beyond the
// supported range; control characters in what a message repeats.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace dravelin::cli {
namespace {

using testing::ProgramRun;
using testing::RunCli;

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "dravelin_value_bounds_" + name;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

ProgramRun FindWithValues(const std::string& values) {
    return RunCli({"find", "--u1", "12", "--u2", "5", "--rges", "6k", "--window", "50", "--raw",
                   "--values", values});
}

// --values from files of every kind: a status-2 refusal that says why, at
// once and without reading what is not a regular file.
struct FileRow {
    const char* name;
    std::string path;
    std::string bytes; // written to `path` when not empty
    std::string said;  // part of the message
};

std::ostream& operator<<(std::ostream& out, const FileRow& row) {
    return out << row.name;
}

std::string Numbered(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += std::to_string(i) + "\n";
    }
    return text;
}

class ValueFileRefusal : public ::testing::TestWithParam<FileRow> {};

TEST_P(ValueFileRefusal, SaysWhyWithStatus2) {
    const FileRow& row = GetParam();
    if (!row.bytes.empty()) {
        WriteFile(row.path, row.bytes);
    }
    const ProgramRun run = FindWithValues(row.path);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(row.said), std::string::npos) << run.err;
    if (!row.bytes.empty()) {
        std::remove(row.path.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ValueFileRefusal,
    ::testing::Values(FileRow{"Zeros", "/dev/zero", "", "'/dev/zero' is not a regular file"},
                      FileRow{"Directory", "/", "", "'/' is not a regular file"},
                      FileRow{"LargerThanOneMebibyte", TempPath("large.txt"),
                              "1k 4k7\n" + std::string(1 << 20, ' '),
                              "larger than 1 MiB (1048576 bytes)"},
                      FileRow{"MoreThan5000Values", TempPath("many.txt"), Numbered(5001),
                              "line 5001: more than 5000 values"},
                      FileRow{"NulInAWord", TempPath("nul.txt"), std::string("1k 4k7\n\0\0x", 10),
                              "line 2: '\\x00\\x00x' is not a positive resistance"},
                      FileRow{"EscapeInAWord", TempPath("escape.txt"), "1k \x1b[2J",
                              "line 1: '\\x1b[2J' is not a positive resistance"}),
    [](const ::testing::TestParamInfo<FileRow>& row) { return std::string(row.param.name); });

TEST(ValueFile, FifoIsRefusedWithoutWaitingForAWriter) {
    const std::string path = TempPath("fifo");
    std::remove(path.c_str());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const ProgramRun run = FindWithValues(path); // would block in open() if it were read
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
    std::remove(path.c_str());
}

// A file written by a Windows editor starts with a byte-order mark, and as
// many values as the finder takes are read.
TEST(ValueFile, ByteOrderMarkAndTheMostValuesAreRead) {
    const std::string marked = TempPath("marked.txt");
    WriteFile(marked, "\xEF\xBB\xBF"
                      "1k, 2k2;4k7\r\n3.3k\r\n");
    const ProgramRun withMark = FindWithValues(marked);
    const ProgramRun inlineList = FindWithValues("1k,2k2,4k7,3.3k");
    ASSERT_EQ(withMark.status, 0) << withMark.err;
    EXPECT_EQ(withMark.out, inlineList.out);
    std::remove(marked.c_str());

    const std::string most = TempPath("most.txt");
    WriteFile(most, Numbered(5000));
    const ProgramRun full = FindWithValues(most);
    EXPECT_EQ(full.status, 0) << full.err;
    std::remove(most.c_str());
}

// nearest and approx answer from 1e-300 to 1e+300 ohm, and refuse a value
// beyond with the range named; the bounds themselves are answered.
struct RangeRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string refused; // the value as typed
};

std::ostream& operator<<(std::ostream& out, const RangeRow& row) {
    return out << row.name;
}

class OutsideTheRange : public ::testing::TestWithParam<RangeRow> {};

TEST_P(OutsideTheRange, IsRefusedWithTheRangeNamed) {
    const ProgramRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'" + GetParam().refused + "' lies outside"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("1e-300 to 1e+300 ohm"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Values, OutsideTheRange,
    ::testing::Values(
        RangeRow{"SubnormalWithPairs", {"approx", "12", "--pairs", "1e-315"}, "1e-315"},
        RangeRow{"SmallestDoubleAmongOthers",
                 {"approx", "--pairs", "100", "4.9e-324", "200"},
                 "4.9e-324"},
        RangeRow{"SmallSingle", {"approx", "1e-301"}, "1e-301"},
        RangeRow{"HugeApprox", {"approx", "12", "1.79e308"}, "1.79e308"},
        RangeRow{"HugeNearest", {"nearest", "12", "1k", "1.66e308", "--raw"}, "1.66e308"},
        RangeRow{"TinyNearest", {"nearest", "12", "1e-320"}, "1e-320"},
        RangeRow{
            "JustAboveNearest", {"nearest", "1.0000000000000002e300"}, "1.0000000000000002e300"}),
    [](const ::testing::TestParamInfo<RangeRow>& row) { return std::string(row.param.name); });

TEST(SupportedRange, BoundsAreAnswered) {
    for (const char* command : {"nearest", "approx"}) {
        const ProgramRun run = RunCli({command, "12", "1e-300", "1e300", "--raw"});
        EXPECT_EQ(run.status, 0) << command << ": " << run.err;
        // Both are standard values (1.0 at their power of ten): met to the last digits.
        std::istringstream lines(run.out);
        for (const double wanted : {1e-300, 1e300}) {
            std::string line;
            ASSERT_TRUE(std::getline(lines, line)) << command << ": " << run.out;
            const double achieved = std::stod(line.substr(line.rfind(' ') + 1));
            EXPECT_NEAR(achieved, wanted, wanted * 1e-15) << command << ": " << line;
        }
    }
}

// With pairs a tiny target gets the value it is, not the decade's first one.
TEST(ApproxPairs, TinyTargetIsNoMissCalledWithin) {
    const ProgramRun single = RunCli({"approx", "150n"});
    const ProgramRun pairs = RunCli({"approx", "--pairs", "150n"});
    EXPECT_EQ(pairs.status, 0) << pairs.err;
    EXPECT_EQ(pairs.out, single.out);
    EXPECT_EQ(pairs.out, "150 nOhm -> 150 nOhm, achieved 150 nOhm, deviation < 1ppm, within the "
                         "E24 tolerance of 5 %\n");
}

// What a message repeats of an argument never steers the terminal.
struct EchoRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string said;
};

std::ostream& operator<<(std::ostream& out, const EchoRow& row) {
    return out << row.name;
}

class ArgumentEcho : public ::testing::TestWithParam<EchoRow> {};

TEST_P(ArgumentEcho, ShowsControlCharactersEscaped) {
    const ProgramRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().said), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentEcho,
    ::testing::Values(
        EchoRow{"OptionValue", {"calc", "--u1", "\x1b[2J"}, "'\\x1b[2J'"},
        EchoRow{"NearestValue", {"nearest", "12", "\x1b[2J"}, "'\\x1b[2J'"},
        EchoRow{"UnknownOptionAmongValues", {"approx", "100", "--x\x1b[2J"}, "--x\\x1b[2J"},
        EchoRow{"UnknownSubcommand", {"\x1b[2J"}, "\\x1b[2J"},
        EchoRow{"InlineList",
                {"find", "--u1", "12", "--u2", "5", "--rges", "6k", "--values", "1k,\x1b[2J"},
                "'\\x1b[2J' is not a positive resistance"}),
    [](const ::testing::TestParamInfo<EchoRow>& row) { return std::string(row.param.name); });

} // namespace
} // namespace dravelin::cli
