// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistical figures of the rows add to a search: a typical E96
// pairs search (12 V to 3.3 V, 100 kOhm +- 10 %, five rows per section,
// within +-1 %) without a tolerance, and with a tolerance of 1 %, which
// brings the worst case (two corners a row, next to nothing) and the
// statistics with the yield, for even and for normal spreads; and one
// row's simulation alone.

#include "solver/finder/candidate_set.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/output_spread.h"
#include "tests/support/finder_requests.h"

#include <benchmark/benchmark.h>

namespace {

using dravelin::finder::Distribution;
using dravelin::finder::FinderRequest;

FinderRequest TypicalE96Pairs() {
    return dravelin::finder::testing::Request(
        96, 12.0, 3.3, dravelin::finder::WindowAround(100000.0, 10.0), true, 5);
}

// 0: no tolerance; 1: a tolerance of 1 % and the rows' statistics, even;
// 2: the same, normal.
FinderRequest WithStatistics(int kind) {
    FinderRequest request = TypicalE96Pairs();
    request.maxDeviation = 0.01;
    if (kind > 0) {
        request.tolerance = 0.01;
        request.distribution = kind == 2 ? Distribution::kNormal : Distribution::kUniform;
    }
    return request;
}

void BM_FindE96Pairs_Statistics(benchmark::State& state) {
    const FinderRequest request = WithStatistics(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        auto result = dravelin::finder::FindDividers(request);
        if (result.status != dravelin::finder::FinderStatus::kFound) {
            state.SkipWithError("the request found nothing");
            break;
        }
        rows = 0;
        for (const auto& section : result.sections) {
            rows += section.dividers.size();
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FindE96Pairs_Statistics)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One row of four parts: 0 even, 1 normal.
void BM_SimulateOutputFourParts(benchmark::State& state) {
    FinderRequest request = WithStatistics(state.range(0) == 1 ? 2 : 1);
    const dravelin::finder::FoundLeg r1{dravelin::finder::SeriesValue(71500.0, 1000.0),
                                        dravelin::finder::LegKind::kSeries, 71500.0, 1000.0};
    const dravelin::finder::FoundLeg r2{dravelin::finder::ParallelValue(30100.0, 274000.0),
                                        dravelin::finder::LegKind::kParallel, 30100.0, 274000.0};
    const auto divider = dravelin::finder::DescribeDivider(r1, r2, request);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dravelin::finder::SimulateOutput(divider, request));
    }
}
BENCHMARK(BM_SimulateOutputFourParts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
