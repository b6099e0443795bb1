// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

namespace dravelin::finder::testing {

// Small changes to a request, one option each, for the tables of requests.
inline FinderRequest In(FinderRequest r, TotalWindow window) {
    r.window = window;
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

} // namespace dravelin::finder::testing
