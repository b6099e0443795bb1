// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/dialog_hand_over.h"

#include <gtest/gtest.h>

namespace dravelin::finder {
namespace {

struct HandOverCase {
    const char* typed; // UTF-8, as the calculator's field holds it
    const char* field; // as the finder's field receives it
};

class FinderFieldFromDialogTest : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(FinderFieldFromDialogTest, HandsOnTheValueTheCalculatorRead) {
    EXPECT_EQ(FinderFieldFromDialog(GetParam().typed), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Fields, FinderFieldFromDialogTest,
                         ::testing::Values(
                             // The fewest digits that read back, never the binary value's tail.
                             HandOverCase{"1e23", "100000000000000000000000"},
                             HandOverCase{"1E-7", "0.0000001"}, HandOverCase{" 4700 ", "4700"},
                             HandOverCase{"0.1", "0.1"}, HandOverCase{"3.3", "3.3"},
                             HandOverCase{"-0", "-0"}, HandOverCase{"2.5d3", "2500"},
                             // Not a number for the calculator: as typed, Unicode blanks trimmed.
                             HandOverCase{"\u3000"
                                          "5\u3000",
                                          "5"},
                             HandOverCase{"\u00A0"
                                          "4k7 ",
                                          "4k7"},
                             HandOverCase{"1,5", "1,5"}, HandOverCase{" \t", ""}));

TEST(FinderPrefill, StartsWithTheFindersDefaultSeries) {
    EXPECT_EQ(FinderPrefill{}.seriesSize, kDefaultSeries);
    EXPECT_FALSE(FinderPrefill{}.allowPairs);
}

} // namespace
} // namespace dravelin::finder
