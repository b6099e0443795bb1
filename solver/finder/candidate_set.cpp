// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/candidate_set.h"

#include "core/compat/bit_cast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

namespace dravelin::finder {

DecadeRange CandidateDecades(double q, double rmin, double rmax) {
    const double smallerShare = std::min(q, 1.0 - q);
    const int low = static_cast<int>(std::floor(std::log10(smallerShare * rmin))) - 2;
    const int high = static_cast<int>(std::floor(std::log10(rmax))) + 2;
    return {low, high};
}

std::vector<double> StandardParts(const SeriesTable& table, DecadeRange decades) {
    std::vector<double> parts;
    if (table.empty() || decades.high < decades.low) {
        return parts;
    }
    const std::size_t perDecade = table.size() - 1; // without the closing 10.0
    parts.reserve(perDecade * static_cast<std::size_t>(decades.high - decades.low + 1));
    for (int k = decades.low; k <= decades.high; ++k) {
        const double scale = std::pow(10.0, k);
        for (std::size_t i = 0; i < perDecade; ++i) {
            parts.push_back(scale * table[i]);
        }
    }
    return parts;
}

std::vector<double> OwnParts(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

std::vector<double> WithoutExcluded(std::vector<double> parts,
                                    const std::vector<double>& excluded) {
    const auto isExcluded = [&](double part) {
        return std::any_of(excluded.begin(), excluded.end(),
                           [part](double x) { return std::fabs(part - x) <= std::fabs(x) * 1e-9; });
    };
    parts.erase(std::remove_if(parts.begin(), parts.end(), isExcluded), parts.end());
    return parts;
}

namespace {

// The pair formulas as function objects, so that the loops below inline them.
constexpr auto kSeriesValue = [](double a, double b) { return SeriesValue(a, b); };
constexpr auto kParallelValue = [](double a, double b) { return ParallelValue(a, b); };

// Parts ascend, and both pair values grow with the larger part (a + b
// directly; 1 / (1 / a + 1 / b) because 1 / b shrinks), also as rounded
// doubles. So the pairs of the first part `i` with a value <= rmax are the
// parts i .. RowEnd - 1, found by bisection. The smallest value of a row is
// the pair of the first part with itself, and it grows with the first part:
// the first row whose pair with itself exceeds rmax ends the table.
template <typename Value>
std::size_t RowEnd(const std::vector<double>& parts, std::size_t i, double rmax, Value value) {
    const double a = parts[i];
    const auto end =
        std::partition_point(parts.begin() + static_cast<std::ptrdiff_t>(i), parts.end(),
                             [&](double b) { return value(a, b) <= rmax; });
    return static_cast<std::size_t>(end - parts.begin());
}

template <typename Value>
std::size_t CountPairs(const std::vector<double>& parts, double rmax, Value value) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < parts.size() && value(parts[i], parts[i]) <= rmax; ++i) {
        count += RowEnd(parts, i, rmax, value) - i;
    }
    return count;
}

// How often the loops below look at the stop token.
constexpr std::size_t kPollEvery = 1 << 16;

// The bit pattern of a positive double, read as an unsigned integer, orders
// like the double itself.
std::uint64_t OrderBits(double value) {
    return compat::BitCast<std::uint64_t>(value);
}

// The pair legs are sorted as 64-bit integer keys rather than as legs with
// a four-key comparison: a radix sort of such keys takes a few passes
// through memory without a branch that depends on the data, where a
// comparison sort of the legs spent most of its time on mispredicted
// branches. A key holds, from the top, the leading bits of the value's
// pattern (its offset from the smallest possible pair value), the kind
// (series before parallel) and the two part indices; so keys order like
// LegBefore except between distinct values that share those leading bits,
// which the legs then put right by a comparison sort of each such group.
class PairKeys {
public:
    // Digits of this many bits: 2048 counters per pass stay in the first
    // level cache, and four passes cover the 44 bits of a key.
    static constexpr int kDigitBits = 11;
    static constexpr int kPasses = 4;
    static constexpr int kKeyBits = kDigitBits * kPasses;
    static constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;

    PairKeys(const std::vector<double>& parts, double rmax)
        : partBits_(std::max(1, static_cast<int>(std::bit_width(parts.size() - 1)))),
          indexBits_(1 + 2 * partBits_) {
        // The smallest pair value is that of the smallest part with itself
        // in parallel: both formulas grow with either part, also rounded.
        low_ = OrderBits(ParallelValue(parts.front(), parts.front()));
        const std::uint64_t span = OrderBits(rmax) > low_ ? OrderBits(rmax) - low_ : 0;
        const int valueBits = std::max(kKeyBits - indexBits_, 1);
        shift_ = std::max(0, static_cast<int>(std::bit_width(span)) - valueBits);
    }

    std::uint64_t Key(double value, LegKind kind, std::size_t first, std::size_t second) const {
        const std::uint64_t index = (std::uint64_t{kind == LegKind::kParallel} << (2 * partBits_)) |
                                    (std::uint64_t{first} << partBits_) | std::uint64_t{second};
        return (Group(value) << indexBits_) | index;
    }

