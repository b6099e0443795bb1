// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/find_dividers.h"

#include "core/positive_finite.h"
#include "core/series_table.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/section_search.h"
#include "solver/finder/worst_case.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace dravelin::finder {

namespace {

bool VoltagesFit(double u1, double u2) {
    if (!std::isfinite(u1) || !std::isfinite(u2) || u1 == 0.0 || u2 == 0.0 ||
        (u1 > 0.0) != (u2 > 0.0) || !(std::fabs(u2) < std::fabs(u1))) {
        return false;
    }
    const double q = u2 / u1;
    return q > 0.0 && q < 1.0; // the quotient may round to 0 or 1
}

// Faults that need no parts; kNone when these checks pass.
RequestFault CheckFigures(const FinderRequest& request) {
    if (!request.ownValues.empty()) {
        if (request.ownValues.size() > kMaxOwnValues ||
            !std::all_of(request.ownValues.begin(), request.ownValues.end(), IsPositiveFinite)) {
            return RequestFault::kBadValues;
        }
    } else if (!IsSeriesSize(request.seriesSize)) {
        return RequestFault::kBadSeries;
    }
    if (!VoltagesFit(request.u1, request.u2)) {
        return RequestFault::kBadVoltages;
    }
    if (!request.window) {
        return RequestFault::kNoWindow;
    }
    const TotalWindow& w = *request.window;
    if (!std::isfinite(w.rmin) || !std::isfinite(w.rmax) || !std::isfinite(w.reference) ||
        !(w.rmin > 0.0) || !(w.rmin <= w.rmax)) {
        return RequestFault::kEmptyWindow;
    }
    if (w.rmin < kLowestTotal || w.rmax > kHighestTotal) {
        return RequestFault::kWindowOutOfRange;
    }
    if (request.top < 1 || request.top > kMaxTop) {
        return RequestFault::kBadTop;
    }
    if (request.load && !IsPositiveFinite(*request.load)) {
        return RequestFault::kBadLoad;
    }
    if (request.maxDeviation &&
        !(IsPositiveFinite(*request.maxDeviation) && *request.maxDeviation < 1.0)) {
        return RequestFault::kBadMaxDeviation;
    }
    // A negative zero is refused with the other negative tolerances: it
    // would read "-0 %".
    if (request.tolerance && !(std::isfinite(*request.tolerance) &&
                               !std::signbit(*request.tolerance) && *request.tolerance < 1.0)) {
        return RequestFault::kBadTolerance;
    }
    if (request.ownValues.empty()) {
        const DecadeRange decades = CandidateDecades(request.u2 / request.u1, w.rmin, w.rmax);
        if (decades.high - decades.low + 1 > kMaxDecades) {
            return RequestFault::kTooManyDecades;
        }
    }
    return RequestFault::kNone;
}

// The request's parts: the own values, or the series over its decades,
// without the excluded values.
std::vector<double> PartsOf(const FinderRequest& request) {
    std::vector<double> parts;
    if (!request.ownValues.empty()) {
        parts = OwnParts(request.ownValues);
    } else {
        const TotalWindow& w = *request.window;
        parts = StandardParts(BuildPartTable(request.table, request.seriesSize),
                              CandidateDecades(request.u2 / request.u1, w.rmin, w.rmax));
    }
    return WithoutExcluded(std::move(parts), request.excluded);
}

// More pair legs than this are refused up front: at some 0.2 microseconds
// and 16 bytes a leg they would take over a second and some hundred
// megabytes.
constexpr std::size_t kMaxLegs = 6'000'000;

// Checks the request and, when it can be searched, gives its parts.
RequestFault Prepare(const FinderRequest& request, std::vector<double>& parts) {
    const RequestFault fault = CheckFigures(request);
    if (fault != RequestFault::kNone) {
        return fault;
    }
    parts = PartsOf(request);
    if (parts.size() > kMaxParts) {
        return RequestFault::kTooMuchWork;
    }
    if (request.allowPairs && CountPairLegs(parts, request.window->rmax) > kMaxLegs) {
        return RequestFault::kTooMuchWork;
    }
    return RequestFault::kNone;
}

FoundLeg ToFoundLeg(const CandidateSet& set, const LegCandidate& leg) {
    const double smaller = set.parts[leg.first];
    const double larger = set.parts[leg.second];
    switch (leg.kind) {
    case LegKind::kSingle:
        return {leg.value, leg.kind, smaller, 0.0};
    case LegKind::kSeries:
        return {leg.value, leg.kind, larger, smaller};
    case LegKind::kParallel:
        break;
    }
    return {leg.value, leg.kind, smaller, larger};
}

// The largest power of any one part of a leg with `volts` across it: a
// single part takes it all; in series the larger part takes the larger share
// of the leg's current squared times resistance; in parallel the smaller
// part carries the larger current.
double LargestPartPower(const FoundLeg& leg, double volts) {
    switch (leg.kind) {
    case LegKind::kSingle:
        return volts * volts / leg.value;
    case LegKind::kSeries: {
        const double current = volts / leg.value;
        return current * current * std::max(leg.first, leg.second);
    }
    case LegKind::kParallel:
        break;
    }
    return volts * volts / std::min(leg.first, leg.second);
}

} // namespace

