// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finder requests for the tests and the benchmarks: a few starting requests
// and small changes of one option each, so that a table of cases shows
// only what differs. Every option not named keeps the request's default.

#include "solver/finder/finder_request.h"

#include <optional>
#include <utility>
#include <vector>

namespace dravelin::finder::testing {

// A divider from u1 to u2.
inline FinderRequest Divider(double u1, double u2) {
    FinderRequest r;
    r.u1 = u1;
    r.u2 = u2;
    return r;
}

// A regulator's feedback divider: vout from vref, the reference at `side`,
// `pinCurrent` through the feedback or adjust pin.
inline FinderRequest Regulator(double vout, double vref, ReferenceSide side, double pinCurrent) {
    FinderRequest r;
    r.regulator = RegulatorTarget{vout, vref, side, pinCurrent, std::nullopt};
    return r;
}

// A divider from u1 to u2 with the parts of E`series`, the total within
// `window`, pairs allowed or not and `top` rows per section.
inline FinderRequest Request(int series, double u1, double u2, TotalWindow window, bool pairs,
                             int top) {
    FinderRequest r = Divider(u1, u2);
    r.seriesSize = series;
    r.window = window;
    r.allowPairs = pairs;
    r.top = top;
    return r;
}

// Small changes to a request, one option each.
inline FinderRequest Series(FinderRequest r, int size) {
    r.seriesSize = size;
    return r;
}
inline FinderRequest RuleTable(FinderRequest r) {
    r.table = PartTable::kRule;
    return r;
}
inline FinderRequest OwnValues(FinderRequest r, std::vector<double> values) {
    r.ownValues = std::move(values);
    return r;
}
inline FinderRequest Excluding(FinderRequest r, std::vector<double> values) {
    r.excluded = std::move(values);
    return r;
}
inline FinderRequest Pairs(FinderRequest r, bool allow = true) {
    r.allowPairs = allow;
    return r;
}
inline FinderRequest Top(FinderRequest r, int rows) {
    r.top = rows;
    return r;
}
// Also the rows that more parts do not improve, marked.
inline FinderRequest ShowAll(FinderRequest r, bool showAll = true) {
    r.showAll = showAll;
    return r;
}
inline FinderRequest In(FinderRequest r, TotalWindow window) {
    r.window = window;
    return r;
}
inline FinderRequest WithoutWindow(FinderRequest r) {
    r.window.reset();
    return r;
}
inline FinderRequest R1Is(FinderRequest r, double value) {
    r.r1.fixed = value;
    return r;
}
inline FinderRequest R2Is(FinderRequest r, double value) {
    r.r2.fixed = value;
    return r;
}
inline FinderRequest R1Within(FinderRequest r, std::optional<double> min,
                              std::optional<double> max) {
    r.r1.min = min;
    r.r1.max = max;
    return r;
}
inline FinderRequest R2Within(FinderRequest r, std::optional<double> min,
                              std::optional<double> max) {
    r.r2.min = min;
    r.r2.max = max;
    return r;
}
inline FinderRequest R1Max(FinderRequest r, double value) {
    r.r1.max = value;
    return r;
}
inline FinderRequest R2Max(FinderRequest r, double value) {
    r.r2.max = value;
    return r;
}
inline FinderRequest R1Bounds(FinderRequest r, LegBounds bounds) {
    r.r1 = bounds;
    return r;
}
inline FinderRequest R2Bounds(FinderRequest r, LegBounds bounds) {
    r.r2 = bounds;
    return r;
}
inline FinderRequest Loaded(FinderRequest r, double ohms) {
    r.load = ohms;
    return r;
}
inline FinderRequest MaxDeviation(FinderRequest r, double fraction) {
    r.maxDeviation = fraction;
    return r;
}
inline FinderRequest Tolerance(FinderRequest r, double fraction) {
    r.tolerance = fraction;
    return r;
}
// The regulator's reference tolerance; the request must be a regulator's.
inline FinderRequest VrefTolerance(FinderRequest r, double fraction) {
    r.regulator.value().vrefTolerance = fraction;
    return r;
}
inline FinderRequest Limited(FinderRequest r, DividerLimits limits) {
    r.limits = limits;
    return r;
}
inline FinderRequest AsRegulator(FinderRequest r, RegulatorTarget target) {
    r.regulator = target;
    return r;
}

// Requests many tests share, each checked by hand somewhere.

// 12 V to 5 V from E12, the total 10 kOhm +- 10 %.
inline FinderRequest TwelveToFive() {
    return Request(12, 12, 5, WindowAround(10000, 10), false, kDefaultTop);
}

// An adjustable three-terminal regulator: 5 V from 1.25 V with the
// reference across R1 at the top, 50 uA out of the adjust pin, R1 of 120 to
// 240 Ohm from E24, no window.
inline FinderRequest AdjustableRegulator() {
    return R1Within(Series(Regulator(5, 1.25, ReferenceSide::kTop, 50e-6), 24), 120.0, 240.0);
}

// A loaded divider far from its ratio with a power limit that turns away
// most of what the ratio wants: 3.3 V to 50.51 mV from E48 with pairs,
// 268 kOhm +- 0.5 %, a load of 19.3 MOhm, 12.4 uW per part, 8 rows.
inline FinderRequest LoadedFarFromRatio() {
    FinderRequest r = Request(48, 3.3, 0.05051, WindowAround(268000.0, 0.5), true, 8);
    r.load = 19.3e6;
    r.limits.maxPower = 12.4e-6;
    return r;
}

// Limits of one kind each.
inline DividerLimits MaxCurrent(double amperes) {
    DividerLimits l;
    l.maxCurrent = amperes;
    return l;
}
inline DividerLimits MinCurrent(double amperes) {
    DividerLimits l;
    l.minCurrent = amperes;
    return l;
}
inline DividerLimits MaxPower(double watts) {
    DividerLimits l;
    l.maxPower = watts;
    return l;
}
inline DividerLimits MaxOutputResistance(double ohms) {
    DividerLimits l;
    l.maxOutputResistance = ohms;
    return l;
}
inline DividerLimits PartMax(double ohms) {
    DividerLimits l;
    l.maxPart = ohms;
    return l;
}
inline DividerLimits PartMin(double ohms) {
    DividerLimits l;
    l.minPart = ohms;
    return l;
}

// The own values 1, 2, ..., count ohms.
inline std::vector<double> Consecutive(int count) {
    std::vector<double> values;
    for (int v = 1; v <= count; ++v) {
        values.push_back(static_cast<double>(v));
    }
    return values;
}

} // namespace dravelin::finder::testing
