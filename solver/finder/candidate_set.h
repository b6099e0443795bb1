// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_table.h"
#include "solver/finder/finder_request.h"

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace dravelin::finder {

// The candidate set of the finder, for one series, one wanted ratio q = U2/U1
// and one window [rmin, rmax] of the total R1 + R2:
//
// Parts. The standard values 10^k * table[i] for i = 0 .. N-1 and every decade
// k from `low` to `high` (CandidateDecades), each computed as the double
// product std::pow(10.0, k) * table[i], exactly as the nearest-value search
// forms its results. So E12 1.2 kOhm is 1000 * 1.2000000000000002, not the
// double nearest to 1200. The closing entry 10.0 is never a part; it is 1.0
// of the next decade.
//
// A user's own list of values replaces these parts: each value as given, at
// its own magnitude, no decades added. Excluded values are taken out of
// either kind of parts.
//
// Legs (the same set for R1 and R2):
//  - a single part a with a <= rmax;
//  - with pairs allowed, a series pair a + b of two parts with a <= b and
//    a + b <= rmax;
//  - with pairs allowed, a parallel pair 1 / (1 / a + 1 / b) with a <= b and
//    that value <= rmax.
// a <= b makes "a in series with b" and "b in series with a" (likewise in
// parallel) one leg; a == b is allowed. Every comparison with rmax is made on
// the computed double.
//
// Decades. low = floor(log10(min(q, 1 - q) * rmin)) - 2 and
// high = floor(log10(rmax)) + 2, with the logarithm and the product as
// doubles. Every divider in the window whose ratio is anywhere near q has a
// smaller leg of about min(q, 1 - q) * rmin or more; the parts reach two to
// three decades below that, so a series part can trim even the smaller leg
// by a percent or less. Upwards the parts run to the end of the second decade
// above rmax's own, so the largest is some 50 to 1000 times any leg and, in
// parallel with it, trims it by two percent or less. Still smaller series
// parts and larger parallel parts would only add trims finer than those the
// set already holds, and the pair tables grow with the square of the
// decades. Both bounds follow the window and the ratio: scaling the window by
// ten shifts the whole set by one decade, and the mirrored ratio 1 - q gives
// the same set.
struct DecadeRange {
    int low;
    int high;
};

// The decades of the parts for ratio q (0 < q < 1) and the window
// [rmin, rmax] (0 < rmin <= rmax).
DecadeRange CandidateDecades(double q, double rmin, double rmax);

// The one formula for each kind of pair; the search, the brute force in the
// tests and the reports all use these, so they compare identical doubles.
inline double SeriesValue(double a, double b) {
    return a + b;
}
inline double ParallelValue(double a, double b) {
    return 1.0 / (1.0 / a + 1.0 / b);
}

// One leg, compactly: its value and its parts as indices into the ascending
// list of parts (`second` equals `first` for a single part).
struct LegCandidate {
    double value;
    std::uint16_t first;
    std::uint16_t second;
    LegKind kind;
};

// The number of parts of a leg, by the rule of every realised resistor.
inline int PartCount(const LegCandidate& leg) {
    return dravelin::PartCount(RealisedResistor{leg.value, leg.kind});
}

// The order of the leg table: by value, then kind (single, series,
// parallel), then the smaller part, then the larger one. A total order on
// distinct legs; the ranking's last key uses it.
inline bool LegBefore(const LegCandidate& x, const LegCandidate& y) {
    if (x.value != y.value) {
        return x.value < y.value;
    }
    if (x.kind != y.kind) {
        return x.kind < y.kind;
    }
    if (x.first != y.first) {
        return x.first < y.first;
    }
    return x.second < y.second;
}

// LegBefore as a function object, so the sort inlines it.
struct LegOrder {
    bool operator()(const LegCandidate& x, const LegCandidate& y) const { return LegBefore(x, y); }
};

// The parts and legs of one search. The singles and the pairs are kept in
// two tables, since the sections of the result (2, 3 and 4 parts) search
// them in different combinations.
struct CandidateSet {
    std::vector<double> parts;         // ascending, distinct
    std::vector<LegCandidate> singles; // every single part <= rmax, ascending
    std::vector<LegCandidate> pairs;   // every pair leg <= rmax, in LegBefore order
};

// The parts of the decades, ascending.
std::vector<double> StandardParts(const SeriesTable& table, DecadeRange decades);

// A user's own values as parts: ascending, each value once.
std::vector<double> OwnParts(std::vector<double> values);

// `parts` without those that match one of `excluded`: a part matches when it
// lies within a relative 1e-9 of the excluded value, so that "4k7" removes
// 1000 * 4.7 (4700.000000000001 or so, as the series forms it) and nothing
// else; the nearest other standard values lie a percent or more away.
std::vector<double> WithoutExcluded(std::vector<double> parts, const std::vector<double>& excluded);

// The number of pair legs BuildCandidateSet would make, without making them.
std::size_t CountPairLegs(const std::vector<double>& parts, double rmax);

// Parts and legs as described above. At most 65536 parts (the legs index
// them with 16 bits). Forming and sorting the pair legs looks at `stop` now
// and then; once a stop is requested it ends early with no pair legs, and
// the caller must not search the set.
CandidateSet BuildCandidateSet(std::vector<double> parts, double rmax, bool allowPairs,
                               const std::stop_token& stop = {});

// The parts of `table` over `decades` and their legs.
CandidateSet BuildCandidateSet(const SeriesTable& table, DecadeRange decades, double rmax,
                               bool allowPairs);

// Singles and pairs together, in LegBefore order.
std::vector<LegCandidate> AllLegs(const CandidateSet& set);

} // namespace dravelin::finder
