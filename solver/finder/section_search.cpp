// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/section_search.h"

#include "solver/finder/decimal_bounds.h"
#include "solver/finder/divider_figures.h"
#include "solver/finder/total_reach.h"
#include "solver/finder/value_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace dravelin::finder {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Steps of a pass (R1 runs, candidates merged) between two looks at the
// stop token: rarely enough to cost nothing, often enough to end well
// within a millisecond.
constexpr std::size_t kStepsPerStopCheck = 1024;

// With limits, the dividers the limits turn away do not fill the rows, so
// they cannot end the walks early; a search that meets more dividers than
// this (some tenths of a second) is given up as too much work, the same way
// for the same request.
constexpr std::size_t kMaxLimitedOffers = 2'000'000;

// The stream list is first pruned at this size.
constexpr std::size_t kFirstPrune = 4096;

// For a fixed R1 the exact measure moves one way along R2, and the
// computed one lies within a few units in the last place of it: some 1e-15
// times the size of the ratio, or of the larger term of a regulator's Vout
// (at most Vout plus twice |pin current| times the largest leg). Walking
// away from the target, the computed error can thus fall back by at most
// about that much. A candidate is dropped only when it misses by more than
// `limit` plus a slack of 1e-14 times (that size + limit), which covers this
// and the roundings of the comparison several times over: every candidate
// further out on its walk then misses by more than `limit` as well. The
// slack is relative so that small ratios are not walked through thousands
// of near misses.
double StopMargin(double size, double limit) {
    return limit + (size + limit) * 1e-14;
}

// The best `capacity` keys seen, as a heap with the worst on top.
class TopKeys {
public:
    explicit TopKeys(std::size_t capacity) : capacity_(capacity) {}

    bool Full() const { return heap_.size() == capacity_; }
    const RankKey& Worst() const { return heap_.front(); }

    bool WouldKeep(const RankKey& key) const {
        return heap_.size() < capacity_ || RanksBefore(key, heap_.front());
    }

    // True when the key was kept.
    bool Offer(const RankKey& key) {
        if (heap_.size() < capacity_) {
            heap_.push_back(key);
            std::push_heap(heap_.begin(), heap_.end(), RankOrder{});
            return true;
        }
        if (RanksBefore(key, heap_.front())) {
            std::pop_heap(heap_.begin(), heap_.end(), RankOrder{});
            heap_.back() = key;
            std::push_heap(heap_.begin(), heap_.end(), RankOrder{});
            return true;
        }
        return false;
    }

    std::vector<RankKey> Sorted() && {
        std::sort_heap(heap_.begin(), heap_.end(), RankOrder{});
        return std::move(heap_);
    }

private:
    std::size_t capacity_;
    std::vector<RankKey> heap_;
};

// The candidates of one R1 run on one side of the ratio crossing, walked
// away from it: `at` is the R2 run up next, `error` its miss. An upward walk
// ends before `end`, a downward one after `end`.
struct Stream {
    double error;
    std::uint32_t r1;
    std::uint32_t at;
    std::uint32_t end;
    std::uint8_t pairing;
    bool up;
};

// Orders the stream heap with the smallest error on top.
struct LaterStream {
    bool operator()(const Stream& x, const Stream& y) const { return x.error > y.error; }
};

