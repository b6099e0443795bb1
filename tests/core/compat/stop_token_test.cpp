// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/compat/stop_token.h"

#include <gtest/gtest.h>

namespace dravelin::compat {
namespace {

// The same checks for the portable stop token and for the one the engine
// uses on this platform.
template <typename Source> class StopTokenTest : public ::testing::Test {};

using Sources = ::testing::Types<portable::stop_source, stop_source>;
TYPED_TEST_SUITE(StopTokenTest, Sources);

TYPED_TEST(StopTokenTest, TokensSeeTheRequestOfTheirSource) {
    TypeParam source;
    const auto before = source.get_token();
    EXPECT_TRUE(before.stop_possible());
    EXPECT_FALSE(before.stop_requested());
    EXPECT_TRUE(source.request_stop());
    EXPECT_FALSE(source.request_stop()); // only the first call makes the request
    EXPECT_TRUE(before.stop_requested());
    EXPECT_TRUE(source.get_token().stop_requested());
    EXPECT_TRUE(source.stop_requested());
}

TYPED_TEST(StopTokenTest, OtherSourcesAndDefaultTokensNeverStop) {
    TypeParam first;
    TypeParam second;
    first.request_stop();
    EXPECT_FALSE(second.get_token().stop_requested());
    const decltype(first.get_token()) idle{};
    EXPECT_FALSE(idle.stop_possible());
    EXPECT_FALSE(idle.stop_requested());
}

} // namespace
} // namespace dravelin::compat
