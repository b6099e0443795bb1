// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/section_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dravelin::finder {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Steps of a pass (R1 legs, candidates merged) between two looks at the
// stop token: rarely enough to cost nothing, often enough to end well
// within a millisecond.
constexpr std::size_t kStepsPerStopCheck = 1024;

// The stream list is first pruned at this size.
constexpr std::size_t kFirstPrune = 4096;

// For a fixed R1 the exact ratio R2' / (R1 + R2') rises with R2, and the
// computed one (the parallel load, a rounded sum, then a rounded quotient)
// lies within a few units in the last place of it, some 1e-15 times its
// size. Walking away from the wanted ratio q, the computed error can thus
// fall back by at most about that much. A candidate is dropped only when
// it misses by more than `limit` plus a slack of 1e-14 times (q + limit),
// which covers this and the roundings of the comparison several times
// over: every candidate further out on its walk then misses by more than
// `limit` as well. The slack is relative so that small ratios are not
// walked through thousands of near misses.
double StopMargin(double q, double limit) {
    return limit + (q + limit) * 1e-14;
}

// The best `capacity` keys seen, as a heap with the worst on top.
class TopKeys {
public:
    explicit TopKeys(std::size_t capacity) : capacity_(capacity) {}

    bool Full() const { return heap_.size() == capacity_; }
    const RankKey& Worst() const { return heap_.front(); }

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

// The `capacity` smallest errors seen, as a heap with the largest on top.
class SmallestErrors {
public:
    explicit SmallestErrors(std::size_t capacity) : capacity_(capacity) {}

    // The largest of them once there are `capacity`; infinity before.
    double Largest() const { return heap_.size() < capacity_ ? kInfinity : heap_.front(); }

    // True when the error was kept.
    bool Offer(double error) {
        if (heap_.size() < capacity_) {
            heap_.push_back(error);
            std::push_heap(heap_.begin(), heap_.end());
            return true;
        }
        if (error < heap_.front()) {
            std::pop_heap(heap_.begin(), heap_.end());
            heap_.back() = error;
            std::push_heap(heap_.begin(), heap_.end());
            return true;
        }
        return false;
    }

private:
    std::size_t capacity_;
    std::vector<double> heap_;
};

// The candidates of one R1 on one side of the ratio crossing, walked away
// from it: `at` is the R2 leg up next, `error` its miss. An upward walk ends
// before `end`, a downward one after `end`.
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
        : pairings_(pairings), query_(query), width_(GridWidth(query.q)), heads_(query.top),
          best_(query.top) {
        if (query.maxDeviation) {
            // |dev| <= m means |ratio - q| <= m * q up to the roundings of
            // the deviation's three steps, some 1e-15 of q.
            deviationLimit_ = *query.maxDeviation * query.q * (1.0 + 1e-9) + query.q * 1e-14;
        }
        UpdateLimit();
    }

    // The rows, best first: streams from every pairing, then their merge.
    std::optional<std::vector<RankKey>> Run(const compat::stop_token& stop) {
        for (std::size_t p = 0; p < pairings_.size(); ++p) {
            if (!CollectStreams(static_cast<std::uint8_t>(p), stop)) {
                return std::nullopt;
            }
        }
        DropStreamsBeyondLimit();
        if (!MergeStreams(stop)) {
            return std::nullopt;
        }
        return std::move(best_).Sorted();
    }

private:
    double RatioAt(const LegPairing& pairing, double r1, std::size_t j) const {
        return DividerRatio(r1, LoadedLeg((*pairing.r2Legs)[j].value, query_.load));
    }

    // The same steps as the row's figures: U2 = ratio * U1, then the
    // deviation from the given U2.
    bool WithinMaxDeviation(double ratio) const {
        if (!query_.maxDeviation) {
            return true;
        }
        const double u2AtU1 = ratio * query_.u1;
        const double deviation = (u2AtU1 - query_.u2) / query_.u2;
        return std::fabs(deviation) <= *query_.maxDeviation;
    }

