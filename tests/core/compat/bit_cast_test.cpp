// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/compat/bit_cast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace dravelin::compat {
namespace {

struct BitCase {
    double value;
    std::uint64_t bits; // IEEE 754 binary64, written out by hand
};

class BitCastTest : public ::testing::TestWithParam<BitCase> {};

TEST_P(BitCastTest, GivesTheIeeeBitsAndBack) {
    const BitCase& c = GetParam();
    EXPECT_EQ(BitCast<std::uint64_t>(c.value), c.bits);
    EXPECT_EQ(BitCast<std::uint64_t>(BitCast<double>(c.bits)), c.bits);
}

INSTANTIATE_TEST_SUITE_P(
    Doubles, BitCastTest,
    ::testing::Values(BitCase{1.0, 0x3FF0000000000000u}, BitCase{-2.0, 0xC000000000000000u},
                      BitCase{0.0, 0u}, BitCase{-0.0, 0x8000000000000000u},
                      BitCase{std::numeric_limits<double>::denorm_min(), 1u},
                      BitCase{std::numeric_limits<double>::infinity(), 0x7FF0000000000000u}));

} // namespace
} // namespace dravelin::compat
