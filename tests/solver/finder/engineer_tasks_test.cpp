// SPDX-License-Identifier: GPL-3.0-or-later
// Dividers as engineers specify them, each best answer worked out by hand
// (and checked with a separate exhaustive script over the series in exact
// fractions): the finder must name the same parts.
#include "solver/finder/find_dividers.h"

#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace dravelin::finder {
namespace {

using testing::AdjustableRegulator;
using testing::Limited;
using testing::Loaded;
using testing::MaxCurrent;
using testing::R2Is;
using testing::Regulator;
using testing::Request;
using testing::Series;

struct EngineerTask {
    const char* name;
    FinderRequest request;
    double r1; // the best two-part divider's parts
    double r2;
    double output; // its Vout (regulator) or U2 at U1
    double current;
};

std::ostream& operator<<(std::ostream& out, const EngineerTask& t) {
    return out << t.name;
}

// AdjustableRegulator(), worked out: an LM317-type regulator, 5 V from
// Vref = 1.25 V at the top, 50 uA out of the adjust pin, R1 of 120 to
// 240 Ohm from E24, no window.
// Vout = 1.25 * (1 + R2 / R1) + 50e-6 * R2, so the ideal R2 is
// (5 - 1.25) / (1.25 / R1 + 50e-6): for R1 = 120 it is 3.75 / 0.0104667 =
// 358.3, and E24 360 gives 1.25 * 4 + 0.018 = 5.018 V (+18 mV). The other
// R1 do worse: 130 with 390 (ideal 388.0) gives 5.0195 V, 160 with 470
// (ideal 476.9) 4.945 V, 150, 180, 200, 220, 240 miss by 0.1 V or more.
// Current: Vref / R1 = 1.25 / 120 = 10.4 mA.

// 3.3 V from a 0.8 V reference at the bottom, R2 = 10 k, E96:
// Vout = 0.8 * (1 + R1 / 10 k) asks for R1 = 31.25 k. E96 30.9 k gives
// 0.8 * 4.09 = 3.272 V and 31.6 k gives 0.8 * 4.16 = 3.328 V: both miss by
// 28 mV, the same on the ranking grid, so the distance from the reference
// total decides. Without a window that is the geometric middle of the
// totals for Vout within 10 %: R1 = (V - 0.8) * 12500 for V = 2.97 .. 3.63
// is 27.125 k .. 35.375 k, totals 37.125 k .. 45.375 k, middle 41.04 k;
// 40.9 k lies 143 Ohm from it, 41.6 k 557 Ohm. Current (3.272 - 0.8) /
// 30.9 k = 80 uA.
FinderRequest FeedbackWithFixedR2() {
    return R2Is(Series(Regulator(3.3, 0.8, ReferenceSide::kBottom, 0.0), 96), 10000.0);
}

// 24 V to 3 V into an ADC input of 100 k, the divider current under
// 100 uA, E24. The current 24 V / (R1 + R2 || 100 k) stays under 100 uA
// from 240 k up, so the window is 240 k .. 400 k. 300 k and 75 k: R2' =
// 75 k || 100 k = 42.857 k, 42.857 / 342.857 = 1/8 exactly, 3 V, current
// 24 / 342.857 k = 70 uA. The next best, 270 k with 62 k, gives 2.980 V.
FinderRequest AdcInputUnderALoad() {
    return Limited(
        Loaded(Request(24, 24, 3, WindowBetween(240000.0, 400000.0), false, kDefaultTop), 100000.0),
        MaxCurrent(100e-6));
}

class EngineerTasks : public ::testing::TestWithParam<EngineerTask> {};

bool Near(double actual, double expected) {
    return std::fabs(actual - expected) <= std::fabs(expected) * 1e-9;
}

TEST_P(EngineerTasks, BestDividerIsTheOneWorkedOut) {
    const EngineerTask& task = GetParam();
    const FinderResult result = FindDividers(task.request);
    ASSERT_EQ(result.status, FinderStatus::kFound);
    ASSERT_FALSE(result.sections.empty());
    ASSERT_EQ(result.sections[0].parts, 2);
    ASSERT_FALSE(result.sections[0].dividers.empty());
    const FoundDivider& best = result.sections[0].dividers[0];
    EXPECT_TRUE(Near(best.r1.value, task.r1)) << best.r1.value;
    EXPECT_TRUE(Near(best.r2.value, task.r2)) << best.r2.value;
    const double output = task.request.regulator ? best.vout.value_or(0.0) : best.u2AtU1;
    EXPECT_TRUE(Near(output, task.output)) << output;
    EXPECT_NEAR(best.current, task.current, task.current * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, EngineerTasks,
    ::testing::Values(EngineerTask{"AdjustableRegulator", AdjustableRegulator(), 120, 360, 5.018,
                                   1.25 / 120},
                      EngineerTask{"FeedbackWithFixedR2", FeedbackWithFixedR2(), 30900, 10000,
                                   3.272, 2.472 / 30900},
                      EngineerTask{"AdcInputUnderALoad", AdcInputUnderALoad(), 300000, 75000, 3.0,
                                   24.0 / 342857.142857}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace dravelin::finder
