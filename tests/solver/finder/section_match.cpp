// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_match.h"

#include "brute_force.h"
#include "solver/finder/find_dividers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace dravelin::finder::testing {

namespace {

// Compares the finder's result with a brute-force enumeration, field by field and without any
// rounding margin. ExpectFindsTheEnumeratedRows obtains both from one request and hands them to
// ExpectSameSections, which walks sections and rows in step and passes the two legs of each row to
// ExpectSameLeg. Checks that guard an index or a dereference are fatal, the other field checks are
// not, so one run reports all differing fields of a row.
void ExpectSameLeg(const FoundLeg& actual, const FoundLeg& expected, const std::string& where) {
    EXPECT_EQ(actual.kind, expected.kind) << where;
    EXPECT_EQ(actual.value, expected.value) << where;
    EXPECT_EQ(actual.first, expected.first) << where;
    EXPECT_EQ(actual.second, expected.second) << where;
}

} // namespace

void ExpectSameSections(const std::vector<FinderSection>& actual,
                        const std::vector<FinderSection>& expected) {
    // Both lists are indexed by the same s below, so unequal lengths must end the comparison here.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t s = 0; s < actual.size(); ++s) {
        EXPECT_EQ(actual[s].parts, expected[s].parts);
        const auto& a = actual[s].dividers;
        const auto& e = expected[s].dividers;
        ASSERT_EQ(a.size(), e.size()) << "section " << expected[s].parts;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Rows are counted from 1 in messages: i = 0 is reported as row 1.
            const std::string where =
                "section " + std::to_string(expected[s].parts) + " row " + std::to_string(i + 1);
            ExpectSameLeg(a[i].r1, e[i].r1, where + " R1");
            ExpectSameLeg(a[i].r2, e[i].r2, where + " R2");
            // Held against the section's count rather than the expected row's, so a row filed
            // under the wrong section fails.
            EXPECT_EQ(a[i].parts, expected[s].parts) << where;
            EXPECT_EQ(a[i].total, e[i].total) << where;
            EXPECT_EQ(a[i].ratioError, e[i].ratioError) << where;
            EXPECT_EQ(a[i].u2AtU1, e[i].u2AtU1) << where;
            EXPECT_EQ(a[i].u1AtU2, e[i].u1AtU2) << where;
            EXPECT_EQ(a[i].current, e[i].current) << where;
            EXPECT_EQ(a[i].powerR1, e[i].powerR1) << where;
            EXPECT_EQ(a[i].powerR2, e[i].powerR2) << where;
            EXPECT_EQ(a[i].outputResistance, e[i].outputResistance) << where;
            EXPECT_EQ(a[i].vout, e[i].vout) << where;
            EXPECT_EQ(a[i].voutDeviation, e[i].voutDeviation) << where;
            EXPECT_EQ(a[i].improvesOnFewerParts, e[i].improvesOnFewerParts) << where;
            // Fatal, because the block below dereferences both optionals after testing only the
            // expected one.
            ASSERT_EQ(a[i].voutRange.has_value(), e[i].voutRange.has_value()) << where;
            if (e[i].voutRange) {
                EXPECT_EQ(a[i].voutRange->low, e[i].voutRange->low) << where;
                EXPECT_EQ(a[i].voutRange->high, e[i].voutRange->high) << where;
            }
        }
        EXPECT_EQ(actual[s].leftOut, expected[s].leftOut) << "section " << expected[s].parts;
    }
}

void ExpectFindsTheEnumeratedRows(const FinderRequest& request) {
    const std::vector<FinderSection> expected = BruteForceSections(request);
    // Two empty lists would compare equal and prove nothing, so a request without any rows is
    // refused as a test case.
    ASSERT_FALSE(expected.empty());
    const FinderResult result = FindDividers(request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ExpectSameSections(result.sections, expected);
}

} // namespace dravelin::finder::testing
