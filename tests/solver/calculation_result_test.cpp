// SPDX-License-Identifier: GPL-3.0-or-later
// The typed answer of a calculation: whether it solved, beside the text the
// dialog shows.
#include "german_messages.h"
#include "solver/calculate_divider.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin {
namespace {

struct ResultCase {
    const char* name;
    int n;
    DividerRequest request;
    bool solved;
    const char* message; // the message where not solved
};

class CalculationResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(CalculationResultTest, SaysWhetherItSolvedAndKeepsTheText) {
    const ResultCase& c = GetParam();
    const CalculationResult result = CalculateDivider(c.n, c.request);
    EXPECT_EQ(result.solved, c.solved) << result.text;
    if (!c.solved) {
        EXPECT_EQ(result.text, c.message);
    }
    const DividerRequest& r = c.request;
    EXPECT_EQ(result.text,
              CalculateDivider(c.n, r.u1, r.u2, r.r1, r.r2, r.rges, r.maxPartsR1, r.maxPartsR2));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, CalculationResultTest,
    ::testing::Values(
        ResultCase{"SingleUnknown", 12, {12, 5, 10000, 0, 0, 1, 1}, true, ""},
        ResultCase{"Design", 12, {12, 5, 0, 0, 10000, 2, 2}, true, ""},
        ResultCase{"DesignHittingU2Exactly", 24, {10, 5, 0, 0, 2000, 1, 1}, true, ""},
        ResultCase{"NoSeries", -1, {12, 5, 10000, 0, 0, 1, 1}, false, messages::kNoSeries},
        ResultCase{"NoVoltage", 12, {0, 0, 1000, 0, 0, 1, 1}, false, messages::kNoVoltage},
        ResultCase{"NoUnknown", 12, {12, 5, 1000, 1000, 0, 1, 1}, false, messages::kNoUnknown},
        ResultCase{"NoTotal", 12, {12, 5, 0, 0, 0, 1, 1}, false, messages::kNoTotalResistance},
        ResultCase{"NoR1", 12, {12, 5, 0, 0, 4200, 1, 1}, false, messages::kNoSolutionR1},
        ResultCase{"NoR2", 12, {12, 13, 10000, 0, 0, 1, 1}, false, messages::kNoSolutionR2},
        ResultCase{"NoU1", 12, {0, 5, 1000, -1000, 0, 1, 1}, false, messages::kNoSolutionU1},
        ResultCase{"NoU2", 12, {12, 0, 1000, -1000, 0, 1, 1}, false, messages::kNoSolutionU2}),
    [](const ::testing::TestParamInfo<ResultCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace dravelin
