// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_table.h"
#include "solver/finder/finder_request.h"

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace dravelin::finder {

// The candidate set of one search: for a wanted ratio q = U2/U1 and a window
// [rmin, rmax] of the total R1 + R2, the parts and the legs built of them
// (the same legs for R1 and R2).
//
// Parts: the standard values of the decades `low` to `high`
// (CandidateDecades), each the double product of the decade's power of ten
// and the table entry, as the nearest-value search forms them (E12 1.2 kOhm
// is 1000 * 1.2000000000000002, not the double nearest to 1200); the closing
// entry 10.0 is never a part. Or instead the user's own values, each as
// given. The excluded values are taken out of either.
//
// Legs: every single part, and with pairs allowed every series and parallel
// pair of parts a <= b ("a with b" and "b with a" are one leg), whose
// computed value is at most rmax.

// Decades of parts, both ends included.
struct DecadeRange {
    int low;
    int high;
};

// The decades of the parts for ratio q (0 < q < 1) and the window
// [rmin, rmax] (0 < rmin <= rmax): floor(log10(min(q, 1 - q) * rmin)) - 2 to
// floor(log10(rmax)) + 2, as doubles. Two decades below the smaller leg a
// series part trims it by a percent or less, two decades above rmax a
// parallel part trims the largest leg by two percent or less; finer trims
// would only grow the pair tables, which grow with the square of the
// decades. Scaling the window by ten shifts the set by one decade, and the
// mirrored ratio 1 - q gives the same set.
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

// The most parts a set can have: legs index them with 16 bits.
inline constexpr std::size_t kMaxParts = std::size_t{1} << 16;

// Parts and legs as described above, of at most kMaxParts parts. Forming and sorting the pair legs
// looks at `stop` now and then; once a stop is requested it ends early with no pair legs, and the
// caller must not search the set.
CandidateSet BuildCandidateSet(std::vector<double> parts, double rmax, bool allowPairs,
                               const std::stop_token& stop = {});

} // namespace dravelin::finder