    // Keys of distinct values that share a group do not order them.
    std::uint64_t Group(double value) const { return (OrderBits(value) - low_) >> shift_; }
    std::uint64_t GroupOfKey(std::uint64_t key) const { return key >> indexBits_; }

    LegKind KindOf(std::uint64_t key) const {
        return (key >> (2 * partBits_)) & 1 ? LegKind::kParallel : LegKind::kSeries;
    }
    std::uint16_t FirstOf(std::uint64_t key) const {
        return static_cast<std::uint16_t>((key >> partBits_) & PartMask());
    }
    std::uint16_t SecondOf(std::uint64_t key) const {
        return static_cast<std::uint16_t>(key & PartMask());
    }

private:
    std::uint64_t PartMask() const { return (std::uint64_t{1} << partBits_) - 1; }

    int partBits_;
    int indexBits_;
    std::uint64_t low_ = 0;
    int shift_ = 0;
};

// Counts of each digit value for every pass of the radix sort.
using DigitCounts = std::array<std::array<std::size_t, PairKeys::kDigits>, PairKeys::kPasses>;

std::size_t DigitOf(std::uint64_t key, int pass) {
    return static_cast<std::size_t>(key >> (pass * PairKeys::kDigitBits)) & (PairKeys::kDigits - 1);
}

// The keys live in the memory of the leg table itself, which holds two
// keys per leg: the radix sort uses its two halves as its two tables, and
// the sorted keys then turn into legs in place. So sorting needs no memory
// beyond the table (fresh memory costs a page fault per page here, which
// measured as much as the sort itself). The bytes are read and written with
// memcpy, as the legs are trivially copyable.
class KeyHalves {
public:
    explicit KeyHalves(std::vector<LegCandidate>& legs)
        : bytes_(reinterpret_cast<unsigned char*>(legs.data())), count_(legs.size()) {}

    std::uint64_t Load(int half, std::size_t k) const {
        std::uint64_t key;
        std::memcpy(&key, At(half, k), sizeof key);
        return key;
    }
    void Store(int half, std::size_t k, std::uint64_t key) {
        std::memcpy(At(half, k), &key, sizeof key);
    }

private:
    unsigned char* At(int half, std::size_t k) const {
        return bytes_ + (static_cast<std::size_t>(half) * count_ + k) * sizeof(std::uint64_t);
    }

