// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's worst cases of ties: requests whose dividers meet the ratio
// exactly by the thousand or the million, so that the later keys of the
// ranking (distance from the reference total, total, legs) decide. Lists of
// consecutive whole numbers make many pair legs of one value (a + b = v for
// v / 2 choices of a); the widest E192 windows make millions of distinct
// legs that each meet the ratio with a leg of the same value.

#include "solver/finder/find_dividers.h"
#include "tests/support/finder_requests.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <vector>

namespace {

using dravelin::finder::FinderRequest;
using dravelin::finder::FinderStatus;
using dravelin::finder::TotalWindow;
using dravelin::finder::testing::Consecutive;
using dravelin::finder::testing::Divider;
using dravelin::finder::testing::In;
using dravelin::finder::testing::Pairs;
using dravelin::finder::testing::Top;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// U2 / U1 = 1 / divisor, so R1 : R2 = divisor - 1 : 1 exactly.
FinderRequest ExactRatio(int divisor, TotalWindow window, bool pairs, int top) {
    return Top(Pairs(In(Divider(static_cast<double>(divisor), 1.0), window), pairs), top);
}

void Run(benchmark::State& state, const FinderRequest& request) {
    for (auto _ : state) {
        auto result = dravelin::finder::FindDividers(request);
        if (result.status != FinderStatus::kFound) {
            state.SkipWithError("the request found nothing or was refused");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// 1 .. n ohms with pairs, R1 = R2 exactly, 2 k +- 90 %: the request of the
// report (800 values took 6 s, 1600 about 50 s, 2400 about 190 s).
void BM_TiesConsecutivePairs(benchmark::State& state) {
    FinderRequest r = ExactRatio(2, dravelin::finder::WindowAround(2000.0, 90.0), true,
                                 static_cast<int>(state.range(1)));
    r.ownValues = Consecutive(static_cast<int>(state.range(0)));
    Run(state, r);
}
BENCHMARK(BM_TiesConsecutivePairs)
    ->Args({800, 5})
    ->Args({1600, 5})
    ->Args({2400, 5})
    ->Args({2400, 1000})
    ->Unit(benchmark::kMillisecond);

// The same for R1 : R2 = 1 : 1, 2 : 1 and 3 : 1 with the longest list whose
// pairs are accepted, the widest window and 1000 rows.
void BM_TiesConsecutiveRatios(benchmark::State& state) {
    FinderRequest r = ExactRatio(static_cast<int>(state.range(0)),
                                 dravelin::finder::WindowAround(2000.0, 99.0), true, 1000);
    r.ownValues = Consecutive(2400);
    Run(state, r);
}
BENCHMARK(BM_TiesConsecutiveRatios)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The longest list allowed, single parts only.
void BM_TiesConsecutiveSingles5000(benchmark::State& state) {
    FinderRequest r = ExactRatio(2, dravelin::finder::WindowAround(5000.0, 99.0), false, 1000);
    r.ownValues = Consecutive(5000);
    Run(state, r);
}
BENCHMARK(BM_TiesConsecutiveSingles5000)->Unit(benchmark::kMillisecond);

// E192 pairs over the widest range of totals the decades allow (100 Ohm to
// 10 GOhm, fourteen decades, some six million legs), exact ratios, 1000 rows.
void BM_TiesE192WidestPairs(benchmark::State& state) {
    FinderRequest r = ExactRatio(static_cast<int>(state.range(0)),
                                 dravelin::finder::WindowBetween(100.0, 1e10), true, 1000);
    r.seriesSize = 192;
    Run(state, r);
}
BENCHMARK(BM_TiesE192WidestPairs)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The same 1 : 1 with a load across R2: it breaks the exact ties between
// distinct legs, so the rows do not fill with them and every R1 is searched.
void BM_TiesE192WidestPairsLoaded(benchmark::State& state) {
    FinderRequest r = ExactRatio(2, dravelin::finder::WindowBetween(100.0, 1e10), true, 1000);
    r.seriesSize = 192;
    r.load = 1e12;
    Run(state, r);
}
BENCHMARK(BM_TiesE192WidestPairsLoaded)->Unit(benchmark::kMillisecond);

// Values a few units in the last place apart (1 kOhm, then every third
// double): every divider of them meets 1 : 1 within the ranking's grid, so
// only the totals decide, among some six million pair legs.
void BM_TiesUlpsApart(benchmark::State& state) {
    FinderRequest r = ExactRatio(2, dravelin::finder::WindowAround(2000.0000000000005, 50.0),
                                 state.range(1) != 0, 1000);
    double value = 1000.0;
    for (long i = 0; i < state.range(0); ++i) {
        r.ownValues.push_back(value);
        for (int step = 0; step < 3; ++step) {
            value = std::nextafter(value, 2.0 * value);
        }
    }
    Run(state, r);
}
BENCHMARK(BM_TiesUlpsApart)->Args({5000, 0})->Args({2400, 1})->Unit(benchmark::kMillisecond);

} // namespace