class Search {
public:
    Search(std::span<const LegPairing> pairings, const SectionQuery& query)
        : pairings_(pairings), query_(query), width_(GridWidth(query.target)), size_(query.target),
          centre_(query.walk ? query.walk->centre : query.target),
          worst_(query.rank == RankBy::kWorst), best_(query.top) {
        if (query.regulator) {
            size_ = query.target + 2.0 * std::fabs(query.regulator->pinCurrent) * query.window.rmax;
        }
        if (query.maxDeviation && centre_ == query.target) {
            // |dev| <= m (DeviationWithin: up to (1 + m) kBoundTolerance
            // more) means |measure - target| <= m * target up to that and
            // the roundings of the deviation's steps, some 1e-15 of the size.
            deviationLimit_ = *query.maxDeviation * query.target * (1.0 + 1e-9) +
                              size_ * (1e-14 + 2.0 * kBoundTolerance);
        }
        if (query.walk) {
            // The walk's ends, measured from its centre (the largest
            // deviation is one of them).
            stopAbove_ = query.walk->high - centre_;
            stopBelow_ = centre_ - query.walk->low;
            deviationLimit_ = std::min(deviationLimit_, std::max(stopAbove_, stopBelow_));
        }
        for (const LegPairing& pairing : pairings) {
            PairingRuns runs{&RunsOf(*pairing.r1Legs), &RunsOf(*pairing.r2Legs)};
            runs.r1Begin = runs.r1->PartitionPoint([&](double v) { return v < query.r1.low; });
            runs.r1End = runs.r1->PartitionPoint([&](double v) { return v <= query.r1.high; });
            runs.r2Begin = runs.r2->PartitionPoint([&](double v) { return v < query.r2.low; });
            runs.r2End = runs.r2->PartitionPoint([&](double v) { return v <= query.r2.high; });
            runs_.push_back(runs);
        }
        UpdateLimit();
    }

    // The rows, best first: streams from every pairing, then their merge.
    std::optional<std::vector<RankKey>> Run(const compat::stop_token& stop) {
        for (std::size_t p = 0; p < pairings_.size(); ++p) {
            if (!CollectStreams(static_cast<std::uint8_t>(p), stop) || tooMuchWork_) {
                return std::nullopt;
            }
        }
        DropStreamsBeyondLimit();
        if (!MergeStreams(stop) || tooMuchWork_) {
            return std::nullopt;
        }
        return std::move(best_).Sorted();
    }

    bool TooMuchWork() const { return tooMuchWork_; }

private:
    // The R1 and R2 runs of one pairing, and the runs within the legs'
    // ranges: [r1Begin, r1End) and [r2Begin, r2End).
    struct PairingRuns {
        const ValueRuns* r1;
        const ValueRuns* r2;
        std::size_t r1Begin = 0;
        std::size_t r1End = 0;
        std::size_t r2Begin = 0;
        std::size_t r2End = 0;
    };

    // The runs of a leg table, made once per table: the sections of three
    // parts pair the same two tables both ways round.
    const ValueRuns& RunsOf(const std::vector<LegCandidate>& legs) {
        for (const std::unique_ptr<ValueRuns>& runs : tables_) {
            if (&runs->Legs() == &legs) {
                return *runs;
            }
        }
        tables_.push_back(std::make_unique<ValueRuns>(legs));
        return *tables_.back();
    }

    // The measure with the same steps as the row's figures.
    double Measure(double r1, double r2) const {
        if (query_.regulator) {
            return RegulatorVout(*query_.regulator, r1, r2);
        }
        return DividerRatio(r1, LoadedLeg(r2, query_.load));
    }

    double MeasureAt(const ValueRuns& r2Runs, double r1, std::size_t j) const {
        return Measure(r1, r2Runs.Value(j));
    }

    // The miss from the walks' centre: the target, or where the worst case
    // is least.
    double ErrorAt(const ValueRuns& r2Runs, double r1, std::size_t j) const {
        return RatioError(MeasureAt(r2Runs, r1, j), centre_);
    }

    // Whether the measure rises with R2 for this R1 (see SectionQuery).
    bool Rising(double r1) const {
        if (!query_.regulator) {
            return true;
        }
        const RegulatorTarget& t = *query_.regulator;
        return t.reference == ReferenceSide::kTop && t.vref / r1 + t.pinCurrent >= 0.0;
    }

    // Whether a measure lies before the target, walking up the R2 runs.
    bool BeforeTarget(double measure, bool rising) const {
        return rising ? measure < centre_ : measure > centre_;
    }

    // Whether a walk has left the measures that can meet the bounds: a walk
    // moves away from the centre, up when it rises along R2 walking up.
    bool Beyond(const Stream& s) const {
        const bool above = s.up == Rising(runs_[s.pairing].r1->Value(s.r1));
        return s.error > (above ? stopAbove_ : stopBelow_);
    }

