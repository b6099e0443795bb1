// SPDX-License-Identifier: GPL-3.0-or-later
// Time of finder searches whose total only the limits bound: the window
// derived from a current, power or Rout limit or the parts' bounds spans up
// to two decades, so these are the widest searches a request without Rges
// can start. Every accepted one must stay within 2 s and 500 MB.

#include "solver/finder/find_dividers.h"
#include "tests/support/finder_requests.h"

#include <benchmark/benchmark.h>

namespace {

using dravelin::finder::DividerLimits;
using dravelin::finder::FinderRequest;
using dravelin::finder::FinderStatus;
using dravelin::finder::RequestFault;
using dravelin::finder::testing::Divider;
using dravelin::finder::testing::Limited;
using dravelin::finder::testing::Loaded;
using dravelin::finder::testing::MaxCurrent;
using dravelin::finder::testing::MaxOutputResistance;
using dravelin::finder::testing::PartMax;
using dravelin::finder::testing::PartMin;

// `series` with pairs, five rows, every row shown, no window.
FinderRequest Bounded(int series, double u1, double u2, const DividerLimits& limits) {
    FinderRequest r = Limited(Divider(u1, u2), limits);
    r.seriesSize = series;
    r.allowPairs = true;
    r.showAll = true;
    return r;
}

// The counter "refused" is 1 when the search gave up as too much work.
void RunSearch(benchmark::State& state, const FinderRequest& request) {
    bool refused = false;
    for (auto _ : state) {
        auto result = dravelin::finder::FindDividers(request);
        refused = result.fault == RequestFault::kTooMuchWork;
        if ((result.status == FinderStatus::kInvalid && !refused) ||
            result.status == FinderStatus::kCancelled) {
            state.SkipWithError("the request was not searched");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["refused"] = refused ? 1.0 : 0.0;
}

// 24 V to 3 V under 100 uA into a 100 k load: 240 k up to 24 M.
void BM_DerivedMaxCurrent(benchmark::State& state) {
    RunSearch(
        state,
        Loaded(Bounded(static_cast<int>(state.range(0)), 24.0, 3.0, MaxCurrent(100e-6)), 100e3));
}
BENCHMARK(BM_DerivedMaxCurrent)->Arg(24)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);

// 12 V to 5 V, Rout at most 1 k: totals from some 40 Ohm up to 4 k.
void BM_DerivedMaxRout(benchmark::State& state) {
    RunSearch(state,
              Bounded(static_cast<int>(state.range(0)), 12.0, 5.0, MaxOutputResistance(1e3)));
}
BENCHMARK(BM_DerivedMaxRout)->Arg(24)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);

// A battery monitor: parts of at most 10 M, totals up to 40 M and down to 400 k.
void BM_DerivedPartMax(benchmark::State& state) {
    RunSearch(state, Bounded(static_cast<int>(state.range(0)), 14.6, 3.3, PartMax(10e6)));
}
BENCHMARK(BM_DerivedPartMax)->Arg(24)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);

// Parts of at least 1 k: totals from 1 k up to 100 k.
void BM_DerivedPartMin(benchmark::State& state) {
    RunSearch(state, Bounded(static_cast<int>(state.range(0)), 12.0, 5.0, PartMin(1e3)));
}
BENCHMARK(BM_DerivedPartMin)->Arg(24)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);

} // namespace
