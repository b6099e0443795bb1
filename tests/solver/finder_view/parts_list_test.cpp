// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder_view/parts_list.h"

#include "solver/finder/find_dividers.h"

#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

using testing::Divider;
using testing::Pairs;
using testing::Tolerance;
using testing::TwelveToFive;

// Hand-made legs and searched dividers are both run through BuildPartsList, and the resulting
// lines are compared with worked numbers or with the search's own powers. Single, InSeries and
// InParallel make the legs, DescribeDivider joins two of them with a request into a FoundDivider,
// and BuildPartsList splits that into one line per resistor. The CSV and cell tests then check how
// such lines are worded. RatingFor is also tested alone at its boundaries, because the divider
// examples reach only a few ratings.
FoundLeg Single(double ohms) {
    return {ohms, LegKind::kSingle, ohms, 0.0};
}
// The combined resistance comes first and the two parts keep their order, which decides the
// designators: 2000 and 1000 give a leg of 3000 whose parts are listed as R1a and R1b.
FoundLeg InSeries(double first, double second) {
    return {first + second, LegKind::kSeries, first, second};
}
// Product over sum: 3000 and 6000 give 18000000 / 9000 = 2000. At least one value must be
// non-zero, otherwise this is 0 / 0 and the leg becomes NaN.
FoundLeg InParallel(double first, double second) {
    return {first * second / (first + second), LegKind::kParallel, first, second};
}

// The four vectors run in parallel: index i describes the same part in each. The test compares
// only the length of designators with the list before indexing, so the other three must be just as
// long.
struct PartExample {
    const char* name;
    FoundLeg r1;
    FoundLeg r2;
    // Voltage across the whole divider. The expected watts follow from it and the two legs alone.
    double u1;
    // Worked by hand: designator, ohms, watts.
    std::vector<std::string> designators;
    // Compared exactly, so a part's value has to reach the list without rounding.
    std::vector<double> ohms;
    std::vector<double> watts;
    // An empty entry means that no common rating is large enough for the part.
    std::vector<std::optional<double>> ratings;
};

// The name becomes the suffix of the generated test's name, so it must be unique within the suite
// and free of spaces and punctuation, which GoogleTest rejects.
std::string NameOf(const ::testing::TestParamInfo<PartExample>& param) {
    return param.param.name;
}

class PartsListExample : public ::testing::TestWithParam<PartExample> {};

// 10 V over 3 kOhm + 2 kOhm: 2 mA, 6 V and 4 V across the legs.
// R1 = 2 k + 1 k in series: 2 mA through each, 8 mW and 4 mW.
// R2 = 3 k || 6 k = 2 k: 4 V across each, 5.333 mW and 2.667 mW.
// 24 V over 100 Ohm + 100 Ohm: 12 V across each, 1.44 W, no common rating.
// 20 V over 100 Ohm + 300 Ohm: 50 mA, 0.25 W (1/2 W) and 0.75 W (none).
INSTANTIATE_TEST_SUITE_P(WorkedByHand, PartsListExample,
                         ::testing::Values(PartExample{"single",
                                                       Single(3000.0),
                                                       Single(2000.0),
                                                       10.0,
                                                       {"R1", "R2"},
                                                       {3000.0, 2000.0},
                                                       {0.012, 0.008},
                                                       {1.0 / 16.0, 1.0 / 16.0}},
                                           PartExample{"seriesPair",
                                                       InSeries(2000.0, 1000.0),
                                                       Single(2000.0),
                                                       10.0,
                                                       {"R1a", "R1b", "R2"},
                                                       {2000.0, 1000.0, 2000.0},
                                                       {0.008, 0.004, 0.008},
                                                       {1.0 / 16.0, 1.0 / 16.0, 1.0 / 16.0}},
                                           PartExample{"parallelPair",
                                                       Single(3000.0),
                                                       InParallel(3000.0, 6000.0),
                                                       10.0,
                                                       {"R1", "R2a", "R2b"},
                                                       {3000.0, 3000.0, 6000.0},
                                                       {0.012, 16.0 / 3000.0, 16.0 / 6000.0},
                                                       {1.0 / 16.0, 1.0 / 16.0, 1.0 / 16.0}},
                                           PartExample{"hot",
                                                       Single(100.0),
                                                       Single(100.0),
                                                       24.0,
                                                       {"R1", "R2"},
                                                       {100.0, 100.0},
                                                       {1.44, 1.44},
                                                       {std::nullopt, std::nullopt}},
                                           PartExample{"halfWattAndAbove",
                                                       Single(100.0),
                                                       Single(300.0),
                                                       20.0,
                                                       {"R1", "R2"},
                                                       {100.0, 300.0},
                                                       {0.25, 0.75},
                                                       {0.5, std::nullopt}}),
                         NameOf);

