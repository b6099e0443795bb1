// SPDX-License-Identifier: GPL-3.0-or-later
// How a --values or --exclude argument is told apart from a file name.
#include "cli/value_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

// A folder that holds files whose names read as values ("1k", "4k7,22k")
// and one whose name does not ("parts"), made the working folder for the
// test.
class ListArgument : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::path(::testing::TempDir()) / "dravelin_list_argument";
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        Write("1k", "22k\n");
        Write("4k7,22k", "33k\n");
        Write("parts", "47k 56k\n");
    }

    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    static void Write(const std::string& name, const std::string& text) {
        std::ofstream(name) << text;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(ListArgument, AWordThatReadsAsValuesIsTheListEvenBesideAFileOfThatName) {
    const struct {
        const char* argument;
        std::vector<double> values;
    } cases[] = {
        {"1k", {1000.0}},               // the value, not the file "1k"
        {"4k7,22k", {4700.0, 22000.0}}, // the list, not the file "4k7,22k"
        {"./1k", {22000.0}},            // a path that reads as no value: the file
        {"./4k7,22k", {33000.0}},
        {"parts", {47000.0, 56000.0}}, // a name that reads as no value: the file
    };
    for (const auto& c : cases) {
        std::vector<double> values;
        std::string error;
        EXPECT_TRUE(ReadListArgument(c.argument, values, error)) << c.argument << ": " << error;
        EXPECT_EQ(values, c.values) << c.argument;
        EXPECT_EQ(error, "") << c.argument;
    }
}

TEST_F(ListArgument, ANameThatIsNeitherSaysSo) {
    std::vector<double> values;
    std::string error;
    EXPECT_FALSE(ReadListArgument("./2k2", values, error));
    EXPECT_EQ(error, "no file './2k2', and as a list of values: './2k2' is not a positive "
                     "resistance");
    EXPECT_TRUE(values.empty());
}

} // namespace
} // namespace dravelin::cli
