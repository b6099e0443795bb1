// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/candidate_set.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dravelin::finder {

// The achieved ratio U2 / U1 = R2 / (R1 + R2): the sum, then the quotient,
// as the design report computes it.
inline double DividerRatio(double r1, double r2) {
    return r2 / (r1 + r2);
}

// R2 as the divider sees it: R2 || RL under a load, R2 itself without.
inline double LoadedLeg(double r2, double load) {
    return load > 0.0 ? ParallelValue(r2, load) : r2;
}

// The magnitude of the ratio's miss.
inline double RatioError(double ratio, double wanted) {
    return std::fabs(ratio - wanted);
}

// The grid the ratio errors are ranked on, relative to the wanted ratio: a
// million times finer than any resistor tolerance and a thousand times
// coarser than the rounding noise of the ratio (a few units in the last
// place), so that noise cannot put an exact divider of four parts before an
// exact one of three, or reorder two equally good dividers.
inline constexpr double kRatioGrid = 1e-12;

// The grid the worst-case deviations are ranked on, as a fraction of the
// wanted output: 1 ppm. Two ranges whose worse ends differ by less are
// equally good (no tolerance or meter tells them apart), so a row of more
// parts that narrows the worst case by less does not count as better.
inline constexpr double kWorstGrid = 1e-6;

// The grid's width for the wanted ratio.
inline double GridWidth(double wanted) {
    return kRatioGrid * wanted;
}

// The first ranking key: the error's grid bucket, floor(error / width + 0.5)
// as doubles.
inline double RatioBucket(double error, double width) {
    return std::floor(error / width + 0.5);
}

// An error no candidate of bucket `bucket` or below exceeds: the bucket ends
// below (bucket + 0.5) widths; one more half width covers the roundings of
// the division and the sum.
inline double BucketErrorLimit(double bucket, double width) {
    return (bucket + 1.0) * width;
}

// The distance of a total from the reference total of the window (the given
// Rges, or the window's geometric middle).
inline double TotalDistance(double total, double reference) {
    return std::fabs(total - reference);
}

// Everything the ranking looks at for one divider, in the order it looks:
// the error's grid bucket, the number of parts (2 to 4; equal within one
// section), the distance of the total from the reference, the total, and last
// the two legs in leg table order (value, kind, parts), which is total: first
// the earlier of the two legs, then the later one, then R1. Taking the legs
// without regard to their place first keeps the order of the mirrored request
// (U2/U1 = 1 - q, legs swapped) the same; R1 last separates a divider from
// its own mirror. No two distinct dividers rank equal. The exact error rides
// along for the search's bounds; it does not rank.
struct RankKey {
    double bucket;
    int parts;
    double distance;
    double total;
    LegCandidate r1;
    LegCandidate r2;
    double error;
};

// The legs as a tuple in leg table order.
inline auto LegTuple(const LegCandidate& leg) {
    return std::tie(leg.value, leg.kind, leg.first, leg.second);
}

// True when x ranks strictly before (better than) y. Inline, as the search
// calls it for every divider that reaches the kept rows.
inline bool RanksBefore(const RankKey& x, const RankKey& y) {
    if (x.bucket != y.bucket) {
        return x.bucket < y.bucket;
    }
    if (x.parts != y.parts) {
        return x.parts < y.parts;
    }
    if (x.distance != y.distance) {
        return x.distance < y.distance;
    }
    if (x.total != y.total) {
        return x.total < y.total;
    }
    const bool xSwapped = LegBefore(x.r2, x.r1);
    const bool ySwapped = LegBefore(y.r2, y.r1);
    const LegCandidate& xEarlier = xSwapped ? x.r2 : x.r1;
    const LegCandidate& xLater = xSwapped ? x.r1 : x.r2;
    const LegCandidate& yEarlier = ySwapped ? y.r2 : y.r1;
    const LegCandidate& yLater = ySwapped ? y.r1 : y.r2;
    return std::tuple_cat(LegTuple(xEarlier), LegTuple(xLater), LegTuple(x.r1)) <
           std::tuple_cat(LegTuple(yEarlier), LegTuple(yLater), LegTuple(y.r1));
}

// RanksBefore as a function object, so the heap and sort algorithms inline it.
struct RankOrder {
    bool operator()(const RankKey& x, const RankKey& y) const { return RanksBefore(x, y); }
};

} // namespace dravelin::finder