    // The same steps as the row's figures: U2 = ratio * U1, then the
    // deviation from the given U2; or the deviation of Vout.
    bool WithinMaxDeviation(double measure) const {
        if (!query_.maxDeviation) {
            return true;
        }
        if (query_.regulator) {
            const double deviation = (measure - query_.target) / query_.target;
            return DeviationWithin(deviation, *query_.maxDeviation);
        }
        const double u2AtU1 = measure * query_.u1;
        const double deviation = (u2AtU1 - query_.u2) / query_.u2;
        return DeviationWithin(deviation, *query_.maxDeviation);
    }

    // Recomputes, after the rows changed, the largest error a divider can
    // have and still enter them: the bucket limit of the rows kept, and the
    // largest deviation allowed; stopAt_ is that limit with the margin of
    // StopMargin.
    void UpdateLimit() {
        double limit = deviationLimit_;
        if (best_.Full() && worst_) {
            // A divider of miss e has a worst case of at least floor +
            // slope * e (OutputWalk), in the measure's units.
            const OutputWalk& walk = *query_.walk;
            const double worstAllowed =
                BucketErrorLimit(best_.Worst().bucket, kWorstGrid) * query_.target;
            limit = std::min(limit, (worstAllowed * (1.0 + 1e-9) - walk.floor) / walk.slope);
        } else if (best_.Full()) {
            limit = std::min(limit, BucketErrorLimit(best_.Worst().bucket, width_));
        }
        stopAt_ = StopMargin(size_, limit);
    }

    // Streams whose next candidate misses by more than the limit cannot
    // enter the rows.
    void DropStreamsBeyondLimit() {
        const double limit = stopAt_;
        std::erase_if(streams_, [limit](const Stream& s) { return s.error > limit; });
    }

    // Once the rows are full of dividers of the best bucket (0), a divider
    // enters them only in that bucket too (within BucketErrorLimit(0) of
    // q) and with its total no further from the reference than the worst
    // row's. True when even the lowest total of R1 = r1 lies too far above
    // the reference, for this and every larger r1. Ratios only.
    bool TotalTooHigh(double r1) const {
        if (worst_ || !best_.Full() || best_.Worst().bucket != 0.0 || query_.regulator) {
            return false;
        }
        const std::optional<double> lowest =
            LowestTotal(r1, query_.target, BucketErrorLimit(0.0, width_));
        return lowest && *lowest - query_.window.reference > best_.Worst().distance;
    }

    // Likewise when even the highest total lies too far below the
    // reference, for this and every smaller r1. Not under a load.
    bool TotalTooLow(double r1) const {
        if (worst_ || !best_.Full() || best_.Worst().bucket != 0.0 || query_.load > 0.0 ||
            query_.regulator) {
            return false;
        }
        const std::optional<double> highest =
            HighestTotal(r1, query_.target, BucketErrorLimit(0.0, width_));
        return highest && query_.window.reference - *highest > best_.Worst().distance;
    }

    // The first two candidates of a walk away from the ratio crossing: R1
    // run i with R2 run j (whose `measure` MeasureAt gives) is offered, and
    // the walk goes on as a stream from the next R2 run if that one can
    // still enter the rows.
    void StartWalk(std::uint8_t p, std::size_t i, std::size_t j, std::size_t end, bool up,
                   double measure) {
        const double error = RatioError(measure, centre_);
        if (error > stopAt_) {
            return;
        }
        Offer(p, i, j, error);
        if (up ? j + 1 >= end : j <= end) {
            return;
        }
        const std::size_t next = up ? j + 1 : j - 1;
        const PairingRuns& runs = runs_[p];
        Stream walk{ErrorAt(*runs.r2, runs.r1->Value(i), next),
                    static_cast<std::uint32_t>(i),
                    static_cast<std::uint32_t>(next),
                    static_cast<std::uint32_t>(end),
                    p,
                    up};
        if (walk.error > stopAt_ || Beyond(walk) || SkipToReach(walk) == Skip::kEnded ||
            walk.error > stopAt_) {
            return;
        }
        streams_.push_back(walk);
        // The limit tightens as better rows come in; dropping the streams
        // it has passed keeps the list near the rows wanted plus the ties,
        // at a cost linear in the streams kept.
        if (streams_.size() >= pruneAt_) {
            DropStreamsBeyondLimit();
            pruneAt_ = std::max(kFirstPrune, 2 * streams_.size());
        }
    }

