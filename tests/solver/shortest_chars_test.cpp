// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest characters of a double, as std::to_chars without a format
// writes them (the page's bridge writes every double of its answers so).
#include "solver/number_chars.h"

#include "core/compat/double_chars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dravelin {
namespace {

struct Case {
    double value;
    const char* text;
};

class ShortestCharsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShortestCharsTest, TakesTheShorterFormPlainOnATie) {
    EXPECT_EQ(ShortestChars(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, ShortestCharsTest,
                         ::testing::Values(Case{1200.0, "1200"}, Case{100000.0, "1e+05"},
                                           Case{1234567.0, "1234567"}, Case{0.001, "0.001"},
                                           Case{1e-7, "1e-07"}, Case{3.3, "3.3"},
                                           Case{0.1 + 0.2, "0.30000000000000004"},
                                           Case{1e23, "1e+23"}, Case{-4.7e-5, "-4.7e-05"},
                                           Case{0.0, "0"}, Case{-0.0, "-0"}));

// std::to_chars without a format (or its stand-in where the library has
// none) is the independent writer; strtod reads back.
TEST(ShortestChars, IsToCharsWithoutFormatAndReadsBack) {
    for (double value = 1e-300; value < 1e300; value *= 3.7) {
        for (const double v : {value, -value, value * (1.0 + 1e-15)}) {
            char buffer[64];
            const std::to_chars_result end = compat::ToChars(buffer, buffer + sizeof buffer, v);
            const std::string text = ShortestChars(v);
            EXPECT_EQ(text, std::string(buffer, end.ptr));
            EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
        }
    }
}

} // namespace
} // namespace dravelin
