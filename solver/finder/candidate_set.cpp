// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/candidate_set.h"

#include "core/power_of_ten.h"
#include "solver/finder/key_radix_sort.h"
#include "solver/finder/pair_keys.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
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
        const double scale = PowerOfTen(k);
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

// Legs formed, turned or sorted between two looks at the stop token:
// rarely enough to cost nothing, often enough to stop within a millisecond.
constexpr std::size_t kLegsPerStopCheck = 1 << 16;

// The radix sort keeps two keys per leg in the leg table's own memory.
static_assert(sizeof(LegCandidate) == 2 * sizeof(std::uint64_t));

// A leg table of `count` legs to be overwritten, or none when a stop was
// requested. The page faults of fresh memory take a noticeable time for the
// largest tables, so it is touched in steps with a look at the stop token
// between them.
std::optional<std::vector<LegCandidate>> AllocateLegs(std::size_t count,
                                                      const std::stop_token& stop) {
    std::vector<LegCandidate> legs;
    legs.reserve(count);
    while (legs.size() < count) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        legs.resize(std::min(count, legs.size() + kLegsPerStopCheck));
    }
    return legs;
}

// Writes the keys of the pair legs of one kind, row by row, into the first
// half from `k` on, and counts their digits. `value(i, j)` gives the pair's
// value from the part indices. False when a stop was requested.
template <typename Value>
bool StorePairKeys(const std::vector<double>& parts, double rmax, LegKind kind, Value value,
                   const PairKeys& pairKeys, KeyHalves& halves, std::size_t& k, DigitCounts& counts,
                   const std::stop_token& stop) {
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
            CountDigits(key, counts);
            halves.Store(0, k++, key);
        }
    }
    return true;
}

// Turns the sorted keys in `sortedHalf` into the legs they stand for, in
// place. Leg k covers the bytes of keys 2k and 2k + 1 counted from the
// start. Those are k or later: taken from the first half last to first, or
// from the second half (keys n + k) first to last, each key is read before
// its bytes are overwritten. False when a stop was requested.
template <typename Series, typename Parallel>
bool KeysToLegs(std::vector<LegCandidate>& legs, const KeyHalves& halves, int sortedHalf,
                const PairKeys& pairKeys, Series series, Parallel parallel,
                const std::stop_token& stop) {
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
        return k % kLegsPerStopCheck == 0 && stop.stop_requested();
    };
    if (sortedHalf == 0) {
        for (std::size_t k = legs.size(); k-- > 0;) {
            if (stopped(k)) {
                return false;
            }
            toLeg(k);
        }
    } else {
        for (std::size_t k = 0; k < legs.size(); ++k) {
            if (stopped(k)) {
                return false;
            }
            toLeg(k);
        }
    }
    return true;
}

// Distinct values that share a key group are ordered by kind and parts so
// far; a comparison sort of each such group settles them. False when a
// stop was requested.
bool SortWithinGroups(std::vector<LegCandidate>& legs, const PairKeys& pairKeys,
                      const std::stop_token& stop) {
    std::size_t groupStart = 0;
    for (std::size_t k = 1; k <= legs.size(); ++k) {
        if (k % kLegsPerStopCheck == 0 && stop.stop_requested()) {
            return false;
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
    return true;
}

// The pair legs in LegBefore order, or none when a stop was requested: keys
// formed in the leg table's memory, radix sorted there, turned into legs,
// then the legs of one key group sorted by comparison.
std::vector<LegCandidate> SortedPairLegs(const std::vector<double>& parts, double rmax,
                                         const std::stop_token& stop) {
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
    std::optional<std::vector<LegCandidate>> legs = AllocateLegs(CountPairLegs(parts, rmax), stop);
    if (!legs) {
        return {};
    }
    const PairKeys pairKeys(parts, rmax);
    KeyHalves halves(legs->data(), legs->size());
    std::size_t stored = 0;
    auto counts = std::make_unique<DigitCounts>();
    if (!StorePairKeys(parts, rmax, LegKind::kSeries, series, pairKeys, halves, stored, *counts,
                       stop) ||
        !StorePairKeys(parts, rmax, LegKind::kParallel, parallel, pairKeys, halves, stored, *counts,
                       stop)) {
        return {};
    }
    const int sortedHalf = RadixSort(halves, legs->size(), *counts, stop);
    if (sortedHalf < 0 ||
        !KeysToLegs(*legs, halves, sortedHalf, pairKeys, series, parallel, stop) ||
        !SortWithinGroups(*legs, pairKeys, stop)) {
        return {};
    }
    return std::move(*legs);
}

} // namespace

std::size_t CountPairLegs(const std::vector<double>& parts, double rmax) {
    return CountPairs(parts, rmax, kSeriesValue) + CountPairs(parts, rmax, kParallelValue);
}

CandidateSet BuildCandidateSet(std::vector<double> parts, double rmax, bool allowPairs,
                               const std::stop_token& stop) {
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

} // namespace dravelin::finder