    // The first pass: for every R1 run, the R2 runs that put the total into
    // the window form one stretch [lo, hi) of the R2 runs, since the rounded
    // sum grows with R2; as R1 grows both ends only move down. Within the
    // stretch the ratio crosses q once (or, by an ulp's wobble, a few times
    // close together); the candidates next to the crossing are offered and
    // start two walks. All positions move monotonically through the tables,
    // so the pass is linear in the number of runs.
    //
    // The pass starts at the R1 runs of about (1 - q) times the reference
    // total, where the best dividers lie, and works outward, first up, then
    // down. So the rows hold good dividers early, the limit is tight from
    // the start, and dividers that tie on the ratio come roughly in the
    // order of their distance from the reference; when the rows fill with
    // exact ties, the pass ends where no total can come close enough (see
    // TotalTooHigh). Any order gives the same rows: the limit only ever
    // drops candidates that cannot enter them.
    bool CollectStreams(std::uint8_t p, const compat::stop_token& stop) {
        const double ideal = IdealShareOfR1() * query_.window.reference;
        const PairingRuns& runs = runs_[p];
        const std::size_t start =
            std::clamp(runs.r1->PartitionPoint([ideal](double value) { return value < ideal; }),
                       runs.r1Begin, std::max(runs.r1Begin, runs.r1End));
        return Sweep(p, start, true, stop) && Sweep(p, start, false, stop);
    }

    // The share of the total that R1 takes in a divider that hits the
    // target (without a pin current).
    double IdealShareOfR1() const {
        if (!query_.regulator) {
            return 1.0 - centre_;
        }
        const double share = query_.regulator->vref / centre_;
        return query_.regulator->reference == ReferenceSide::kTop ? share : 1.0 - share;
    }

    // The first R2 run beyond the largest output resistance for R1 = r1:
    // r1 || R2' <= Rout holds for every R2 when r1 <= Rout, else up to
    // R2' = r1 * Rout / (r1 - Rout) (the subtraction exact by Sterbenz's
    // lemma up to 2 Rout, harmless beyond), and R2 = 1 / (1 / R2' - 1 / RL)
    // under a load.
    std::size_t OutputResistanceEnd(const ValueRuns& r2Runs, double r1) const {
        const double rout = *query_.maxOutputResistance * (1.0 + 1e-9);
        if (r1 <= rout) {
            return r2Runs.size();
        }
        double bound = r1 * rout / (r1 - rout) * (1.0 + 1e-9);
        const double load = query_.regulator ? 0.0 : query_.load;
        if (load > 0.0) {
            if (bound >= load) {
                return r2Runs.size();
            }
            bound = 1.0 / (1.0 / bound - 1.0 / load) * (1.0 + 1e-9);
        }
        return r2Runs.PartitionPoint([bound](double r2) { return r2 <= bound; });
    }

    // The smallest share of its leg's power that the largest part of a leg
    // of R1 run i carries (as LargestPartPower has it): 1 for a single part,
    // the larger part over the value in series, the value over the smaller
    // part in parallel; a half or more, and a half when the parts are not
    // known.
    double SmallestLargestShare(const ValueRuns& r1Runs, std::size_t i) const {
        double smallest = 1.0;
        for (std::size_t k = r1Runs.Begin(i); k < r1Runs.End(i) && smallest > 0.5; ++k) {
            const LegCandidate& leg = r1Runs.Leg(k);
            if (leg.kind == LegKind::kSingle) {
                continue;
            }
            if (query_.parts.empty()) {
                return 0.5;
            }
            const double a = query_.parts[leg.first];
            const double b = query_.parts[leg.second];
            const double share = leg.kind == LegKind::kSeries ? std::max(a, b) / leg.value
                                                              : leg.value / std::min(a, b);
            smallest = std::min(smallest, share);
        }
        return smallest;
    }