    unsigned char* bytes_;
    std::size_t count_;
};

static_assert(sizeof(LegCandidate) == 2 * sizeof(std::uint64_t));

// Writes the keys of the pair legs of one kind, row by row, into the first
// half from `k` on, and counts their digits. `value(i, j)` gives the pair's
// value from the part indices. False when a stop was requested.
template <typename Value>
bool StorePairKeys(const std::vector<double>& parts, double rmax, LegKind kind, Value value,
                   const PairKeys& pairKeys, KeyHalves& halves, std::size_t& k, DigitCounts& counts,
                   const compat::stop_token& stop) {
    for (std::size_t i = 0; i < parts.size() && value(i, i) <= rmax; ++i) {
        if (stop.stop_requested()) {
            return false;
        }
        for (std::size_t j = i; j < parts.size(); ++j) {
            const double v = value(i, j);
            if (v > rmax) {
                break;
            }
            const std::uint64_t key = pairKeys.Key(v, kind, i, j);
            for (int pass = 0; pass < PairKeys::kPasses; ++pass) {
                ++counts[static_cast<std::size_t>(pass)][DigitOf(key, pass)];
            }
            halves.Store(0, k++, key);
        }
    }
    return true;
}

// A least significant digit first radix sort of `count` keys from the
// first half; gives the half that holds them sorted, or -1 when a stop was
// requested.
int RadixSort(KeyHalves& halves, std::size_t count, DigitCounts& counts,
              const compat::stop_token& stop) {
    int from = 0;
    for (int pass = 0; pass < PairKeys::kPasses; ++pass) {
        std::array<std::size_t, PairKeys::kDigits>& next = counts[static_cast<std::size_t>(pass)];
        if (std::count(next.begin(), next.end(), count) == 1) {
            continue; // every key has the same digit here
        }
        std::size_t offset = 0;
        for (std::size_t& digitCount : next) {
            offset += std::exchange(digitCount, offset);
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (k % kPollEvery == 0 && stop.stop_requested()) {
                return -1;
            }
            const std::uint64_t key = halves.Load(from, k);
            halves.Store(1 - from, next[DigitOf(key, pass)]++, key);
        }
        from = 1 - from;
    }
    return from;
}

// The pair legs in LegBefore order, or none when a stop was requested.
std::vector<LegCandidate> SortedPairLegs(const std::vector<double>& parts, double rmax,
                                         const compat::stop_token& stop) {
    if (parts.empty()) {
        return {};
    }
    // 1 / a, formed once per part: 1 / (1 / a + 1 / b) from these is the
    // same double as ParallelValue(a, b), with one division instead of three.
    std::vector<double> reciprocals(parts.size());
    std::transform(parts.begin(), parts.end(), reciprocals.begin(),
                   [](double a) { return 1.0 / a; });
    const auto series = [&parts](std::size_t i, std::size_t j) {
        return SeriesValue(parts[i], parts[j]);
    };
    const auto parallel = [&reciprocals](std::size_t i, std::size_t j) {
        return 1.0 / (reciprocals[i] + reciprocals[j]);
    };
    const PairKeys pairKeys(parts, rmax);
    // Allocated once at its final size: the keys are sorted in it. Fresh
    // memory costs a page fault per page here (some 0.3 s for the largest
    // table accepted), so the table is filled in steps with a look at the
    // stop token between them.
    const std::size_t count = CountPairLegs(parts, rmax);
    std::vector<LegCandidate> legs;
    legs.reserve(count);
    while (legs.size() < count) {
        if (stop.stop_requested()) {
            return {};
        }
        legs.resize(std::min(count, legs.size() + kPollEvery));
    }
    KeyHalves halves(legs);
    std::size_t stored = 0;
    auto counts = std::make_unique<DigitCounts>();
    if (!StorePairKeys(parts, rmax, LegKind::kSeries, series, pairKeys, halves, stored, *counts,
                       stop) ||
        !StorePairKeys(parts, rmax, LegKind::kParallel, parallel, pairKeys, halves, stored, *counts,
                       stop)) {
        return {};
    }
    const int sortedHalf = RadixSort(halves, legs.size(), *counts, stop);
    if (sortedHalf < 0) {
        return {};
    }
    // Leg k covers the bytes of keys 2k and 2k + 1 counted from the start.
    // Those are k or later: taken from the first half last to first, or
    // from the second half (keys n + k) first to last, each key is read
    // before its bytes are overwritten.
    const auto toLeg = [&](std::size_t k) {
        const std::uint64_t key = halves.Load(sortedHalf, k);
        const LegKind kind = pairKeys.KindOf(key);
        const std::uint16_t first = pairKeys.FirstOf(key);
        const std::uint16_t second = pairKeys.SecondOf(key);
        const double value =
            kind == LegKind::kSeries ? series(first, second) : parallel(first, second);
        legs[k] = {value, first, second, kind};
    };
    const auto stopped = [&stop](std::size_t k) {
        return k % kPollEvery == 0 && stop.stop_requested();
    };
    if (sortedHalf == 0) {
        for (std::size_t k = legs.size(); k-- > 0;) {
            if (stopped(k)) {
                return {};
            }
            toLeg(k);
        }
    } else {
        for (std::size_t k = 0; k < legs.size(); ++k) {
            if (stopped(k)) {
                return {};
            }
            toLeg(k);
        }
    }
    // Distinct values that share their leading bits are ordered by kind
    // and parts so far; a comparison sort of each such group settles them.
    std::size_t groupStart = 0;
    for (std::size_t k = 1; k <= legs.size(); ++k) {
        if (stopped(k)) {
            return {};
        }
        if (k < legs.size() &&
            pairKeys.Group(legs[k].value) == pairKeys.Group(legs[groupStart].value)) {
            continue;
        }
        if (k - groupStart > 1) {
            std::sort(legs.begin() + static_cast<std::ptrdiff_t>(groupStart),
                      legs.begin() + static_cast<std::ptrdiff_t>(k), LegOrder{});
        }
        groupStart = k;
    }
    return legs;
}

} // namespace

std::size_t CountPairLegs(const std::vector<double>& parts, double rmax) {
    return CountPairs(parts, rmax, kSeriesValue) + CountPairs(parts, rmax, kParallelValue);
}

CandidateSet BuildCandidateSet(std::vector<double> parts, double rmax, bool allowPairs,
                               const compat::stop_token& stop) {
    CandidateSet set;
    set.parts = std::move(parts);
    for (std::size_t i = 0; i < set.parts.size() && set.parts[i] <= rmax; ++i) {
        const auto index = static_cast<std::uint16_t>(i);
        set.singles.push_back({set.parts[i], index, index, LegKind::kSingle});
    }
    if (!allowPairs) {
        return set;
    }
    set.pairs = SortedPairLegs(set.parts, rmax, stop);
    return set;
}

CandidateSet BuildCandidateSet(const SeriesTable& table, DecadeRange decades, double rmax,
                               bool allowPairs) {
    return BuildCandidateSet(StandardParts(table, decades), rmax, allowPairs);
}

std::vector<LegCandidate> AllLegs(const CandidateSet& set) {
    std::vector<LegCandidate> legs(set.singles.size() + set.pairs.size());
    std::merge(set.singles.begin(), set.singles.end(), set.pairs.begin(), set.pairs.end(),
               legs.begin(), LegOrder{});
    return legs;
}

} // namespace dravelin::finder
