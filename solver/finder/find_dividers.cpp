// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/find_dividers.h"

#include "core/positive_finite.h"
#include "core/series_table.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/decimal_bounds.h"
#include "solver/finder/derived_totals.h"
#include "solver/finder/divider_figures.h"
#include "solver/finder/divider_limits.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/leg_bounds.h"
#include "solver/finder/nothing_fits.h"
#include "solver/finder/output_spread.h"
#include "solver/finder/output_bounds.h"
#include "solver/finder/regulator_range.h"
#include "solver/finder/row_pruning.h"
#include "solver/finder/search_plan.h"
#include "solver/finder/section_search.h"
#include "solver/finder/smallest_leg.h"
#include "solver/finder/worst_case.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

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

RequestFault CheckRegulator(const FinderRequest& request) {
    const RegulatorTarget& t = *request.regulator;
    if (!std::isfinite(t.vout) || !std::isfinite(t.vref) || !(t.vref > 0.0) || !(t.vref < t.vout)) {
        return RequestFault::kBadRegulator;
    }
    if (!std::isfinite(t.pinCurrent)) {
        return RequestFault::kBadPinCurrent;
    }
    if (t.vrefTolerance && !(std::isfinite(*t.vrefTolerance) && !std::signbit(*t.vrefTolerance) &&
                             *t.vrefTolerance < 1.0)) {
        return RequestFault::kBadVrefTolerance;
    }
    if (request.load) {
        return RequestFault::kRegulatorWithLoad;
    }
    return RequestFault::kNone;
}

// With a window: whether some total of legs within their bounds lies in it.
bool LegsReachWindow(const FinderRequest& request) {
    const ValueRange r1 = RangeOf(request.r1);
    const ValueRange r2 = RangeOf(request.r2);
    const TotalWindow& w = *request.window;
    return !(r1.low + r2.low > HighestWithin(w.rmax) || r1.high + r2.high < LowestWithin(w.rmin));
}