    // The least R2 whose R2' = R2 || RL reaches `seen` (R2 itself without a
    // load): seen RL / (RL - seen), rising with seen; 0 when seen <= 0,
    // infinity when R2' < RL cannot reach it.
    double R2Reaching(double seen) const {
        const double load = query_.load;
        if (!(seen > 0.0) || !(load > 0.0)) {
            return std::max(seen, 0.0);
        }
        return seen < load ? seen * load / (load - seen) : kInfinity;
    }

    // The R2 runs [begin, end) within [lo, hi) of pairing p that R1 run i
    // can form a divider with that meets the limits of the current and of
    // R1's power (divider mode). With U = |u1| and T' = R1 + R2', the
    // current is U / T' and R1's largest part carries m U^2 R1 / T'^2 (m
    // from SmallestLargestShare, the least over the run's legs). So Imax and
    // Pmax bound T' from below, U / Imax and U sqrt(m R1 / Pmax), Imin from
    // above, U / Imin; R2' = T' - R1 and R2 rise together (R2Reaching), so
    // each bound on T' is one on R2. Every bound on T' is a relative 1e-9
    // looser, far beyond the few units in the last place between the exact
    // and the computed figures, the limits' own kBoundTolerance, and the
    // roundings of T' - R1 (half a unit of the result) and of R2Reaching
    // (a few units, rising with its argument): so no divider that meets
    // the limits with its own figures lies outside the span.
    std::pair<std::size_t, std::size_t> SpanWithinLimits(std::uint8_t p, std::size_t i,
                                                         std::size_t lo, std::size_t hi) const {
        if (query_.regulator || !(query_.minCurrent || query_.maxCurrent || query_.maxPower)) {
            return {lo, hi};
        }
        const PairingRuns& runs = runs_[p];
        const double r1 = runs.r1->Value(i);
        const double u = std::fabs(query_.u1);
        double lowestTotal = 0.0;
        if (query_.maxCurrent) {
            lowestTotal = u / *query_.maxCurrent;
        }
        if (query_.maxPower) {
            const double share = SmallestLargestShare(*runs.r1, i);
            lowestTotal = std::max(lowestTotal, u * std::sqrt(share * r1 / *query_.maxPower));
        }
        if (lowestTotal > 0.0) {
            const double least = R2Reaching(lowestTotal * (1.0 - 1e-9) - r1) * (1.0 - 1e-9);
            lo = std::max(lo, runs.r2->PartitionPoint([least](double r2) { return r2 < least; }));
        }
        if (query_.minCurrent) {
            const double seen = u / *query_.minCurrent * (1.0 + 1e-9) - r1;
            if (!(seen > 0.0)) {
                return {lo, lo};
            }
            const double most = R2Reaching(seen) * (1.0 + 1e-9);
            hi = std::min(hi, runs.r2->PartitionPoint([most](double r2) { return r2 <= most; }));
        }
        return {lo, hi};
    }