RequestFault CheckRequest(const FinderRequest& request) {
    std::vector<double> parts;
    return Prepare(request, parts);
}

FoundDivider DescribeDivider(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    const double u1 = request.u1;
    const double u2 = request.u2;
    const double load = request.load.value_or(0.0);
    FoundDivider d;
    d.r1 = r1;
    d.r2 = r2;
    d.parts = PartCount(r1) + PartCount(r2);
    d.total = r1.value + r2.value;
    const double r2Seen = LoadedLeg(r2.value, load);
    d.ratio = DividerRatio(r1.value, r2Seen);
    d.ratioError = RatioError(d.ratio, u2 / u1);
    d.u2AtU1 = d.ratio * u1;
    d.u2Deviation = (d.u2AtU1 - u2) / u2;
    d.u1AtU2 = u2 / d.ratio;
    d.u1Deviation = (d.u1AtU2 - u1) / u1;
    d.current = u1 / (r1.value + r2Seen);
    d.powerR1 = LargestPartPower(r1, d.current * r1.value);
    d.powerR2 = LargestPartPower(r2, d.u2AtU1);
    d.outputResistance = ParallelValue(r1.value, r2Seen);
    if (request.tolerance) {
        d.u2Range = WorstCaseU2(d, u1, *request.tolerance, load);
    }
    return d;
}

FinderResult FindDividers(const FinderRequest& request, compat::stop_token stop) {
    FinderResult result;
    std::vector<double> parts;
    result.fault = Prepare(request, parts);
    if (result.fault != RequestFault::kNone) {
        result.status = FinderStatus::kInvalid;
        return result;
    }
    const CandidateSet set =
        BuildCandidateSet(std::move(parts), request.window->rmax, request.allowPairs, stop);
    if (stop.stop_requested()) {
        result.status = FinderStatus::kCancelled;
        return result;
    }
    SectionQuery query;
    query.u1 = request.u1;
    query.u2 = request.u2;
    query.q = request.u2 / request.u1;
    query.window = *request.window;
    query.load = request.load.value_or(0.0);
    query.maxDeviation = request.maxDeviation;
    query.top = static_cast<std::size_t>(request.top);

    const std::array<LegPairing, 1> two = {LegPairing{&set.singles, &set.singles}};
    const std::array<LegPairing, 2> three = {LegPairing{&set.singles, &set.pairs},
                                             LegPairing{&set.pairs, &set.singles}};
    const std::array<LegPairing, 1> four = {LegPairing{&set.pairs, &set.pairs}};
    struct Section {
        int parts;
        std::span<const LegPairing> pairings;
    };
    const std::array<Section, 3> sections = {Section{2, two}, Section{3, three}, Section{4, four}};
    for (const Section& section : sections) {
        if (section.parts > 2 && !request.allowPairs) {
            break;
        }
        const std::optional<std::vector<RankKey>> keys =
            SearchSection(section.pairings, query, stop);
        if (!keys) {
            result.status = FinderStatus::kCancelled;
            result.sections.clear();
            return result;
        }
        if (keys->empty()) {
            continue;
        }
        FinderSection found;
        found.parts = section.parts;
        found.dividers.reserve(keys->size());
        for (const RankKey& key : *keys) {
            found.dividers.push_back(
                DescribeDivider(ToFoundLeg(set, key.r1), ToFoundLeg(set, key.r2), request));
        }
        result.sections.push_back(std::move(found));
    }
    result.status = result.sections.empty() ? FinderStatus::kNoCandidate : FinderStatus::kFound;
    return result;
}

} // namespace dravelin::finder