    // Recomputes, after the heads or the rows changed, the largest error a
    // divider can have and still enter the rows: the bucket limit of the
    // rows kept (or, while the first pass runs, of the `top` best first
    // candidates, which are distinct dividers), and the largest deviation
    // allowed; stopAt_ is that limit with the margin of StopMargin.
    void UpdateLimit() {
        double limit = deviationLimit_;
        const double headLimit = heads_.Largest();
        if (headLimit < kInfinity) {
            limit = std::min(limit, BucketErrorLimit(RatioBucket(headLimit, width_), width_));
        }
        if (best_.Full()) {
            limit = std::min(limit, BucketErrorLimit(best_.Worst().bucket, width_));
        }
        stopAt_ = StopMargin(query_.q, limit);
    }

    // Streams whose next candidate misses by more than the limit cannot
    // enter the rows.
    void DropStreamsBeyondLimit() {
        const double limit = stopAt_;
        std::erase_if(streams_, [limit](const Stream& s) { return s.error > limit; });
    }

    // `ratio` is that of R1 leg i with R2 leg j, as RatioAt gives it.
    void AddStream(std::uint8_t p, std::size_t i, std::size_t j, std::size_t end, bool up,
                   double ratio) {
        const double error = RatioError(ratio, query_.q);
        if (WithinMaxDeviation(ratio) && heads_.Offer(error)) {
            UpdateLimit();
        }
        if (error > stopAt_) {
            return;
        }
        streams_.push_back({error, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j),
                            static_cast<std::uint32_t>(end), p, up});
        // The limit tightens as better heads come in; dropping the streams
        // it has passed keeps the list near the rows wanted plus the ties,
        // at a cost linear in the streams kept.
        if (streams_.size() >= pruneAt_) {
            DropStreamsBeyondLimit();
            pruneAt_ = std::max(kFirstPrune, 2 * streams_.size());
        }
    }

    // The first pass: for every R1, the R2 legs that put the total into the
    // window form one run [lo, hi) of the R2 table, since the rounded sum
    // grows with R2; as R1 grows both ends only move down. Within the run
    // the ratio crosses q once (or, by an ulp's wobble, a few times close
    // together); the candidates next to the crossing start two streams. All
    // positions move monotonically through the tables, so the pass is linear
    // in the number of legs.
    //
    // The pass starts at the R1 legs of about (1 - q) * rmin, the smallest
    // R1 that can give a ratio near q, runs up to the end and then covers
    // the smaller R1 legs. So the heads hold good candidates early and the
    // limit is tight from the start; starting at the smallest R1, whose
    // ratios lie far off and improve leg by leg, every R1 improved the heads
    // and started streams that were pruned again later. Any order gives the
    // same rows: the limit only ever drops streams that cannot enter them.
    bool CollectStreams(std::uint8_t p, const compat::stop_token& stop) {
        const std::vector<LegCandidate>& r1Legs = *pairings_[p].r1Legs;
        const double smallestGood = (1.0 - query_.q) * query_.window.rmin;
        const auto start =
            static_cast<std::size_t>(std::partition_point(r1Legs.begin(), r1Legs.end(),
                                                          [smallestGood](const LegCandidate& leg) {
                                                              return leg.value < smallestGood;
                                                          }) -
                                     r1Legs.begin());
        return Sweep(p, start, r1Legs.size(), stop) && Sweep(p, 0, start, stop);
    }

    // The first pass over the R1 legs begin .. end - 1.
    bool Sweep(std::uint8_t p, std::size_t begin, std::size_t end, const compat::stop_token& stop) {
        const LegPairing& pairing = pairings_[p];
        const std::vector<LegCandidate>& r1Legs = *pairing.r1Legs;
        const std::vector<LegCandidate>& r2Legs = *pairing.r2Legs;
        const TotalWindow& window = query_.window;
        const std::size_t n = r2Legs.size();
        std::size_t lo = n;
        std::size_t hi = n;
        std::size_t cross = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if ((i - begin) % kStepsPerStopCheck == 0 && stop.stop_requested()) {
                return false;
            }
            const double r1 = r1Legs[i].value;
            while (hi > 0 && r1 + r2Legs[hi - 1].value > window.rmax) {
                --hi;
            }
            while (lo > 0 && r1 + r2Legs[lo - 1].value >= window.rmin) {
                --lo;
            }
            if (hi == 0) {
                break; // no R2 fits under rmax with this or any larger R1
            }
            if (lo < hi) {
                StartStreams(p, i, lo, hi, cross);
            }
        }
        return true;
    }

    // Starts the streams of R1 leg i from the R2 legs next to where its
    // ratio crosses q within the run [lo, hi). The ideal R2 grows with R1,
    // so `cross` is followed on from the last R1 and moves only a step or
    // two. Each ratio is computed once and handed to its stream: the
    // divisions are most of the first pass's cost.
    void StartStreams(std::uint8_t p, std::size_t i, std::size_t lo, std::size_t hi,
                      std::size_t& cross) {
        const LegPairing& pairing = pairings_[p];
        const double r1 = (*pairing.r1Legs)[i].value;
        cross = std::clamp(cross, lo, hi);
        double above = 0.0; // the ratio at `cross` whenever cross < hi at the end
        while (cross < hi) {
            above = RatioAt(pairing, r1, cross);
            if (!(above < query_.q)) {
                break;
            }
            ++cross;
        }
        double below = 0.0; // the ratio at cross - 1 whenever cross > lo at the end
        while (cross > lo) {
            below = RatioAt(pairing, r1, cross - 1);
            if (below < query_.q) {
                break;
            }
            --cross;
            above = below;
        }
        if (cross > lo) {
            AddStream(p, i, cross - 1, lo, false, below);
        }
        if (cross < hi) {
            AddStream(p, i, cross, hi, true, above);
        }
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
        while (!streams_.empty()) {
            if (++popped % kStepsPerStopCheck == 0 && stop.stop_requested()) {
                return false;
            }
            std::pop_heap(streams_.begin(), streams_.end(), LaterStream{});
            Stream s = streams_.back();
            streams_.pop_back();
            if (s.error > stopAt_) {
                break; // every stream's candidates miss by more from here on
            }
            const LegPairing& pairing = pairings_[s.pairing];
            const LegCandidate& r1 = (*pairing.r1Legs)[s.r1];
            Offer(r1, (*pairing.r2Legs)[s.at], s.error);
            if (s.up ? s.at + 1 >= s.end : s.at <= s.end) {
                continue;
            }
            s.at = s.up ? s.at + 1 : s.at - 1;
            s.error = RatioError(RatioAt(pairing, r1.value, s.at), query_.q);
            if (s.error <= stopAt_) {
                streams_.push_back(s);
                std::push_heap(streams_.begin(), streams_.end(), LaterStream{});
            }
        }
        return true;
    }

    void Offer(const LegCandidate& r1, const LegCandidate& r2, double error) {
        if (query_.maxDeviation &&
            !WithinMaxDeviation(DividerRatio(r1.value, LoadedLeg(r2.value, query_.load)))) {
            return;
        }
        const double total = r1.value + r2.value;
        if (best_.Offer({RatioBucket(error, width_), PartCount(r1) + PartCount(r2),
                         TotalDistance(total, query_.window.reference), total, r1, r2, error})) {
            UpdateLimit();
        }
    }

    std::span<const LegPairing> pairings_;
    const SectionQuery& query_;
    double width_;
    double deviationLimit_ = kInfinity;
    double stopAt_ = kInfinity; // kept up to date by UpdateLimit()
    SmallestErrors heads_;
    TopKeys best_;
    std::vector<Stream> streams_;
    std::size_t pruneAt_ = kFirstPrune;
};

} // namespace

std::optional<std::vector<RankKey>> SearchSection(std::span<const LegPairing> pairings,
                                                  const SectionQuery& query,
                                                  const compat::stop_token& stop) {
    Search search(pairings, query);
    return search.Run(stop);
}

} // namespace dravelin::finder
