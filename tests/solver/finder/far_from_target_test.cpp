// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/far_from_target.h"

#include "solver/finder/find_dividers.h"
#include "solver/finder/output_reach.h"
#include "solver/finder_view/finder_notes.h"
#include "tests/support/finder_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace dravelin::finder {
namespace {

using testing::Divider;

RegulatorTarget TopRegulator(double pinCurrent) {
    return {5.0, 1.25, ReferenceSide::kTop, pinCurrent, std::nullopt};
}

// The output written out once more, apart from the engine.
double Output(const FinderRequest& request, double r1, double r2) {
    if (!request.regulator) {
        const double seen = request.load ? r2 * *request.load / (r2 + *request.load) : r2;
        return request.u1 * seen / (r1 + seen);
    }
    const RegulatorTarget& t = *request.regulator;
    if (t.reference == ReferenceSide::kBottom) {
        return t.vref * (1 + r1 / r2) + t.pinCurrent * r1;
    }
    return t.vref * (1 + r2 / r1) + t.pinCurrent * r2;
}

// Brute force: the outputs on a fine logarithmic grid over the leg box and
// along both lines of equal total, where the extremes may lie.
OutputRange SampledReach(const FinderRequest& request, const LegRegion& region) {
    constexpr int kSteps = 2000;
    OutputRange range{INFINITY, -INFINITY};
    const auto take = [&](double r1, double r2) {
        const double total = r1 + r2;
        if (r1 < region.r1Low || r1 > region.r1High || r2 < region.r2Low || r2 > region.r2High ||
            total < region.totalLow || total > region.totalHigh) {
            return;
        }
        range.low = std::min(range.low, Output(request, r1, r2));
        range.high = std::max(range.high, Output(request, r1, r2));
    };
    const auto at = [](double low, double high, int i) {
        return low * std::pow(high / low, static_cast<double>(i) / kSteps);
    };
    for (int i = 0; i <= kSteps; ++i) {
        const double r1 = at(region.r1Low, region.r1High, i);
        for (int j = 0; j <= kSteps; j += 20) {
            take(r1, at(region.r2Low, region.r2High, j));
        }
        for (const double total : {region.totalLow, region.totalHigh}) {
            take(r1, total - r1);
            take(total - at(region.r2Low, region.r2High, i), at(region.r2Low, region.r2High, i));
        }
    }
    return range;
}

TEST(OutputReach, AgreesWithAFineGridOverTheLegs) {
    FinderRequest plain;
    plain.u1 = 12;
    plain.u2 = 3.3;
    FinderRequest loaded = plain;
    loaded.load = 4700;
    FinderRequest top;
    top.regulator = TopRegulator(50e-6);
    FinderRequest topDraining;
    topDraining.regulator = TopRegulator(-2e-3);
    FinderRequest bottomDraining;
    bottomDraining.regulator = RegulatorTarget{5.0, 0.8, ReferenceSide::kBottom, -1e-4, {}};
    const struct {
        const char* name;
        const FinderRequest* request;
        LegRegion region;
    } cases[] = {
        {"window and R1 range", &plain, {100, 2000, 10, 1e6, 9000, 11000}},
        {"loaded, R2 fixed", &loaded, {10, 1e6, 3300, 3300, 5000, 20000}},
        {"regulator, R1 range", &top, {120, 240, 1, 1e6, 9000, 11000}},
        // A pin current against the divider current turns Vout inside the
        // lines of equal total.
        {"top, draining pin", &topDraining, {10, 1e5, 10, 1e5, 1000, 3000}},
        {"bottom, draining pin", &bottomDraining, {10, 1e5, 10, 1e5, 2000, 60000}},
    };
    for (const auto& c : cases) {
        const std::optional<OutputRange> reach = OutputReach(*c.request, c.region);
        ASSERT_TRUE(reach) << c.name;
        const OutputRange sampled = SampledReach(*c.request, c.region);
        const double slack = (reach->high - reach->low) * 1e-3;
        EXPECT_LE(reach->low, sampled.low + 1e-9 * std::fabs(sampled.low)) << c.name;
        EXPECT_GE(reach->high, sampled.high - 1e-9 * std::fabs(sampled.high)) << c.name;
        EXPECT_NEAR(reach->low, sampled.low, slack) << c.name;
        EXPECT_NEAR(reach->high, sampled.high, slack) << c.name;
    }
}

TEST(OutputReach, NoneForAnEmptyRegion) {
    FinderRequest plain;
    plain.u1 = 12;
    plain.u2 = 3.3;
    EXPECT_FALSE(OutputReach(plain, {1000, 2000, 1000, 2000, 5000, 6000}));
}

FinderRequest Regulator(double pinCurrent) {
    FinderRequest r;
    r.regulator = TopRegulator(pinCurrent);
    r.window = WindowAround(10000, 10);
    return r;
}

// The line under the first section of the request's result.
std::string FirstSectionNote(const FinderRequest& request) {
    const FinderResult result = FindDividers(request);
    if (result.status != FinderStatus::kFound || result.sections.empty()) {
        return "(nothing found)";
    }
    return SectionNote(request, result.sections.front());
}

TEST(FarFromTarget, SaysHowFarTheBestRowMissesAndWhatKeepsItThere) {
    // A regulator with the reference at the top, 50 µA out of the adjust pin,
    // R1 of 120 to 240 Ohm in a total of 9 to 11 kOhm: the lowest Vout has
    // the largest R1 and the smallest R2, 1.25 V * (1 + 8760 / 240) + 50 µA
    // * 8760 Ohm = 47.313 V. The best E24 divider is 240 Ohm with 9.1 kOhm:
    // 1.25 V * (1 + 9100 / 240) + 0.455 V = 49.10 V, +882 %.
    FinderRequest handedOver = Regulator(50e-6);
    handedOver.r1 = {std::nullopt, 120.0, 240.0};
    // 1 A drawn from the adjust pin: Vout = 1.25 V + R2 * (1.25 V / R1 - 1 A)
    // still reaches 5 V with real legs (R1 just under 1.25 Ohm), so no
    // cause is certain. The best E24 divider takes R2 as small as the parts
    // reach, 10 mOhm under 9.1 kOhm: Vout = 1.25 V * (1 + 0.01 / 9100) -
    // 1 A * 0.01 Ohm = 1.240 V, -75.2 % (Vout tends to 1.25 V, -75 %, as R2
    // tends to 0).
    const FinderRequest draining = Regulator(-1.0);
    // Close enough: 5.6 kOhm over 3.9 kOhm gives 4.926 V for 5 V, -1.47 %.
    FinderRequest close = Divider(12, 5);
    close.seriesSize = 12;
    close.window = WindowAround(10000, 10);
    // R2 = 10 kOhm fixed in 10.5 to 12 kOhm leaves R1 500 Ohm to 2 kOhm:
    // U2 >= 12 V * 10 / 12 = 10 V. Neither alone keeps U2 from 3.3 V.
    FinderRequest fixedLeg = Divider(12, 3.3);
    fixedLeg.r2.fixed = 10000;
    fixedLeg.window = WindowBetween(10500, 12000);
    // Both legs in ranges, no window: U2 <= 12 V * 2 / (100 + 2) = 235.3 mV.
    FinderRequest legRanges = Divider(12, 6);
    legRanges.r1 = {std::nullopt, 100e3, 200e3};
    legRanges.r2 = {std::nullopt, 1e3, 2e3};
    // At least 2 mA at 12 V keeps the total at 6 kOhm or less; with R1 from
    // 1 kOhm, U2 <= 12 V * 5 / 6 = 10 V. Without the limit R2 up to 1 MOhm
    // reaches 11.9 V, without R1's range R1 may be small.
    FinderRequest limited = Divider(12, 11.9);
    limited.r1 = {std::nullopt, 1e3, 100e3};
    limited.r2 = {std::nullopt, 1e3, 1e6};
    limited.limits.minCurrent = 2e-3;
    // E3 in a window of 1 % either side of 10 kOhm has only 10 kOhm with 100
    // Ohm or less (or the other way round): 12 V * 100 / 10100 = 118.8 mV,
    // -96.4 %. Real legs reach any U2 there: the series is coarse, no
    // constraint to name.
    FinderRequest coarse = Divider(12, 3.3);
    coarse.seriesSize = 3;
    coarse.window = WindowAround(10000, 1);
    const struct {
        const char* name;
        const FinderRequest* request;
        std::string note;
    } cases[] = {
        {"window and R1 range", &handedOver,
         "Bester Teiler verfehlt Vout = 5 V um +882 %: Gesamtwiderstand 9 kOhm bis 11 kOhm "
         "lässt mit R1 120 Ohm bis 240 Ohm nur Vout ab 47.31 V zu; Vout = 5 V braucht ein "
         "anderes Fenster oder einen anderen Bereich für R1."},
        {"no certain cause", &draining, "Bester Teiler verfehlt Vout = 5 V um -75.2 %."},
        {"close enough", &close, ""},
        {"fixed leg", &fixedLeg,
         "Bester Teiler verfehlt U2 = 3.3 V um +203 %: Gesamtwiderstand 10.5 kOhm bis 12 kOhm "
         "lässt mit R2 = 10 kOhm fest nur U2 ab 10 V zu; U2 = 3.3 V braucht ein anderes "
         "Fenster oder ein anderes festes R2."},
        {"leg ranges", &legRanges,
         "Bester Teiler verfehlt U2 = 6 V um -96.1 %: R1 100 kOhm bis 200 kOhm lässt mit R2 1 "
         "kOhm bis 2 kOhm nur U2 bis 235.3 mV zu; U2 = 6 V braucht einen anderen Bereich für "
         "R1 oder einen anderen Bereich für R2."},
        {"current limit", &limited,
         "Bester Teiler verfehlt U2 = 11.9 V um -16.9 %: R1 1 kOhm bis 100 kOhm lässt mit "
         "Strom mindestens 2 mA nur U2 bis 10 V zu; U2 = 11.9 V braucht einen anderen Bereich "
         "für R1 oder eine andere Stromgrenze."},
        {"coarse series", &coarse, "Bester Teiler verfehlt U2 = 3.3 V um -96.4 %."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstSectionNote(*c.request), c.note) << c.name;
    }
}

TEST(FarFromTarget, TheLargestDeviationGivenDrawsTheLine) {
    // 5.6 kOhm over 3.9 kOhm misses 5 V by -1.47 %: far beyond 1 %, within 2 %.
    FinderRequest request = Divider(12, 5);
    request.seriesSize = 12;
    request.window = WindowAround(10000, 10);
    FinderSection section;
    section.dividers.push_back(DescribeDivider({5600, LegKind::kSingle, 5600, 0},
                                               {3900, LegKind::kSingle, 3900, 0}, request));
    request.maxDeviation = 0.02;
    EXPECT_FALSE(FindFarFromTarget(request, section));
    request.maxDeviation = 0.01;
    const std::optional<FarFromTarget> far = FindFarFromTarget(request, section);
    ASSERT_TRUE(far);
    EXPECT_TRUE(far->binding.empty()) << "the window lets real legs reach 5 V";
    EXPECT_EQ(SectionNote(request, section), "Bester Teiler verfehlt U2 = 5 V um -1.47 %.");
}

} // namespace
} // namespace dravelin::finder