    // The first pass over the R1 runs within R1's range from `start` up to
    // its last, or from start - 1 down to its first; R2 runs within R2's
    // range.
    bool Sweep(std::uint8_t p, std::size_t start, bool upward, const compat::stop_token& stop) {
        const PairingRuns& runs = runs_[p];
        const ValueRuns& r1Runs = *runs.r1;
        const ValueRuns& r2Runs = *runs.r2;
        const TotalWindow& window = query_.window;
        const std::size_t first = runs.r2Begin;
        const std::size_t end = std::max(runs.r2Begin, runs.r2End);
        const std::size_t count =
            upward ? std::max(runs.r1End, start) - start : start - runs.r1Begin;
        std::size_t lo = 0;
        std::size_t hi = 0;
        std::size_t cross = 0;
        for (std::size_t step = 0; step < count; ++step) {
            if (step % kStepsPerStopCheck == 0 && stop.stop_requested()) {
                return false;
            }
            const std::size_t i = upward ? start + step : start - 1 - step;
            const double r1 = r1Runs.Value(i);
            if (step == 0) {
                hi = std::min(
                    end, r2Runs.PartitionPoint([&](double r2) { return r1 + r2 <= window.rmax; }));
                lo = std::max(
                    first, r2Runs.PartitionPoint([&](double r2) { return r1 + r2 < window.rmin; }));
                const bool rising = Rising(r1);
                cross = std::max(lo, r2Runs.PartitionPoint([&](double r2) {
                    return BeforeTarget(Measure(r1, r2), rising);
                }));
            } else if (upward) {
                while (hi > first && r1 + r2Runs.Value(hi - 1) > window.rmax) {
                    --hi;
                }
                while (lo > first && r1 + r2Runs.Value(lo - 1) >= window.rmin) {
                    --lo;
                }
            } else {
                while (hi < end && r1 + r2Runs.Value(hi) <= window.rmax) {
                    ++hi;
                }
                while (lo < end && r1 + r2Runs.Value(lo) < window.rmin) {
                    ++lo;
                }
            }
            if (tooMuchWork_ ||
                (upward ? hi <= first || TotalTooHigh(r1) : lo >= end || TotalTooLow(r1))) {
                break; // the same holds for every R1 further on
            }
            const std::size_t stretchEnd =
                query_.maxOutputResistance ? std::min(hi, OutputResistanceEnd(r2Runs, r1)) : hi;
            const auto [begin, finish] = SpanWithinLimits(p, i, lo, stretchEnd);
            if (begin >= finish) {
                continue;
            }
            // `cross` follows the crossing from R1 to R1; a crossing found
            // at an end of a span the limits cut is no crossing to follow.
            std::size_t crossHere = cross;
            StartStreams(p, i, begin, finish, crossHere);
            if ((begin == lo && finish == stretchEnd) ||
                (crossHere > begin && crossHere < finish)) {
                cross = crossHere;
            }
        }
        return true;
    }

    // Offers the candidates of R1 run i next to where its measure crosses
    // the target within the R2 runs [lo, hi) and starts their walks. The
    // ideal R2 moves the same way as R1 does, so `cross` is followed on from
    // the last R1 and moves only a step or two. Each measure is computed
    // once and handed on: the divisions are most of the first pass's cost.
    void StartStreams(std::uint8_t p, std::size_t i, std::size_t lo, std::size_t hi,
                      std::size_t& cross) {
        const ValueRuns& r2Runs = *runs_[p].r2;
        const double r1 = runs_[p].r1->Value(i);
        const bool rising = Rising(r1);
        cross = std::clamp(cross, lo, hi);
        double above = 0.0; // the measure at `cross` whenever cross < hi at the end
        while (cross < hi) {
            above = MeasureAt(r2Runs, r1, cross);
            if (!BeforeTarget(above, rising)) {
                break;
            }
            ++cross;
        }
        double below = 0.0; // the measure at cross - 1 whenever cross > lo at the end
        while (cross > lo) {
            below = MeasureAt(r2Runs, r1, cross - 1);
            if (BeforeTarget(below, rising)) {
                break;
            }
            --cross;
            above = below;
        }
        if (cross > lo) {
            StartWalk(p, i, cross - 1, lo, false, below);
        }
        if (cross < hi) {
            StartWalk(p, i, cross, hi, true, above);
        }
    }

    // Whether, with the rows full, a candidate that misses by `error` (and
    // every one further out on its walk) can enter them only as a tie with
    // the worst row's bucket: then its total must lie no further from the
    // reference than the worst row's.
    bool OnlyTiesLeft(double error) const {
        if (worst_ || !best_.Full()) {
            return false;
        }
        const double bucket = best_.Worst().bucket;
        return bucket == 0.0 || error > StopMargin(size_, BucketErrorLimit(bucket - 1.0, width_));
    }

    // What SkipToReach did with a stream.
    enum class Skip { kStays, kMoved, kEnded };

