// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/output_reach.h"

#include "solver/finder/divider_figures.h"
#include "solver/finder/divider_rank.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dravelin::finder {

namespace {

struct Point {
    double r1 = 0.0;
    double r2 = 0.0;
};

bool Inside(const LegRegion& region, const Point& p) {
    // A relative slack keeps corners that rounding puts a hair outside.
    constexpr double kSlack = 1e-12;
    const double total = p.r1 + p.r2;
    return p.r1 >= region.r1Low * (1 - kSlack) && p.r1 <= region.r1High * (1 + kSlack) &&
           p.r2 >= region.r2Low * (1 - kSlack) && p.r2 <= region.r2High * (1 + kSlack) &&
           total >= region.totalLow * (1 - kSlack) && total <= region.totalHigh * (1 + kSlack);
}

// The corners of the region: where the edges of the leg box and the lines
// of the lowest and highest total meet.
std::vector<Point> Corners(const LegRegion& region) {
    std::vector<Point> points;
    for (const double r1 : {region.r1Low, region.r1High}) {
        for (const double r2 : {region.r2Low, region.r2High}) {
            points.push_back({r1, r2});
        }
    }
    for (const double total : {region.totalLow, region.totalHigh}) {
        for (const double r1 : {region.r1Low, region.r1High}) {
            points.push_back({r1, total - r1});
        }
        for (const double r2 : {region.r2Low, region.r2High}) {
            points.push_back({total - r2, r2});
        }
    }
    return points;
}

// Along a line of equal total t, Vout = Vref * t / b + I * (t - b) with b
// the leg across the reference (R2 at the bottom, R1 at the top) and I the
// pin current: with I < 0 it turns where b = sqrt(Vref * t / -I).
std::vector<Point> Turns(const FinderRequest& request, const LegRegion& region) {
    std::vector<Point> points;
    if (!request.regulator || !(request.regulator->pinCurrent < 0.0)) {
        return points;
    }
    const RegulatorTarget& target = *request.regulator;
    const bool bottom = target.reference == ReferenceSide::kBottom;
    for (const double total : {region.totalLow, region.totalHigh}) {
        const double across = std::sqrt(target.vref * total / -target.pinCurrent);
        points.push_back(bottom ? Point{total - across, across} : Point{across, total - across});
    }
    return points;
}

} // namespace

double OutputOf(const FinderRequest& request, double r1, double r2) {
    if (request.regulator) {
        return RegulatorVout(*request.regulator, r1, r2);
    }
    return request.u1 * DividerRatio(r1, LoadedLeg(r2, request.load.value_or(0.0)));
}

std::optional<OutputRange> OutputReach(const FinderRequest& request, const LegRegion& region) {
    std::vector<Point> points = Corners(region);
    for (const Point& turn : Turns(request, region)) {
        points.push_back(turn);
    }
    std::optional<OutputRange> range;
    for (const Point& p : points) {
        if (!(p.r1 > 0.0 && p.r2 > 0.0) || !Inside(region, p)) {
            continue;
        }
        const double output = OutputOf(request, p.r1, p.r2);
        if (!std::isfinite(output)) {
            continue;
        }
        if (!range) {
            range = OutputRange{output, output};
        }
        range->low = std::min(range->low, output);
        range->high = std::max(range->high, output);
    }
    return range;
}

} // namespace dravelin::finder
