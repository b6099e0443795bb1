// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/compact_row.h"

#include "solver/finder_view/column_fold.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::AdjustableRegulator;
using testing::Pairs;
using testing::ShowAll;
using testing::Tolerance;
using testing::TwelveToFive;
using testing::VrefTolerance;

using Texts = std::vector<std::string>;

// A request shape and the headings each line of its compact row holds, in
// the table's order (the German headings, written out by hand).
struct CompactCase {
    // Only printed through PrintTo. The names contain spaces, which GoogleTest does not accept in
    // test names, so the table passes no name generator and the tests are numbered.
    const char* name;
    FinderRequest request;
    Texts parts;
    Texts output;
    Texts details;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CompactCase. Without it a failure would not show which request shape is meant.
void PrintTo(const CompactCase& c, std::ostream* os) {
    *os << c.name;
}

class CompactRowTest : public ::testing::TestWithParam<CompactCase> {};

// Sorts the headings of the request's real table columns into three lists by their compact place.
// As the columns come from TableColumns, a column added to the table turns up as an extra heading
// in one of the lists and fails the case until it is written into the expectation.
TEST_P(CompactRowTest, ShowsThePartsAndTheOutputAndFoldsTheRest) {
    Texts parts;
    Texts output;
    Texts details;
    for (const TableColumn& column : TableColumns(GetParam().request)) {
        // There is no default branch: a column with a place not listed here would land in none of
        // the lists and be missed by the comparison with its expected line.
        switch (CompactPlaceOf(column.id)) {
        case CompactPlace::kParts:
            parts.push_back(column.heading);
            break;
        case CompactPlace::kOutput:
            output.push_back(column.heading);
            break;
        case CompactPlace::kDetails:
            details.push_back(column.heading);
            break;
        }
    }
    // Comparing whole vectors checks the order and the number of headings as well as their text.
    EXPECT_EQ(parts, GetParam().parts);
    EXPECT_EQ(output, GetParam().output);
    EXPECT_EQ(details, GetParam().details);
}

// The tolerance cases expect seven more headings than the plain case of their mode, all of them
// among the details, while the first two lines stay as they are. The regulator cases say Vout
// where the divider says U2, and have no heading for U1.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, CompactRowTest,
    ::testing::Values(CompactCase{"divider",
                                  TwelveToFive(),
                                  {"R1", "R2"},
                                  {"U2", "Abw."},
                                  {"Rges", "U1 für U2", "I", "P R1", "P R2", "Rout"}},
                      CompactCase{"divider with tolerance, pairs and every row",
                                  ShowAll(Pairs(Tolerance(TwelveToFive(), 0.01))),
                                  {"R1", "R2"},
                                  {"U2", "Abw."},
                                  {"Rges", "U1 für U2", "I", "P R1", "P R2", "Rout", "U2 min",
                                   "U2 max", "Abw. min", "Abw. max", "U2 -3σ", "U2 +3σ",
                                   "Anm."}},
                      CompactCase{"regulator",
                                  AdjustableRegulator(),
                                  {"R1", "R2"},
                                  {"Vout", "Abw."},
                                  {"Rges", "I", "P R1", "P R2", "Rout"}},
                      CompactCase{
                          "regulator with both tolerances and every row",
                          ShowAll(VrefTolerance(Tolerance(AdjustableRegulator(), 0.01), 0.01)),
                          {"R1", "R2"},
                          {"Vout", "Abw."},
                          {"Rges", "I", "P R1", "P R2", "Rout", "Vout min", "Vout max", "Abw. min",
                           "Abw. max", "Vout -3σ", "Vout +3σ", "Anm."}}));

// What the compact row shows at a glance is never what the wide table
// folds first when it runs out of room: the two rules agree.
TEST(CompactPlace, ShowsOnlyColumnsThatNeverFold) {
    // Tolerance and every row are switched on so that the optional columns pass through the check
    // as well.
    for (const TableColumn& column : TableColumns(ShowAll(Tolerance(TwelveToFive(), 0.01)))) {
        // The rule runs one way only: a column among the details may or may not have a fold rank,
        // and neither fails here. An empty rank means that the wide table keeps the column.
        if (CompactPlaceOf(column.id) != CompactPlace::kDetails) {
            EXPECT_FALSE(FoldRank(column.id).has_value()) << column.heading;
        }
    }
}

} // namespace
} // namespace dravelin::finder