    // Moves a stream that can only tie past the R2 runs whose totals lie
    // too far from the reference, as far as the walk goes towards it (and
    // sets its error to that run's); the rounded sum and its distance move
    // monotonically along a walk, so a bisection finds the first one close
    // enough. kEnded when no candidate of the stream can enter the rows:
    // its totals move away from the reference, or none comes close enough.
    Skip SkipToReach(Stream& s) const {
        if (!OnlyTiesLeft(s.error)) {
            return Skip::kStays;
        }
        const PairingRuns& runs = runs_[s.pairing];
        const double r1 = runs.r1->Value(s.r1);
        if (TotalTooHigh(r1) || TotalTooLow(r1)) {
            return Skip::kEnded;
        }
        const double reference = query_.window.reference;
        const double worst = best_.Worst().distance;
        const auto tooLow = [&](std::size_t j) {
            return reference - (r1 + runs.r2->Value(j)) > worst;
        };
        const auto tooHigh = [&](std::size_t j) {
            return r1 + runs.r2->Value(j) - reference > worst;
        };
        if (s.up) {
            if (tooHigh(s.at)) {
                return Skip::kEnded; // the totals only grow from here
            }
            // The first run from `at` on that is not too low.
            std::size_t low = s.at;
            std::size_t high = s.end;
            while (low < high) {
                const std::size_t mid = low + (high - low) / 2;
                if (tooLow(mid)) {
                    low = mid + 1;
                } else {
                    high = mid;
                }
            }
            return MoveTo(s, low < s.end ? low : kNoRun);
        }
        if (tooLow(s.at)) {
            return Skip::kEnded; // the totals only fall from here
        }
        // The last run from `at` down to `end` that is not too high: one
        // before the first too high one of end .. at.
        std::size_t low = s.end;
        std::size_t high = std::size_t{s.at} + 1;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (tooHigh(mid)) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        return MoveTo(s, low > s.end ? low - 1 : kNoRun);
    }

    static constexpr std::size_t kNoRun = std::numeric_limits<std::size_t>::max();

    // SkipToReach's outcome for the run `at` (kNoRun for none).
    Skip MoveTo(Stream& s, std::size_t at) const {
        if (at == kNoRun) {
            return Skip::kEnded;
        }
        if (at == s.at) {
            return Skip::kStays;
        }
        const PairingRuns& runs = runs_[s.pairing];
        s.at = static_cast<std::uint32_t>(at);
        s.error = ErrorAt(*runs.r2, runs.r1->Value(s.r1), s.at);
        return Skip::kMoved;
    }

    // The second pass: a best-first merge of the streams. Each stream meets
    // its candidates in (nearly) increasing error, so popping the stream
    // with the smallest next error visits the candidates of all of them in
    // (nearly) increasing error, and the merge ends as soon as that error
    // lies beyond the bucket of the rows kept. The work is bounded by the
    // candidates that win or tie, not by the near misses.
    bool MergeStreams(const compat::stop_token& stop) {
        std::make_heap(streams_.begin(), streams_.end(), LaterStream{});
        std::size_t popped = 0;
        while (!streams_.empty() && !tooMuchWork_) {
            if (++popped % kStepsPerStopCheck == 0 && stop.stop_requested()) {
                return false;
            }
            std::pop_heap(streams_.begin(), streams_.end(), LaterStream{});
            Stream s = streams_.back();
            streams_.pop_back();
            if (s.error > stopAt_) {
                break; // every stream's candidates miss by more from here on
            }
            const Skip skip = SkipToReach(s);
            if (skip == Skip::kMoved && s.error <= stopAt_ && !Beyond(s)) {
                // Back into the heap with the miss of the run it moved to.
                streams_.push_back(s);
                std::push_heap(streams_.begin(), streams_.end(), LaterStream{});
            }
            if (skip != Skip::kStays) {
                continue;
            }
            Offer(s.pairing, s.r1, s.at, s.error);
            if (s.up ? s.at + 1 >= s.end : s.at <= s.end) {
                continue;
            }
            const PairingRuns& runs = runs_[s.pairing];
            s.at = s.up ? s.at + 1 : s.at - 1;
            s.error = ErrorAt(*runs.r2, runs.r1->Value(s.r1), s.at);
            if (s.error <= stopAt_ && !Beyond(s)) {
                streams_.push_back(s);
                std::push_heap(streams_.begin(), streams_.end(), LaterStream{});
            }
        }
        return true;
    }

