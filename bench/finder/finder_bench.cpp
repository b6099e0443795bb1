// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one complete finder search (parts, legs, the three sections, rows)
// and the memory it needs. The counters give the size of the leg tables and
// the peak resident memory of the benchmark process so far (run one
// benchmark alone with --benchmark_filter to read the peak of that search).

#include "core/iec_series_table.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "tests/support/finder_requests.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <vector>

namespace {

using dravelin::finder::FinderRequest;
using dravelin::finder::testing::Request;

FinderRequest TwelveToFive(int series, bool pairs, double rges, double percent) {
    return Request(series, 12.0, 5.0, dravelin::finder::WindowAround(rges, percent), pairs, 5);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void RunSearch(benchmark::State& state, const FinderRequest& request) {
    for (auto _ : state) {
        auto result = dravelin::finder::FindDividers(request);
        if (result.status != dravelin::finder::FinderStatus::kFound) {
            state.SkipWithError("the request found nothing");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    std::vector<double> parts = request.ownValues;
    if (parts.empty()) {
        const double q = request.u2 / request.u1;
        const auto& w = *request.window;
        parts =
            dravelin::finder::StandardParts(dravelin::BuildIecSeriesTable(request.seriesSize),
                                            dravelin::finder::CandidateDecades(q, w.rmin, w.rmax));
    }
    const auto set = dravelin::finder::BuildCandidateSet(dravelin::finder::OwnParts(parts),
                                                         request.window->rmax, request.allowPairs);
    state.counters["legs"] = static_cast<double>(set.singles.size() + set.pairs.size());
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// The goal: below 50 ms and 50 MB.
void BM_FindE192Pairs_10pct(benchmark::State& state) {
    RunSearch(state, TwelveToFive(192, true, 10000.0, 10.0));
}
BENCHMARK(BM_FindE192Pairs_10pct)->Unit(benchmark::kMillisecond);

// A wider window and a small ratio add decades: 24 V to 0.5 V, 1 k to 100 k.
void BM_FindE192Pairs_WideSmallRatio(benchmark::State& state) {
    RunSearch(state,
              Request(192, 24.0, 0.5, dravelin::finder::WindowBetween(1000.0, 100000.0), true, 5));
}
BENCHMARK(BM_FindE192Pairs_WideSmallRatio)->Unit(benchmark::kMillisecond);

// The goal: below 2 ms.
void BM_FindE24Pairs_10pct(benchmark::State& state) {
    RunSearch(state, TwelveToFive(24, true, 10000.0, 10.0));
}
BENCHMARK(BM_FindE24Pairs_10pct)->Unit(benchmark::kMillisecond);

// Single values on every series.
void BM_FindSingles_10pct(benchmark::State& state) {
    RunSearch(state, TwelveToFive(static_cast<int>(state.range(0)), false, 10000.0, 10.0));
}
BENCHMARK(BM_FindSingles_10pct)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->Arg(24)
    ->Arg(48)
    ->Arg(96)
    ->Arg(192)
    ->Unit(benchmark::kMicrosecond);

// The goal: 1,000 own values with pairs below 100 ms. Values spread evenly
// on a logarithmic scale from 10 Ohm to 1 MOhm, in a 20 % window at 10 k.
void BM_FindOwnValues1000Pairs(benchmark::State& state) {
    FinderRequest r = TwelveToFive(24, true, 10000.0, 20.0);
    for (int i = 0; i < 1000; ++i) {
        r.ownValues.push_back(std::round(10.0 * std::pow(10.0, 5.0 * i / 1000.0) * 100.0) / 100.0);
    }
    RunSearch(state, r);
}
BENCHMARK(BM_FindOwnValues1000Pairs)->Unit(benchmark::kMillisecond);

// Requests that took seconds to minutes before the best-first merge; the
// goal for every accepted request is below 2 s.
void BM_FindE24PairsTop1000(benchmark::State& state) {
    RunSearch(state,
              Request(24, 12.0, 5.0, dravelin::finder::WindowAround(10000.0, 10.0), true, 1000));
}
BENCHMARK(BM_FindE24PairsTop1000)->Unit(benchmark::kMillisecond);

void BM_FindE192PairsGigaohmTop1000(benchmark::State& state) {
    RunSearch(state,
              Request(192, 1.0, 1e-3, dravelin::finder::WindowAround(1e9, 10.0), true, 1000));
}
BENCHMARK(BM_FindE192PairsGigaohmTop1000)->Unit(benchmark::kMillisecond);

// The worst request the finder accepts: E192 pairs over the full fourteen
// decades, just under the most legs the finder allows (1e11 to 9.99e11 is
// refused), 1000 rows per section and a ratio of 1e-9.
void BM_FindWorstAccepted(benchmark::State& state) {
    RunSearch(state,
              Request(192, 1.0, 1e-9, dravelin::finder::WindowBetween(1e11, 3e11), true, 1000));
}
BENCHMARK(BM_FindWorstAccepted)->Unit(benchmark::kMillisecond);

} // namespace