// Faults that need no parts; kNone when these checks pass, and then `plan`
// is the request's plan.
RequestFault CheckFigures(const FinderRequest& request, SearchPlan& plan) {
    if (!request.ownValues.empty()) {
        if (request.ownValues.size() > kMaxOwnValues ||
            !std::all_of(request.ownValues.begin(), request.ownValues.end(), IsPositiveFinite)) {
            return RequestFault::kBadValues;
        }
    } else if (!IsSeriesSize(request.seriesSize)) {
        return RequestFault::kBadSeries;
    }
    if (request.regulator) {
        const RequestFault fault = CheckRegulator(request);
        if (fault != RequestFault::kNone) {
            return fault;
        }
    } else if (!VoltagesFit(request.u1, request.u2)) {
        return RequestFault::kBadVoltages;
    }
    if (const RequestFault fault = CheckOutputBounds(request); fault != RequestFault::kNone) {
        return fault;
    }
    for (const RequestFault fault : {CheckLeg(request.r1, RequestFault::kR1Conflict),
                                     CheckLeg(request.r2, RequestFault::kR2Conflict)}) {
        if (fault != RequestFault::kNone) {
            return fault;
        }
    }
    if (request.window) {
        const TotalWindow& w = *request.window;
        if (!std::isfinite(w.rmin) || !std::isfinite(w.rmax) || !std::isfinite(w.reference) ||
            !(w.rmin > 0.0) || !(w.rmin <= w.rmax)) {
            return RequestFault::kEmptyWindow;
        }
        if (w.rmin < kLowestTotal || w.rmax > kHighestTotal) {
            return RequestFault::kWindowOutOfRange;
        }
        if (!LegsReachWindow(request)) {
            return RequestFault::kLegsOutsideWindow;
        }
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
    if (const RequestFault fault = CheckLimits(request.limits); fault != RequestFault::kNone) {
        return fault;
    }
    if (!request.window && !BoundedOnBothEnds(request.r1) && !BoundedOnBothEnds(request.r2) &&
        !DeriveTotalWindow(request, request.maxDeviation.value_or(kDerivedDeviation))) {
        return RequestFault::kNoWindow;
    }
    if (const RequestFault fault = PlanSearch(request, plan); fault != RequestFault::kNone) {
        return fault;
    }
    if (request.ownValues.empty()) {
        const DecadeRange decades =
            CandidateDecades(plan.share, plan.window.rmin, plan.window.rmax);
        if (decades.high - decades.low + 1 > kMaxDecades) {
            return RequestFault::kTooManyDecades;
        }
    }
    return RequestFault::kNone;
}

// Whether a part's value lies within the request's limit on it (one that
// equals the limit in decimal does).
bool WithinPartLimit(const FinderRequest& request, double part) {
    const DividerLimits& limits = request.limits;
    return (!limits.maxPart || AtMost(part, *limits.maxPart)) &&
           (!limits.minPart || AtLeast(part, *limits.minPart));
}

// The request's parts: the own values, or the series over `decades`,
// without the excluded values and those outside the limits on a part.
// Every leg is built from these, so the search sees exactly the dividers
// whose parts obey the limits.
std::vector<double> PartsOf(const FinderRequest& request, DecadeRange decades) {
    std::vector<double> parts;
    if (!request.ownValues.empty()) {
        parts = OwnParts(request.ownValues);
    } else {
        parts = StandardParts(BuildPartTable(request.table, request.seriesSize), decades);
    }
    parts = WithoutExcluded(std::move(parts), request.excluded);
    std::erase_if(parts, [&](double part) { return !WithinPartLimit(request, part); });
    return parts;
}

// A fixed leg is one part of its own, which the limit on a part may refuse.
bool FixedLegsWithinPartLimit(const FinderRequest& request) {
    const auto within = [&](const LegBounds& leg) {
        return !leg.fixed || WithinPartLimit(request, *leg.fixed);
    };
    return within(request.r1) && within(request.r2);
}

// The largest leg any table of parts needs: a leg that is not fixed lies
// within its range and leaves at least the other leg's lowest value to the
// largest total visited (a relative 1e-9 more, for the rounded sum).
double LegsUpTo(const FinderRequest& request, const SearchPlan& plan) {
    const auto upTo = [&](const ValueRange& leg, const ValueRange& other) {
        return std::min({leg.high, plan.rmax, (plan.rmax - other.low) * (1.0 + 1e-9)});
    };
    double largest = 0.0;
    if (!request.r1.fixed) {
        largest = std::max(largest, upTo(plan.r1, plan.r2));
    }
    if (!request.r2.fixed) {
        largest = std::max(largest, upTo(plan.r2, plan.r1));
    }
    return largest;
}

// Pairs are needed when pairs are allowed and a leg is not fixed.
bool NeedsPairs(const FinderRequest& request) {
    return request.allowPairs && !(request.r1.fixed && request.r2.fixed);
}

// More pair legs than this are refused up front: at some 0.2 microseconds
// and 16 bytes a leg they would take over a second and some hundred
// megabytes.
constexpr std::size_t kMaxLegs = 6'000'000;

// The parts of `decades`, or kTooMuchWork when they are too many to search.
RequestFault PartsWithin(const FinderRequest& request, const SearchPlan& plan, DecadeRange decades,
                         std::vector<double>& parts) {
    parts = PartsOf(request, decades);
    if (parts.size() > kMaxParts) {
        return RequestFault::kTooMuchWork;
    }
    if (NeedsPairs(request) && CountPairLegs(parts, LegsUpTo(request, plan)) > kMaxLegs) {
        return RequestFault::kTooMuchWork;
    }
    return RequestFault::kNone;
}

// The largest entry of the request's series below the closing 10.0; 10
// for own values, whose parts take no decades.
double LargestEntry(const FinderRequest& request) {
    if (!request.ownValues.empty()) {
        return 10.0;
    }
    const SeriesTable table = BuildPartTable(request.table, request.seriesSize);
    return table.size() >= 2 ? table[table.size() - 2] : 10.0;
}

// What one search looks at: the plan, the decades of standard parts and the
// parts.
struct Searched {
    SearchPlan plan;
    DecadeRange decades{0, -1};
    bool decadesCut = false;
    std::vector<double> parts;
};

// The decades the first search takes: down to the smallest leg of an exact
// divider (deviation 0), pin current and load included.
DecadeRange FirstDecades(const FinderRequest& request, const SearchPlan& plan, bool& cut) {
    return DecadesReaching(plan, SmallestFreeLeg(request, plan, 0.0), LargestEntry(request), cut);
}

// Checks the request and, when it can be searched, gives what the first
// search looks at.
RequestFault Prepare(const FinderRequest& request, Searched& searched) {
    const RequestFault fault = CheckFigures(request, searched.plan);
    if (fault != RequestFault::kNone) {
        return fault;
    }
    searched.decades = FirstDecades(request, searched.plan, searched.decadesCut);
    const RequestFault reached =
        PartsWithin(request, searched.plan, searched.decades, searched.parts);
    const DecadeRange ratioDecades =
        CandidateDecades(searched.plan.share, searched.plan.window.rmin, searched.plan.window.rmax);
    if (reached != RequestFault::kTooMuchWork || searched.decades.low == ratioDecades.low) {
        return reached;
    }
    // Too many parts to reach the exact legs: the decades of the ratio, and
    // the result says that smaller legs were left out.
    searched.decades = ratioDecades;
    searched.decadesCut = true;
    return PartsWithin(request, searched.plan, searched.decades, searched.parts);
}

FoundLeg ToFoundLeg(const CandidateSet& set, const LegCandidate& leg) {
    switch (leg.kind) {
    case LegKind::kSingle:
        return {leg.value, leg.kind, leg.value, 0.0}; // also a fixed leg, no part of the set
    case LegKind::kSeries:
        return {leg.value, leg.kind, set.parts[leg.second], set.parts[leg.first]};
    case LegKind::kParallel:
        break;
    }
    return {leg.value, leg.kind, set.parts[leg.first], set.parts[leg.second]};
}

// The one-leg table of a fixed leg. Its index is where the value would
// stand among the parts, so that it orders with an equal single part as
// that part does (only equal values compare indices).
std::vector<LegCandidate> FixedLegTable(const CandidateSet& set, double value) {
    const auto at = std::lower_bound(set.parts.begin(), set.parts.end(), value);
    const auto index = static_cast<std::uint16_t>(
        std::min<std::ptrdiff_t>(at - set.parts.begin(), std::ptrdiff_t{0xFFFF}));
    return {LegCandidate{value, index, index, LegKind::kSingle}};
}

} // namespace