    // Offers the dividers of R1 run i with R2 run j, whose ratio misses by
    // `error`. They share every key but the legs, so they are offered in
    // the order the legs rank them, and the first one the rows turn away
    // ends the group: the rest rank after it.
    void Offer(std::uint8_t p, std::size_t i, std::size_t j, double error) {
        const ValueRuns& r1Runs = *runs_[p].r1;
        const ValueRuns& r2Runs = *runs_[p].r2;
        const double r1 = r1Runs.Value(i);
        const double r2 = r2Runs.Value(j);
        if (query_.maxDeviation || query_.walk) {
            const double measure = Measure(r1, r2);
            if (!WithinMaxDeviation(measure) ||
                (query_.walk && (measure < query_.walk->low || measure > query_.walk->high))) {
                return;
            }
        }
        if (query_.accepts && ++limitedOffers_ > kMaxLimitedOffers) {
            tooMuchWork_ = true;
            return;
        }
        const double total = r1 + r2;
        RankKey key{RatioBucket(error, width_),
                    PartCount(r1Runs.Leg(r1Runs.Begin(i))) + PartCount(r2Runs.Leg(r2Runs.Begin(j))),
                    TotalDistance(total, query_.window.reference),
                    total,
                    {},
                    {},
                    error};
        bool kept = false;
        // A divider the limits turn away is passed over; the next one of
        // the group may meet them.
        const auto offer = [&](const LegCandidate& legOfR1, const LegCandidate& legOfR2) {
            key.r1 = legOfR1;
            key.r2 = legOfR2;
            std::optional<double> judged;
            if (worst_) {
                // The worst case differs from leg to leg of a run (by the
                // roundings of the pairs), so every one is judged and none
                // ends the group.
                judged = Judge(legOfR1, legOfR2);
                if (!judged) {
                    return !tooMuchWork_;
                }
                key.bucket = RatioBucket(*judged, kWorstGrid);
                key.error = *judged * query_.target;
                if (!best_.WouldKeep(key)) {
                    return true;
                }
            } else if (!best_.WouldKeep(key)) {
                return false;
            }
            if (query_.accepts && !query_.accepts(legOfR1, legOfR2)) {
                return true;
            }
            if (!worst_ && query_.judge && !Judge(legOfR1, legOfR2)) {
                return !tooMuchWork_;
            }
            best_.Offer(key);
            kept = true;
            return true;
        };
        ForEachInRankOrder(r1Runs, i, r2Runs, j, offer);
        if (kept) {
            UpdateLimit();
        }
    }

    // query_.judge for two legs, counting towards the most a search may
    // meet the dividers the bounds turn away (and with countJudged every
    // one).
    std::optional<double> Judge(const LegCandidate& legOfR1, const LegCandidate& legOfR2) {
        std::optional<double> judged =
            query_.judge ? query_.judge(legOfR1, legOfR2) : std::optional<double>(0.0);
        if ((!judged || query_.countJudged) && ++limitedOffers_ > kMaxLimitedOffers) {
            tooMuchWork_ = true;
            return std::nullopt;
        }
        return judged;
    }

    std::span<const LegPairing> pairings_;
    const SectionQuery& query_;
    double width_;
    double size_;                  // of the measure's terms, for StopMargin
    double centre_;                // where the walks start
    bool worst_;                   // ranking by the worst case
    double stopAbove_ = kInfinity; // the largest miss above the centre a walk may reach
    double stopBelow_ = kInfinity; // likewise below it
    double deviationLimit_ = kInfinity;
    double stopAt_ = kInfinity; // kept up to date by UpdateLimit()
    std::vector<std::unique_ptr<ValueRuns>> tables_;
    std::vector<PairingRuns> runs_; // one per pairing
    TopKeys best_;
    std::vector<Stream> streams_;
    std::size_t pruneAt_ = kFirstPrune;
    std::size_t limitedOffers_ = 0;
    bool tooMuchWork_ = false;
};

} // namespace

std::optional<std::vector<RankKey>> SearchSection(std::span<const LegPairing> pairings,
                                                  const SectionQuery& query,
                                                  const compat::stop_token& stop,
                                                  bool* tooMuchWork) {
    Search search(pairings, query);
    std::optional<std::vector<RankKey>> rows = search.Run(stop);
    if (tooMuchWork) {
        *tooMuchWork = search.TooMuchWork();
    }
    return rows;
}

} // namespace dravelin::finder
