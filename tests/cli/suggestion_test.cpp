// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest valid option or subcommand for a typing slip.
#include "cli/suggestion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

struct SuggestionRow {
    const char* word;
    const char* nearest; // "" for none
};

class NearestCandidateTest : public ::testing::TestWithParam<SuggestionRow> {};

TEST_P(NearestCandidateTest, FindsTypingSlipsOnly) {
    const std::vector<std::string> candidates = {
        "--series", "--pairs", "--pair-r1", "--u1", "--u2", "--rges", "--raw", "nearest", "series"};
    EXPECT_EQ(NearestCandidate(GetParam().word, candidates), GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(
    Words, NearestCandidateTest,
    ::testing::Values(SuggestionRow{"--pairx", "--pairs"}, SuggestionRow{"--seires", "--series"},
                      SuggestionRow{"--u3", "--u1"}, SuggestionRow{"--rgse", "--rges"},
                      SuggestionRow{"nearset", "nearest"}, SuggestionRow{"serie", "series"},
                      SuggestionRow{"--x", ""}, SuggestionRow{"--voltage", ""},
                      SuggestionRow{"calculate", ""}));

} // namespace
} // namespace dravelin::cli