TEST_P(PartsListExample, GivesEachPartItsValuePowerAndRating) {
    const PartExample& e = GetParam();
    // Half of u1 is only a placeholder target. In the first example it asks for 5 V while 3 kOhm
    // over 2 kOhm gives 4 V, and the expected 8 mW for R2 is 4 V times 2 mA. The power therefore
    // has to come from the parts, not from the requested output.
    const FinderRequest request = Divider(e.u1, e.u1 / 2.0);
    const std::vector<PartsListLine> lines =
        BuildPartsList(request, DescribeDivider(e.r1, e.r2, request));
    // Must stop the test on a mismatch, since the loop indexes the expected vectors by the
    // position in lines.
    ASSERT_EQ(lines.size(), e.designators.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(e.designators[i]);
        EXPECT_EQ(lines[i].designator, e.designators[i]);
        EXPECT_EQ(lines[i].ohms, e.ohms[i]);
        // Relative bound, because values such as 16 / 3000 have no exact double and the order of
        // the operations may change the last bits.
        EXPECT_NEAR(lines[i].power, e.watts[i], e.watts[i] * 1e-12);
        EXPECT_EQ(lines[i].quantity, 1);
        // Divider sets no tolerance in the request, so the line must leave it empty instead of
        // inventing a default.
        EXPECT_FALSE(lines[i].tolerance.has_value());
        // Compares optionals: an empty rating matches only an empty one, so a missing rating
        // cannot pass as 0 W.
        EXPECT_EQ(lines[i].rating, e.ratings[i]);
    }
}

// The power is what the part dissipates, before the factor of two is applied. An empty rating is
// expected above 0.5 W, for infinity and for NaN.
struct RatingCase {
    double power;
    std::optional<double> rating;
};

class RatingBoundary : public ::testing::TestWithParam<RatingCase> {};

constexpr double kInf = std::numeric_limits<double>::infinity();

// Twice the power must fit: a part at exactly half a rating takes it, the
// next double above takes the next one.
INSTANTIATE_TEST_SUITE_P(
    Ratings, RatingBoundary,
    ::testing::Values(RatingCase{0.0, 1.0 / 16.0}, RatingCase{1.0 / 32.0, 1.0 / 16.0},
                      RatingCase{std::nextafter(1.0 / 32.0, 1.0), 0.1}, RatingCase{0.05, 0.1},
                      RatingCase{std::nextafter(0.05, 1.0), 0.125}, RatingCase{1.0 / 16.0, 0.125},
                      RatingCase{std::nextafter(1.0 / 16.0, 1.0), 0.25}, RatingCase{0.125, 0.25},
                      RatingCase{std::nextafter(0.125, 1.0), 0.5}, RatingCase{0.25, 0.5},
                      RatingCase{std::nextafter(0.25, 1.0), 1.0}, RatingCase{0.5, 1.0},
                      RatingCase{std::nextafter(0.5, 1.0), std::nullopt},
                      RatingCase{kInf, std::nullopt}, RatingCase{std::nan(""), std::nullopt}));

TEST_P(RatingBoundary, IsTheSmallestCommonRatingOfTwiceThePower) {
    // Exact comparison is possible because doubling a double loses nothing: 0.05 doubled is the
    // very double written as 0.1, so it still fits, while its next neighbour no longer does and
    // moves on to 0.125.
    EXPECT_EQ(RatingFor(GetParam().power), GetParam().rating) << GetParam().power;
}

TEST(RatingText, ReadsAsAFractionOfAWatt) {
    std::vector<std::string> texts;
    // Walking the whole table pins its length and its ascending order along with the texts. A
    // rating added to it needs a new entry in the expected list.
    for (const double rating : kPowerRatings) {
        texts.push_back(RatingText(rating));
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"1/16 W", "1/10 W", "1/8 W", "1/4 W", "1/2 W", "1 W"}));
}

TEST(PartsListCsv, ListsEachPartWithPlainNumbers) {
    // 10 V over 5 kOhm gives 2 mA, so the three parts take 8, 4 and 8 mW. The file has these in
    // watts without a prefix, the 1 % tolerance as the fraction 0.01 and 1/16 W as 0.0625.
    const FinderRequest request = Tolerance(Divider(10.0, 4.0), 0.01);
    const FoundDivider d = DescribeDivider(InSeries(2000.0, 1000.0), Single(2000.0), request);
    EXPECT_EQ(FormatPartsListCsv(request, d),
              "designator,value (Ohm),tolerance (fraction),power (W),rating (W),quantity\n"
              "R1a,2000,0.01,0.008,0.0625,1\n"
              "R1b,1000,0.01,0.004,0.0625,1\n"
              "R2,2000,0.01,0.008,0.0625,1\n");
}

