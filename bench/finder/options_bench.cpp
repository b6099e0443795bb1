// SPDX-License-Identifier: GPL-3.0-or-later
// Time of finder searches with the options engineers specify dividers by:
// a fixed or bounded leg against the same request without, a regulator's
// feedback divider against the divider of the same ratio, and limits that
// reject nearly every divider.

#include "solver/finder/find_dividers.h"
#include "tests/support/finder_requests.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderStatus;
using dravelin::finder::kDefaultTop;
using dravelin::finder::ReferenceSide;
using dravelin::finder::RegulatorTarget;
using dravelin::finder::WindowAround;
using dravelin::finder::testing::AsRegulator;
using dravelin::finder::testing::In;
using dravelin::finder::testing::LoadedFarFromRatio;
using dravelin::finder::testing::Request;
using dravelin::finder::testing::ShowAll;

// E192 pairs, five rows, every row shown: the work of the search alone.
FinderRequest E192Pairs(double u1, double u2) {
    return ShowAll(Request(192, u1, u2, WindowAround(10000.0, 10.0), true, kDefaultTop));
}

// The counter "refused" is 1 when the search gave up as too much work.
void RunSearch(benchmark::State& state, const FinderRequest& request) {
    bool refused = false;
    for (auto _ : state) {
        auto result = dravelin::finder::FindDividers(request);
        refused = result.fault == dravelin::finder::RequestFault::kTooMuchWork;
        if ((result.status == FinderStatus::kInvalid && !refused) ||
            result.status == FinderStatus::kCancelled) {
            state.SkipWithError("the request was not searched");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["refused"] = refused ? 1.0 : 0.0;
}

// 12 V to 5 V, 10 k +- 10 %: the reference for the legs below.
void BM_LegsFree(benchmark::State& state) {
    RunSearch(state, E192Pairs(12.0, 5.0));
}
BENCHMARK(BM_LegsFree)->Unit(benchmark::kMillisecond);

void BM_LegsR2Fixed(benchmark::State& state) {
    FinderRequest r = E192Pairs(12.0, 5.0);
    r.r2.fixed = 4120.0;
    RunSearch(state, r);
}
BENCHMARK(BM_LegsR2Fixed)->Unit(benchmark::kMillisecond);

void BM_LegsR2FixedNoWindow(benchmark::State& state) {
    FinderRequest r = E192Pairs(12.0, 5.0);
    r.window.reset();
    r.r2.fixed = 4120.0;
    RunSearch(state, r);
}
BENCHMARK(BM_LegsR2FixedNoWindow)->Unit(benchmark::kMillisecond);

void BM_LegsR1Range(benchmark::State& state) {
    FinderRequest r = E192Pairs(12.0, 5.0);
    r.r1.min = 5000.0;
    r.r1.max = 6000.0;
    RunSearch(state, r);
}
BENCHMARK(BM_LegsR1Range)->Unit(benchmark::kMillisecond);

void BM_LegsR1RangeNoWindow(benchmark::State& state) {
    FinderRequest r = E192Pairs(12.0, 5.0);
    r.window.reset();
    r.r1.min = 5000.0;
    r.r1.max = 6000.0;
    RunSearch(state, r);
}
BENCHMARK(BM_LegsR1RangeNoWindow)->Unit(benchmark::kMillisecond);

// 5 V from 1.25 V: the divider of ratio 0.25 as the reference.
void BM_RegulatorDividerOfTheSameRatio(benchmark::State& state) {
    RunSearch(state, E192Pairs(5.0, 1.25));
}
BENCHMARK(BM_RegulatorDividerOfTheSameRatio)->Unit(benchmark::kMillisecond);

FinderRequest FiveFromOneQuarter(ReferenceSide side, double pin) {
    return AsRegulator(E192Pairs(0.0, 0.0), RegulatorTarget{5.0, 1.25, side, pin, std::nullopt});
}

void BM_RegulatorBottom(benchmark::State& state) {
    RunSearch(state, FiveFromOneQuarter(ReferenceSide::kBottom, 0.0));
}
BENCHMARK(BM_RegulatorBottom)->Unit(benchmark::kMillisecond);

void BM_RegulatorBottomPinCurrent(benchmark::State& state) {
    RunSearch(state, FiveFromOneQuarter(ReferenceSide::kBottom, 2e-6));
}
BENCHMARK(BM_RegulatorBottomPinCurrent)->Unit(benchmark::kMillisecond);

void BM_RegulatorTop(benchmark::State& state) {
    RunSearch(state, FiveFromOneQuarter(ReferenceSide::kTop, 0.0));
}
BENCHMARK(BM_RegulatorTop)->Unit(benchmark::kMillisecond);

void BM_RegulatorTopPinCurrent(benchmark::State& state) {
    RunSearch(state, FiveFromOneQuarter(ReferenceSide::kTop, 50e-6));
}
BENCHMARK(BM_RegulatorTopPinCurrent)->Unit(benchmark::kMillisecond);

// A pin current that decides the legs: 50 uA out of the adjust pin at 100 M
// (R2 some 75 k, where the ratio alone says 25 M), and 1 A into the
// feedback pin at 10 k (R1 some 3.7 Ohm, not 7.5 k). The parts reach down to
// those legs' decades; the divider of the same ratio in the same window
// is the reference.
FinderRequest InWindow(FinderRequest r, double rges) {
    return In(std::move(r), WindowAround(rges, 10.0));
}

void BM_PinDividerOfTheSameRatioAt100M(benchmark::State& state) {
    RunSearch(state, InWindow(E192Pairs(5.0, 1.25), 100e6));
}
BENCHMARK(BM_PinDividerOfTheSameRatioAt100M)->Unit(benchmark::kMillisecond);

void BM_PinTopIadjAt100M(benchmark::State& state) {
    RunSearch(state, InWindow(FiveFromOneQuarter(ReferenceSide::kTop, 50e-6), 100e6));
}
BENCHMARK(BM_PinTopIadjAt100M)->Unit(benchmark::kMillisecond);

void BM_PinBottomOneAmpereAt10k(benchmark::State& state) {
    RunSearch(state, FiveFromOneQuarter(ReferenceSide::kBottom, 1.0));
}
BENCHMARK(BM_PinBottomOneAmpereAt10k)->Unit(benchmark::kMillisecond);

// Limits that leave few or no dividers: the search, then (with none left)
// the search without limits that counts why.
void BM_LimitMaxCurrentFewLeft(benchmark::State& state) {
    FinderRequest r = E192Pairs(12.0, 5.0);
    r.limits.maxCurrent = 12.0 / 10990.0; // totals from 10.99 k only
    RunSearch(state, r);
}
BENCHMARK(BM_LimitMaxCurrentFewLeft)->Unit(benchmark::kMillisecond);

void BM_LimitMaxPowerNoneLeftLoaded(benchmark::State& state) {
    FinderRequest r = E192Pairs(12.0, 5.0);
    r.load = 100000.0;        // the total gives no bound under a load
    r.limits.maxPower = 1e-3; // every divider in the window puts more into a part
    RunSearch(state, r);
}
BENCHMARK(BM_LimitMaxPowerNoneLeftLoaded)->Unit(benchmark::kMillisecond);

// E48 pairs, 3.3 V to 50.51 mV within 268 k +- 0.5 %, a 19.3 M load and
// at most 12.4 uW a part, no deviation given: R1 keeps to some 165 k and
// below, so the rows lie far from the ratio, and most dividers near them
// put too much into R1's larger part.
void BM_LimitMaxPowerLoadedFarFromRatio(benchmark::State& state) {
    RunSearch(state, LoadedFarFromRatio());
}
BENCHMARK(BM_LimitMaxPowerLoadedFarFromRatio)->Unit(benchmark::kMillisecond);

void BM_LimitMaxOutputResistanceFewLeft(benchmark::State& state) {
    FinderRequest r = E192Pairs(12.0, 5.0);
    r.limits.maxOutputResistance = 2200.0; // totals up to some 9.05 k near the ratio
    RunSearch(state, r);
}
BENCHMARK(BM_LimitMaxOutputResistanceFewLeft)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Exact ties as in BM_TiesE192WidestPairs/2, for a regulator: 2 V from 1 V
// with the reference at the bottom is R1 = R2, over fourteen decades, 1000
// rows; the bounds for ties of ratios do not hold for Vout.
void BM_RegulatorExactTiesWidest(benchmark::State& state) {
    FinderRequest r = FiveFromOneQuarter(ReferenceSide::kBottom, 0.0);
    r.regulator->vout = 2.0;
    r.regulator->vref = 1.0;
    r.window = dravelin::finder::WindowBetween(100.0, 1e10);
    r.top = 1000;
    RunSearch(state, r);
}
BENCHMARK(BM_RegulatorExactTiesWidest)->Unit(benchmark::kMillisecond);

} // namespace