std::vector<int> SearchedSectionParts(const FinderRequest& request) {
    std::vector<int> parts = {2};
    if (NeedsPairs(request)) {
        parts.push_back(3);
        if (!request.r1.fixed && !request.r2.fixed) {
            parts.push_back(4);
        }
    }
    return parts;
}

RequestFault CheckRequest(const FinderRequest& given) {
    Searched searched;
    return Prepare(WithBoundAsTarget(given), searched);
}

FoundDivider DescribeDivider(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request) {
    FoundDivider d;
    d.r1 = r1;
    d.r2 = r2;
    d.parts = PartCount(r1) + PartCount(r2);
    d.total = r1.value + r2.value;
    const DividerFigures figures = FiguresOf(r1, r2, request);
    d.current = figures.current;
    d.powerR1 = figures.powerR1;
    d.powerR2 = figures.powerR2;
    d.outputResistance = figures.outputResistance;
    if (request.regulator) {
        const RegulatorTarget& target = *request.regulator;
        d.vout = figures.vout;
        d.voutDeviation = (figures.vout - target.vout) / target.vout;
        if (request.tolerance || target.vrefTolerance) {
            d.voutRange = WorstCaseVout(d, target, request.tolerance.value_or(0.0),
                                        target.vrefTolerance.value_or(0.0));
        }
        return d;
    }
    const double u1 = request.u1;
    const double u2 = request.u2;
    d.ratio = figures.ratio;
    d.ratioError = RatioError(d.ratio, u2 / u1);
    d.u2AtU1 = d.ratio * u1;
    d.u2Deviation = (d.u2AtU1 - u2) / u2;
    d.u1AtU2 = u2 / d.ratio;
    d.u1Deviation = (d.u1AtU2 - u1) / u1;
    if (request.tolerance) {
        d.u2Range = WorstCaseU2(d, u1, *request.tolerance, request.load.value_or(0.0));
    }
    return d;
}