TEST(PartsListCsv, SaysWhatItCannotGive) {
    // 12 V across 100 Ohm is 1.44 W, and twice that exceeds the largest rating of 1 W. With no
    // tolerance in the request either, both columns have to carry words where a number would
    // stand.
    const FinderRequest request = Divider(24.0, 12.0);
    const FoundDivider d = DescribeDivider(Single(100.0), Single(100.0), request);
    EXPECT_EQ(FormatPartsListCsv(request, d),
              "designator,value (Ohm),tolerance (fraction),power (W),rating (W),quantity\n"
              "R1,100,not given,1.44,above 1 W,1\n"
              "R2,100,not given,1.44,above 1 W,1\n");
}

TEST(PartsListCells, WordTheLineInEitherLanguage) {
    const FinderRequest request = Tolerance(Divider(10.0, 4.0), 0.01);
    const FoundDivider d = DescribeDivider(Single(3000.0), Single(2000.0), request);
    // The first line is R1 with 3 kOhm at 2 mA, hence the 12 mW in the cells below.
    const PartsListLine line = BuildPartsList(request, d).front();
    EXPECT_EQ(PartsListCells(request, line, texts::Language::kGerman),
              (std::vector<std::string>{"R1", "3.0 kOhm", "±1 %", "12 mW", "1/16 W", "1"}));
    // A copy with its two optional fields cleared, while the request still has its tolerance of
    // 0.01. The expected "not given" shows that the cell is filled from the line and not from the
    // request.
    PartsListLine hot = line;
    hot.tolerance.reset();
    hot.rating.reset();
    EXPECT_EQ(PartsListCells(request, hot, texts::Language::kEnglish),
              (std::vector<std::string>{"R1", "3.0 kOhm", "not given", "12 mW", "above 1 W", "1"}));
    EXPECT_EQ(
        PartsListHeadings(texts::Language::kEnglish),
        (std::vector<std::string>{"Part", "Value", "Tolerance", "Power", "Rating", "Quantity"}));
}

// The largest part of each leg dissipates exactly the power the row shows
// for that leg, in both modes, with pairs of either kind and under a load.
class PartsListAgainstRows : public ::testing::TestWithParam<FinderRequest> {};

// TwelveToFive is run with and without a load of 4700 because a load changes the current through
// the legs. AdjustableRegulator brings in the other mode.
INSTANTIATE_TEST_SUITE_P(Requests, PartsListAgainstRows,
                         ::testing::Values(Pairs(TwelveToFive()),
                                           testing::Loaded(Pairs(TwelveToFive()), 4700.0),
                                           Pairs(testing::AdjustableRegulator())));

TEST_P(PartsListAgainstRows, LargestPartPowerIsTheRowsPower) {
    const FinderRequest& request = GetParam();
    const FinderResult result = FindDividers(request);
    // Without a found result the sections may be empty, and the loops below would have nothing to
    // compare.
    ASSERT_EQ(result.status, FinderStatus::kFound);
    // Counts the compared dividers, so that a result whose sections hold no rows cannot pass
    // unnoticed.
    std::size_t checked = 0;
    for (const FinderSection& section : result.sections) {
        for (const FoundDivider& d : section.dividers) {
            const std::vector<PartsListLine> lines = BuildPartsList(request, d);
            // A section groups dividers by their number of resistors, and each resistor gets a
            // line of its own, so the two counts must agree.
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(section.parts));
            double r1 = 0.0;
            double r2 = 0.0;
            for (const PartsListLine& line : lines) {
                // rfind with position 0 tests for a prefix, so R1, R1a and R1b all count towards
                // the first leg and the rest towards the second. The reference lets the next line
                // update the chosen maximum in place.
                double& leg = line.designator.rfind("R1", 0) == 0 ? r1 : r2;
                leg = std::max(leg, line.power);
            }
            // Exact equality: list and row must arrive at the same double for the hottest part,
            // otherwise the two could round to different texts. A sum over the leg would not match
            // for a pair.
            EXPECT_EQ(r1, d.powerR1);
            EXPECT_EQ(r2, d.powerR2);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0U);
}

} // namespace
} // namespace dravelin::finder
