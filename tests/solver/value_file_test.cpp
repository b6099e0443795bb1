// SPDX-License-Identifier: GPL-3.0-or-later
// Value files are read only when regular and small, and never wait.
#include "solver/value_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravelin {
namespace {

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "dravelin_value_file_" + name;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// LoadValueFile, failing the test instead of hanging when it blocks. A
// blocked open of a FIFO is freed by opening the FIFO for writing.
ValueFile LoadWithoutWaiting(const std::string& path) {
    auto loading = std::async(std::launch::async, [&path] { return LoadValueFile(path); });
    if (loading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << path << " blocked";
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    return loading.get();
}

TEST(ValueFile, ReadsARegularFileWhole) {
    const std::string path = TempPath("regular.txt");
    const std::string bytes = std::string("\xEF\xBB\xBF", 3) + "1k 2k2\n" + std::string(1, '\0');
    WriteFile(path, bytes);
    const ValueFile file = LoadValueFile(path);
    EXPECT_EQ(file.fault, ValueFileFault::kNone);
    EXPECT_EQ(file.bytes, bytes);
    std::remove(path.c_str());
}

TEST(ValueFile, TakesUpToTheLimitAndNoMore) {
    const std::string path = TempPath("limit.txt");
    WriteFile(path, std::string(kMaxValueFileBytes, ' '));
    const ValueFile atLimit = LoadValueFile(path);
    EXPECT_EQ(atLimit.fault, ValueFileFault::kNone);
    EXPECT_EQ(atLimit.bytes.size(), kMaxValueFileBytes);
    WriteFile(path, std::string(kMaxValueFileBytes + 1, ' '));
    const ValueFile beyond = LoadValueFile(path);
    EXPECT_EQ(beyond.fault, ValueFileFault::kTooLarge);
    EXPECT_TRUE(beyond.bytes.empty());
    // A sparse file of 2 GiB is refused by its size, before any reading.
    ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 31), 0);
    EXPECT_EQ(LoadValueFile(path).fault, ValueFileFault::kTooLarge);
    std::remove(path.c_str());
}

struct OtherRow {
    const char* name;
    std::string path;
    ValueFileFault fault;
};

std::ostream& operator<<(std::ostream& out, const OtherRow& row) {
    return out << row.name;
}

class ValueFileOther : public ::testing::TestWithParam<OtherRow> {};

TEST_P(ValueFileOther, IsRefusedAtOnce) {
    const ValueFile file = LoadWithoutWaiting(GetParam().path);
    EXPECT_EQ(file.fault, GetParam().fault);
    EXPECT_TRUE(file.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ValueFileOther,
    ::testing::Values(OtherRow{"Zeros", "/dev/zero", ValueFileFault::kNotRegularFile},
                      OtherRow{"Null", "/dev/null", ValueFileFault::kNotRegularFile},
                      OtherRow{"Directory", "/", ValueFileFault::kNotRegularFile},
                      OtherRow{"Missing", "/no/such/values.txt", ValueFileFault::kCannotOpen}),
    [](const ::testing::TestParamInfo<OtherRow>& row) { return std::string(row.param.name); });

TEST(ValueFile, FifoWithoutWriterIsRefusedAtOnce) {
    const std::string path = TempPath("fifo");
    std::remove(path.c_str());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const ValueFile file = LoadWithoutWaiting(path);
    EXPECT_EQ(file.fault, ValueFileFault::kNotRegularFile);
    std::remove(path.c_str());
}

} // namespace
} // namespace dravelin
