// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/acceptance_band.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace dravelin::finder {
namespace {

// Checks the voltage band that AcceptanceBand derives from a request's deviation and output
// bounds. Each row is copied into a FinderRequest by the one parameterized test, which then
// compares the returned band, or its absence, with the row's expectation. In a regulator row u2
// doubles as the wanted Vout.
struct BandCase {
    const char* name;
    double u1;
    double u2;
    std::optional<double> maxDeviation;
    std::optional<double> outMin;
    std::optional<double> outMax;
    bool regulator;
    std::optional<VoltageRange> expected;
};

class AcceptanceBandCase : public testing::TestWithParam<BandCase> {};

TEST_P(AcceptanceBandCase, JoinsTheDeviationAndTheOutputBounds) {
    const BandCase& c = GetParam();
    FinderRequest request;
    request.u1 = c.u1;
    request.u2 = c.u2;
    request.maxDeviation = c.maxDeviation;
    request.outMin = c.outMin;
    request.outMax = c.outMax;
    if (c.regulator) {
        RegulatorTarget target;
        target.vout = c.u2;
        target.vref = 0.8;
        request.regulator = target;
    }
    const std::optional<VoltageRange> band = AcceptanceBand(request);
    // Must be an ASSERT: it ends the test on a mismatch, so c.expected is not dereferenced below
    // while empty.
    ASSERT_EQ(band.has_value(), c.expected.has_value());
    if (band) {
        // Compared bit for bit, so the rows spell their ends as products such as 5 * (1 - 0.02)
        // rather than as rounded decimals.
        EXPECT_EQ(band->low, c.expected->low);
        EXPECT_EQ(band->high, c.expected->high);
    }
}

// Upper end for a regulator with only a minimum; the plain divider in minOnly ends at its u1, 24,
// instead.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Requests, AcceptanceBandCase,
    testing::Values(
        BandCase{"none", 12, 5, {}, {}, {}, false, std::nullopt},
        // 5 * 0.98 and 5 * 1.02 as doubles.
        BandCase{"deviation", 12, 5, 0.02, {}, {}, false, VoltageRange{5 * (1 - 0.02), 5 * 1.02}},
        BandCase{"negative", -12, -5, 0.02, {}, {}, false,
                 VoltageRange{-5 * 1.02, -5 * (1 - 0.02)}},
        BandCase{"maxOnly", 24, 3, {}, {}, 3.0, false, VoltageRange{0.0, 3.0}},
        BandCase{"minOnly", 24, 3, {}, 2.9, {}, false, VoltageRange{2.9, 24.0}},
        BandCase{"both", 24, 3, {}, 2.9, 3.05, false, VoltageRange{2.9, 3.05}},
        BandCase{"narrowedDeviation", 24, 3, 0.02, {}, 3.0, false,
                 VoltageRange{3 * (1 - 0.02), 3.0}},
        BandCase{"regulatorMin", 0, 5, {}, 4.9, {}, true, VoltageRange{4.9, kInfinity}}),
    [](const testing::TestParamInfo<BandCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace dravelin::finder