namespace {

// The largest deviation a divider can have and still rank among the rows
// of a section: its worst row's bucket bounds the error of every divider
// that ranks before that row. A section with fewer rows than asked for
// lists every divider it found, so the largest deviation allowed bounds
// what it might list more; without one, its rows are at least the best
// there are, in order, up to the worst of them. A section with no row
// bounds nothing.
//
// The output bounds, like the largest deviation, bound how far the nominal
// output of a listed divider can lie from the target (`cap`); ranked by the
// worst case, the rows' buckets bound their worst-case deviations, which
// bound the nominal ones.
double SectionReach(const std::vector<RankKey>& keys, const SectionQuery& query,
                    std::optional<double> cap) {
    if (keys.size() < query.top && (cap || keys.empty())) {
        return cap.value_or(std::numeric_limits<double>::infinity());
    }
    double bucket = 0.0;
    for (const RankKey& key : keys) {
        bucket = std::max(bucket, key.bucket);
    }
    const double reach = query.rank == RankBy::kWorst
                             ? BucketErrorLimit(bucket, kWorstGrid)
                             : BucketErrorLimit(bucket, GridWidth(query.target)) / query.target;
    return std::min(reach, cap.value_or(reach));
}

// The largest deviation of the nominal output from the target that the
// largest deviation allowed and the walk's ends leave, as a fraction.
std::optional<double> ReachCap(const SectionQuery& query) {
    std::optional<double> cap = query.maxDeviation;
    if (query.walk) {
        const double t = query.target;
        const double walked = std::max(query.walk->high - t, t - query.walk->low) / t;
        cap = std::min(walked, cap.value_or(walked));
    }
    return cap;
}

// A searched section's number of parts and its SectionReach.
struct Reach {
    int parts;
    double deviation;
};

// The search of a sound request with its plan and parts. `reaches` gets
// each searched section's reach.
FinderResult Search(const FinderRequest& request, const SearchPlan& plan, std::vector<double> parts,
                    compat::stop_token stop, std::vector<Reach>* reaches = nullptr) {
    FinderResult result;
    if (plan.noLegFits || !FixedLegsWithinPartLimit(request)) {
        result.status = FinderStatus::kNoCandidate;
        return result;
    }
    const CandidateSet set =
        BuildCandidateSet(std::move(parts), LegsUpTo(request, plan), NeedsPairs(request), stop);
    if (stop.stop_requested()) {
        result.status = FinderStatus::kCancelled;
        return result;
    }
    SectionQuery query;
    query.u1 = request.u1;
    query.u2 = request.u2;
    query.target = request.regulator ? request.regulator->vout : request.u2 / request.u1;
    query.regulator = request.regulator;
    query.window = plan.window;
    query.window.rmin = plan.rmin;
    query.window.rmax = plan.rmax;
    query.r1 = plan.r1;
    query.r2 = plan.r2;
    query.load = request.load.value_or(0.0);
    query.maxDeviation = plan.maxDeviation;
    query.maxOutputResistance = request.limits.maxOutputResistance;
    query.minCurrent = request.limits.minCurrent;
    query.maxCurrent = request.limits.maxCurrent;
    query.maxPower = request.limits.maxPower;
    query.parts = set.parts;
    query.top = static_cast<std::size_t>(request.top);
    // Every divider of these parts obeys the limits on a part already; the
    // other limits are judged divider by divider.
    DividerLimits judged = request.limits;
    judged.minPart.reset();
    judged.maxPart.reset();
    if (!GivenLimits(judged).empty()) {
        query.accepts = [&](const LegCandidate& r1, const LegCandidate& r2) {
            return MeetsAll(judged, FiguresOf(ToFoundLeg(set, r1), ToFoundLeg(set, r2), request));
        };
    }

    if (JudgesOutputRange(request)) {
        query.walk = PlanOutputWalk(request, query.target);
        query.rank = request.rank;
        // Without a model of the range the walks go as far as the nominal
        // error allows, which may be far: every divider judged counts.
        query.countJudged =
            request.rank == RankBy::kWorst &&
            (request.load || (request.regulator && request.regulator->pinCurrent != 0.0));
        const double wanted = request.regulator ? request.regulator->vout : request.u2;
        query.judge = [&request, &set, wanted](const LegCandidate& r1,
                                               const LegCandidate& r2) -> std::optional<double> {
            const VoltageRange range =
                OutputRangeOf(ToFoundLeg(set, r1), ToFoundLeg(set, r2), request);
            if (!WithinOutputBounds(range, request)) {
                return std::nullopt;
            }
            return request.rank == RankBy::kWorst ? WorstDeviation(range, wanted) : 0.0;
        };
    }

    // A fixed leg is a table of its own, of one single part.
    const std::vector<LegCandidate> fixedR1 =
        request.r1.fixed ? FixedLegTable(set, *request.r1.fixed) : std::vector<LegCandidate>{};
    const std::vector<LegCandidate> fixedR2 =
        request.r2.fixed ? FixedLegTable(set, *request.r2.fixed) : std::vector<LegCandidate>{};
    const std::vector<LegCandidate>* r1Singles = request.r1.fixed ? &fixedR1 : &set.singles;
    const std::vector<LegCandidate>* r2Singles = request.r2.fixed ? &fixedR2 : &set.singles;
    const std::vector<LegCandidate>* r1Pairs = request.r1.fixed ? nullptr : &set.pairs;
    const std::vector<LegCandidate>* r2Pairs = request.r2.fixed ? nullptr : &set.pairs;
    struct Section {
        int parts;
        std::vector<LegPairing> pairings;
    };
    std::vector<Section> sections = {{2, {LegPairing{r1Singles, r2Singles}}}};
    if (NeedsPairs(request)) {
        Section three{3, {}};
        if (r2Pairs) {
            three.pairings.push_back({r1Singles, r2Pairs});
        }
        if (r1Pairs) {
            three.pairings.push_back({r1Pairs, r2Singles});
        }
        sections.push_back(std::move(three));
        if (r1Pairs && r2Pairs) {
            sections.push_back({4, {LegPairing{r1Pairs, r2Pairs}}});
        }
    }
    std::vector<std::vector<double>> buckets;
    for (const Section& section : sections) {
        bool tooMuchWork = false;
        const std::optional<std::vector<RankKey>> keys =
            SearchSection(section.pairings, query, stop, &tooMuchWork);
        if (!keys) {
            result.status = tooMuchWork ? FinderStatus::kInvalid : FinderStatus::kCancelled;
            result.fault = tooMuchWork ? RequestFault::kTooMuchWork : RequestFault::kNone;
            result.sections.clear();
            return result;
        }
        if (reaches) {
            reaches->push_back({section.parts, SectionReach(*keys, query, ReachCap(query))});
        }
        if (keys->empty()) {
            continue;
        }
        FinderSection found;
        found.parts = section.parts;
        found.dividers.reserve(keys->size());
        std::vector<double>& rowBuckets = buckets.emplace_back();
        for (const RankKey& key : *keys) {
            found.dividers.push_back(
                DescribeDivider(ToFoundLeg(set, key.r1), ToFoundLeg(set, key.r2), request));
            rowBuckets.push_back(key.bucket);
        }
        result.sections.push_back(std::move(found));
    }
    PruneRows(result.sections, buckets, request.showAll);
    result.status = result.sections.empty() ? FinderStatus::kNoCandidate : FinderStatus::kFound;
    return result;
}

// The most searches one request takes: the decades only grow from one to
// the next, and the second already reaches every divider at least as good
// as the rows of the first (see SearchExhaustively); the third is a margin.
constexpr int kMaxSearchRounds = 3;

// The decades that hold a part of every free leg of a divider within the
// sections' reaches: the leg itself in the section of single parts, in the
// others at least half of it (the larger of a series pair, either of a
// parallel one). A section that bounds nothing adds nothing; one whose
// rows a leg arbitrarily close to 0 could match or beat cuts the decades
// (no set of parts reaches every such leg).
DecadeRange DecadesForReaches(const FinderRequest& request, const Searched& searched,
                              const std::vector<Reach>& reaches, bool& cut) {
    double smallest = std::numeric_limits<double>::infinity();
    bool unboundedBelow = false;
    for (const Reach& reach : reaches) {
        if (!std::isfinite(reach.deviation)) {
            continue;
        }
        const double leg = SmallestFreeLeg(request, searched.plan, reach.deviation);
        if (leg > 0.0) {
            smallest = std::min(smallest, reach.parts == 2 ? leg : leg / 2.0);
        } else {
            unboundedBelow = true;
        }
    }
    const DecadeRange decades =
        DecadesReaching(searched.plan, smallest, LargestEntry(request), cut);
    cut = cut || unboundedBelow;
    return decades;
}

// The search over standard parts is exhaustive when the parts reach every
// free leg of a divider that can rank among the rows listed: a divider
// ranks before a section's worst row only with a deviation within that
// row's SectionReach, and SmallestFreeLeg bounds its legs from below. The
// first search takes the decades of the exact dividers; when its rows
// reach below them, the decades grow to that and the search runs again.
// Its rows rank no worse (it sees a superset), so their reaches are no
// larger and need no lower legs: the decades are stable.
FinderResult SearchExhaustively(const FinderRequest& request, Searched searched,
                                const compat::stop_token& stop) {
    const bool standardParts = request.ownValues.empty();
    FinderResult result;
    for (int round = 0; round < kMaxSearchRounds; ++round) {
        std::vector<Reach> reaches;
        result = Search(request, searched.plan, searched.parts, stop,
                        standardParts ? &reaches : nullptr);
        if (!standardParts || result.status == FinderStatus::kCancelled ||
            result.status == FinderStatus::kInvalid || searched.plan.noLegFits) {
            break;
        }
        bool cut = false;
        const DecadeRange needed = DecadesForReaches(request, searched, reaches, cut);
        searched.decadesCut = searched.decadesCut || cut;
        if (needed.low >= searched.decades.low) {
            break;
        }
        std::vector<double> parts;
        if (PartsWithin(request, searched.plan, needed, parts) != RequestFault::kNone) {
            searched.decadesCut = true;
            break;
        }
        searched.decades = needed;
        searched.parts = std::move(parts);
    }
    if (result.status == FinderStatus::kFound || result.status == FinderStatus::kNoCandidate) {
        result.decadesCut = searched.decadesCut;
        if (searched.plan.openLegCap) {
            result.openLegCap = searched.plan.openLegCap;
        }
        result.derivedTotals = searched.plan.derivedTotals;
    }
    return result;
}

} // namespace

