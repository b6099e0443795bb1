// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/plain_decimal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dravelin::web {
namespace {

struct PlainCase {
    double value;
    const char* text;
};

// Both tests below run for each case, so a new case must give the expected text and also survive
// the way back.
class PlainDecimalTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainDecimalTest, WritesTheShortestDigitsWithoutExponent) {
    EXPECT_EQ(ShortestPlainDecimal(GetParam().value), GetParam().text);
}

TEST_P(PlainDecimalTest, ReadsBackAsTheSameDouble) {
    const std::string text = ShortestPlainDecimal(GetParam().value);
    // Exact equality is meant: one digit too few would read back as a neighbouring double.
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), GetParam().value);
}

// The sum 0.1 + 0.2 is not the double nearest 0.3, so it needs all 17 digits. 1e23 has no exact
// double, yet the shortest digits that lead back to it are a 1 and zeros, written out without an
// exponent.
INSTANTIATE_TEST_SUITE_P(Values, PlainDecimalTest,
                         ::testing::Values(PlainCase{4700.0, "4700"}, PlainCase{12.0, "12"},
                                           PlainCase{3.3, "3.3"}, PlainCase{-5.0, "-5"},
                                           PlainCase{1e-7, "0.0000001"},
                                           PlainCase{0.1 + 0.2, "0.30000000000000004"},
                                           PlainCase{1e23, "100000000000000000000000"},
                                           PlainCase{123456.789, "123456.789"},
                                           PlainCase{0.00123, "0.00123"}));

} // namespace
} // namespace dravelin::web