FinderResult FindDividers(const FinderRequest& given, compat::stop_token stop) {
    const FinderRequest request = WithBoundAsTarget(given);
    FinderResult result;
    Searched searched;
    result.fault = Prepare(request, searched);
    if (result.fault != RequestFault::kNone) {
        result.status = FinderStatus::kInvalid;
        return result;
    }
    result = SearchExhaustively(request, std::move(searched), stop);
    if (result.status == FinderStatus::kFound && HasSpread(request)) {
        // Only the rows returned are simulated, after the search, and of
        // each section the first kSpreadRows.
        for (FinderSection& section : result.sections) {
            const std::size_t rows =
                std::min(section.dividers.size(), static_cast<std::size_t>(kSpreadRows));
            for (std::size_t row = 0; row < rows; ++row) {
                if (stop.stop_requested()) {
                    result.status = FinderStatus::kCancelled;
                    return result;
                }
                section.dividers[row].spread = SimulateOutput(section.dividers[row], request);
            }
        }
    }
    if (result.status != FinderStatus::kNoCandidate || GivenLimits(request.limits).empty()) {
        return result;
    }
    // Why nothing is left: the same request without its limits, as many rows
    // as a search gives, every one shown.
    FinderRequest unlimited = request;
    unlimited.limits = {};
    if (result.derivedTotals) {
        // The same totals, now given: without its limits nothing else bounds them.
        unlimited.window = WindowBetween(result.derivedTotals->rmin, result.derivedTotals->rmax);
    }
    unlimited.top = kMaxTop;
    unlimited.showAll = true;
    Searched unlimitedSearched;
    if (Prepare(unlimited, unlimitedSearched) != RequestFault::kNone) {
        return result;
    }
    const FinderResult found = SearchExhaustively(unlimited, std::move(unlimitedSearched), stop);
    if (found.status == FinderStatus::kCancelled) {
        return found;
    }
    if (found.status == FinderStatus::kFound) {
        result.nothingFits = CountWhyNothingFits(found.sections, request.limits);
    }
    return result;
}

} // namespace dravelin::finder
