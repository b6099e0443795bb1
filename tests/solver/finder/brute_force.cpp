// SPDX-License-Identifier: GPL-3.0-or-later
#include "brute_force.h"

#include "core/iec_series_table.h"
#include "core/power_of_ten.h"
#include "core/series_table.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/decimal_bounds.h"
#include "solver/finder/divider_rank.h"
#include "solver/finder/search_plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace dravelin::finder::testing {

namespace {

// Finds dividers by trying the pairs of legs one after another, as a yardstick for the finder's
// results. Parts lists the part values, the main BruteForceSections overload forms legs from them,
// and LegsOf narrows these for R1 and R2. Each pair then passes the window, deviation, limit and
// corner checks in turn, and a survivor is stored with its sort key under its number of parts.
// Sorting, cutting to the requested length and marking improvements come last, from few parts to
// many. WithTarget has to run first, because later steps divide by the wanted output.
// PairLegsByFormula stands apart and lists pair legs only.
struct Leg {
    double value;
    LegKind kind;
    double smaller;
    double larger;
};

// A leg in the leg table's order: value, kind, smaller part, larger part.
using LegOrder = std::tuple<double, LegKind, double, double>;
// Bucket, parts, distance, total, the earlier leg, the later leg, R1.
using Key = std::tuple<double, int, double, double, LegOrder, LegOrder, LegOrder>;

// Sorted by key alone. Two dividers that swap the same legs agree on the total and on the earlier
// and later leg, so the closing R1 entry is what settles their order.
struct Divider {
    Key key;
    Leg r1;
    Leg r2;
};

// Goes by kind because a single leg stores its one part as both smaller and larger, which looks
// just like a pair of equal parts.
int PartsOf(const Leg& leg) {
    return leg.kind == LegKind::kSingle ? 1 : 2;
}

// Sets the part order of a reported leg: larger first in series, smaller first in parallel, and
// 0.0 as the second part of a single. Scaled applies its factors in the same order.
FoundLeg Found(const Leg& leg) {
    switch (leg.kind) {
    case LegKind::kSingle:
        return {leg.value, leg.kind, leg.smaller, 0.0};
    case LegKind::kSeries:
        return {leg.value, leg.kind, leg.larger, leg.smaller};
    case LegKind::kParallel:
        break;
    }
    return {leg.value, leg.kind, leg.smaller, leg.larger};
}

std::vector<double> Parts(const FinderRequest& request, DecadeRange decades) {
    std::vector<double> parts;
    // Own values replace the series altogether, so the table and the decades have no effect here.
    // Repeats are dropped, since each copy would form the same legs again.
    if (!request.ownValues.empty()) {
        for (const double v : request.ownValues) {
            if (std::find(parts.begin(), parts.end(), v) == parts.end()) {
                parts.push_back(v);
            }
        }
    } else {
        const SeriesTable table = request.table == PartTable::kIec
                                      ? BuildIecSeriesTable(request.seriesSize)
                                      : BuildSeriesTable(request.seriesSize);
        for (int k = decades.low; k <= decades.high; ++k) {
            // Stops before the table's closing entry: 10 times one decade's power would repeat the
            // first part of the next.
            for (int i = 0; i < request.seriesSize; ++i) {
                parts.push_back(PowerOfTen(k) * table[static_cast<std::size_t>(i)]);
            }
        }
    }
    std::vector<double> kept;
    for (const double p : parts) {
        bool excluded = false;
        for (const double x : request.excluded) {
            // The relative margin absorbs rounding in the table product: excluding 4700 removes
            // parts within 4.7e-6 of it, so 1000 * 4.7 goes whatever its last bits, while 470
            // stays.
            excluded = excluded || std::fabs(p - x) <= x * 1e-9;
        }
        if (!excluded) {
            kept.push_back(p);
        }
    }
    // The ascending order is relied on later: the pair loop takes parts[i] as the smaller part and
    // parts[j], with j >= i, as the larger.
    std::sort(kept.begin(), kept.end());
    return kept;
}

bool InBounds(double value, const LegBounds& bounds) {
    if (bounds.fixed) {
        return value == *bounds.fixed;
    }
    // A missing end leaves that side open. A present one is compared with the decimal tolerance,
    // so E24's 110.00000000000001 still meets a maximum of 110.
    return (!bounds.min || AtLeast(value, *bounds.min)) &&
           (!bounds.max || AtMost(value, *bounds.max));
}

// The legs one resistor may be: the fixed part alone, or every leg of the
// parts within its bounds.
std::vector<Leg> LegsOf(const LegBounds& bounds, const std::vector<Leg>& all) {
    // The fixed value is taken as given: it need not be among the parts, and neither the
    // exclusions nor the cut at the window's top apply to it.
    if (bounds.fixed) {
        return {Leg{*bounds.fixed, LegKind::kSingle, *bounds.fixed, *bounds.fixed}};
    }
    std::vector<Leg> legs;
    for (const Leg& leg : all) {
        if (InBounds(leg.value, bounds)) {
            legs.push_back(leg);
        }
    }
    return legs;
}

bool BothEnds(const LegBounds& bounds) {
    return bounds.fixed || (bounds.min && bounds.max);
}

// Each limit compared with the row's own figures and parts, a figure equal
// to a limit in decimal counted as within it.
bool WithinLimits(const FoundDivider& d, const Leg& r1, const Leg& r2,
                  const DividerLimits& limits) {
    // The sign is dropped so that a negative input voltage is held to the same current limits.
    const double current = std::fabs(d.current);
    const double power = std::max(d.powerR1, d.powerR2);
    // Part limits look at the single parts, not at the leg: 1 k + 2.2 k in series is judged as
    // 1000 and 2200, not as 3200.
    const double largestPart = std::max(r1.larger, r2.larger);
    const double smallestPart = std::min(r1.smaller, r2.smaller);
    return (!limits.minCurrent || AtLeast(current, *limits.minCurrent)) &&
           (!limits.maxCurrent || AtMost(current, *limits.maxCurrent)) &&
           (!limits.maxPower || AtMost(power, *limits.maxPower)) &&
           (!limits.maxOutputResistance ||
            AtMost(d.outputResistance, *limits.maxOutputResistance)) &&
           (!limits.minPart || AtLeast(smallestPart, *limits.minPart)) &&
           (!limits.maxPart || AtMost(largestPart, *limits.maxPart));
}

// A leg with its first part times `a` and its second times `b`, by the
// pair formulas.
double Scaled(const Leg& leg, double a, double b) {
    // A single has no second part and ignores b. CornerRange then visits the same corner twice,
    // which leaves its minimum and maximum unchanged.
    switch (leg.kind) {
    case LegKind::kSingle:
        return leg.value * a;
    case LegKind::kSeries:
        return SeriesValue(leg.larger * a, leg.smaller * b);
    case LegKind::kParallel:
        break;
    }
    return ParallelValue(leg.smaller * a, leg.larger * b);
}

// The output (U2 at U1, or Vout) over every corner of the tolerances: each
// part at -t or +t of its value, and Vref likewise (the output is monotone
// in each, so its extremes lie at corners); the lowest and the highest of
// them all. The nominal output alone without any tolerance.
VoltageRange CornerRange(const FinderRequest& request, const Leg& r1, const Leg& r2) {
    const double t = request.tolerance.value_or(0.0);
    const double tv = request.regulator ? request.regulator->vrefTolerance.value_or(0.0) : 0.0;
    const double part[2] = {1.0 - t, 1.0 + t};
    const double reference[2] = {1.0 - tv, 1.0 + tv};
    const double load = request.load.value_or(0.0);
    // Starts inside out, so the first corner sets both ends.
    VoltageRange range{std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()};
    for (const double a : part) {
        for (const double b : part) {
            for (const double c : part) {
                for (const double d : part) {
                    for (const double v : reference) {
                        const double x1 = Scaled(r1, a, b);
                        const double x2 = Scaled(r2, c, d);
                        double out = 0.0;
                        if (request.regulator) {
                            const RegulatorTarget& g = *request.regulator;
                            const double vref = g.vref * v;
                            // The pin current adds its drop across the leg between the output and
                            // the reference pin: R1 when the reference is at the bottom, R2
                            // otherwise.
                            out = g.reference == ReferenceSide::kBottom
                                      ? vref * (1.0 + x1 / x2) + g.pinCurrent * x1
                                      : vref * (1.0 + x2 / x1) + g.pinCurrent * x2;
                        } else {
                            // The load lies across R2 and is taken at its nominal value; only the
                            // parts and Vref vary.
                            const double seen = load > 0.0 ? ParallelValue(x2, load) : x2;
                            // For 12 V over 1 k and 1 k at 1 %, the highest corner is 1010 / (990
                            // + 1010) * 12 = 6.06 V and the lowest 990 / (1010 + 990) * 12 = 5.94
                            // V.
                            out = seen / (x1 + seen) * request.u1;
                        }
                        range.low = std::min(range.low, out);
                        range.high = std::max(range.high, out);
                    }
                }
            }
        }
    }
    return range;
}

// With one output bound and no wanted output, the bound is the wanted one.
FinderRequest WithTarget(FinderRequest request) {
    // True when exactly one bound is set. The request is a copy, so the caller's stays as it was.
    if (request.outMin.has_value() != request.outMax.has_value()) {
        const double bound = request.outMin ? *request.outMin : *request.outMax;
        double& wanted = request.regulator ? request.regulator->vout : request.u2;
        // Zero stands for no wanted output. With outMax 3.3 alone and u2 at 0, u2 becomes 3.3; a
        // nonzero u2 is kept.
        if (wanted == 0.0) {
            wanted = bound;
        }
    }
    return request;
}

} // namespace

std::vector<FinderSection> BruteForceSections(const FinderRequest& given) {
    const FinderRequest request = WithTarget(given);
    // Share of the total that the decades are chosen for, for example 0.8 / 5 = 0.16 for a
    // regulator. It needs the target filled in, hence WithTarget above; the overload called below
    // runs it again without further effect.
    const double q = request.regulator ? request.regulator->vref / request.regulator->vout
                                       : request.u2 / request.u1;
    TotalWindow w;
    if (request.window) {
        w = *request.window;
    } else {
        SearchPlan plan;
        PlanSearch(request, plan);
        w = plan.window;
    }
    return BruteForceSections(request, CandidateDecades(q, w.rmin, w.rmax));
}

std::vector<FinderSection> BruteForceSections(const FinderRequest& given, DecadeRange decades) {
    const FinderRequest request = WithTarget(given);
    const bool regulator = request.regulator.has_value();
    // Volts for a regulator but a plain ratio for a divider; measure below has the same unit in
    // each case, so the two can be subtracted.
    const double target = regulator ? request.regulator->vout : request.u2 / request.u1;
    // The window decides the reference total; without one the
    // engine derives it from the legs.
    TotalWindow w;
    if (request.window) {
        w = *request.window;
    } else {
        SearchPlan plan;
        PlanSearch(request, plan);
        w = plan.window;
    }
    const double load = request.load.value_or(0.0);
    const std::vector<double> parts = Parts(request, decades);
    // Without a window, the deviation is bounded unless both legs are.
    std::optional<double> maxDeviation = request.maxDeviation;
    if (!request.window && !(BothEnds(request.r1) && BothEnds(request.r2))) {
        maxDeviation = request.maxDeviation.value_or(kDerivedDeviation);
    }

    // With a window no leg beyond its top can be part of a divider in it.
    const double largest =
        request.window ? HighestWithin(w.rmax) : std::numeric_limits<double>::infinity();
    std::vector<Leg> legs;
    const auto add = [&](const Leg& leg) {
        if (leg.value <= largest) {
            legs.push_back(leg);
        }
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        add({parts[i], LegKind::kSingle, parts[i], parts[i]});
        if (!request.allowPairs) {
            continue;
        }
        // Starting at i lets a part pair with itself and forms each pair once. Three parts give 3
        // singles, 6 series and 6 parallel legs before the cut at the top.
        for (std::size_t j = i; j < parts.size(); ++j) {
            add({SeriesValue(parts[i], parts[j]), LegKind::kSeries, parts[i], parts[j]});
            add({ParallelValue(parts[i], parts[j]), LegKind::kParallel, parts[i], parts[j]});
        }
    }
    const std::vector<Leg> r1Legs = LegsOf(request.r1, legs);
    const std::vector<Leg> r2Legs = LegsOf(request.r2, legs);

    // An ordered map, because the sections must later be visited from fewest parts to most for
    // bestOfFewer to hold.
    std::map<int, std::vector<Divider>> bySection;
    for (const Leg& r1 : r1Legs) {
        for (const Leg& r2 : r2Legs) {
            const double total = r1.value + r2.value;
            if (request.window && !(AtLeast(total, w.rmin) && AtMost(total, w.rmax))) {
                continue;
            }
            double measure = 0.0;
            double deviation = 0.0;
            if (regulator) {
                const RegulatorTarget& t = *request.regulator;
                measure = t.reference == ReferenceSide::kBottom
                              ? t.vref * (1.0 + r1.value / r2.value) + t.pinCurrent * r1.value
                              : t.vref * (1.0 + r2.value / r1.value) + t.pinCurrent * r2.value;
                deviation = (measure - t.vout) / t.vout;
            } else {
                const double r2Seen = load > 0.0 ? ParallelValue(r2.value, load) : r2.value;
                measure = r2Seen / (r1.value + r2Seen);
                // Signed and relative to the wanted output: 12 V over 1.5 k and 1 k gives 0.4 * 12
                // = 4.8 V, which against 5 V is -0.04.
                deviation = (measure * request.u1 - request.u2) / request.u2;
            }
            if (maxDeviation && !DeviationWithin(deviation, *maxDeviation)) {
                continue;
            }
            const DividerLimits& limits = request.limits;
            const bool anyLimit = limits.minCurrent || limits.maxCurrent || limits.maxPower ||
                                  limits.maxOutputResistance || limits.minPart || limits.maxPart;
            // WithinLimits accepts any divider when no limit is set, so the guard merely spares
            // describing every pair.
            if (anyLimit && !WithinLimits(DescribeDivider(Found(r1), Found(r2), request), r1, r2,
                                          request.limits)) {
                continue;
            }
            // The corners are computed only if a bound or the ranking reads them; otherwise the
            // empty range goes unused.
            const bool judged = request.outMin || request.outMax || request.rank == RankBy::kWorst;
            const VoltageRange range = judged ? CornerRange(request, r1, r2) : VoltageRange{};
            if ((request.outMin && !AtLeast(range.low, *request.outMin)) ||
                (request.outMax && !AtMost(range.high, *request.outMax))) {
                continue;
            }
            const double error = std::fabs(measure - target);
            // Counts the error in steps of 1e-12 of the target, so rounding noise cannot decide
            // the order. At a target of 0.5 the step is 5e-13, and errors of 0 and 1e-16 both land
            // in bucket 0, leaving the later key entries to decide.
            double bucket = std::floor(error / (1e-12 * target) + 0.5);
            if (request.rank == RankBy::kWorst) {
                // The larger miss of the range's ends, as a fraction.
                const double wanted = regulator ? request.regulator->vout : request.u2;
                // With 6 V wanted and a range of 5.94 to 6.07 V, the larger miss is 0.07 / 6,
                // about 0.011667, which becomes bucket 11667.
                const double worst =
                    std::max(std::fabs(range.low - wanted), std::fabs(range.high - wanted)) /
                    std::fabs(wanted);
                bucket = std::floor(worst / 1e-6 + 0.5); // on a grid of 1 ppm
            }
            // Putting the two legs in order makes a divider and its swapped twin share these key
            // entries.
            const LegOrder first{r1.value, r1.kind, r1.smaller, r1.larger};
            const LegOrder second{r2.value, r2.kind, r2.smaller, r2.larger};
            const int count = PartsOf(r1) + PartsOf(r2);
            bySection[count].push_back(
                {Key{bucket, count, std::fabs(total - w.reference), total, std::min(first, second),
                     std::max(first, second), first},
                 r1, r2});
        }
    }

    std::vector<FinderSection> sections;
    // The best bucket among the sections of fewer parts.
    double bestOfFewer = std::numeric_limits<double>::infinity();
    for (auto& [count, dividers] : bySection) {
        std::sort(dividers.begin(), dividers.end(),
                  [](const Divider& x, const Divider& y) { return x.key < y.key; });
        FinderSection section;
        section.parts = count;
        // The cut to top comes before the improvement check, so a row left out is not replaced by
        // the next one down; shown and left out together never exceed top.
        for (std::size_t i = 0; i < dividers.size() && i < static_cast<std::size_t>(request.top);
             ++i) {
            FoundDivider d = DescribeDivider(Found(dividers[i].r1), Found(dividers[i].r2), request);
            // The bucket must be strictly lower. If the best two-part bucket is 40, a three-part
            // row at 12 improves and one at 40 does not. Two parts are the fewest possible, so
            // those rows always count as improving.
            d.improvesOnFewerParts = count == 2 || std::get<0>(dividers[i].key) < bestOfFewer;
            if (d.improvesOnFewerParts || request.showAll) {
                section.dividers.push_back(d);
            } else {
                ++section.leftOut;
            }
        }
        // Updated only after the section's rows are judged, so they are not measured against
        // themselves. front() exists because a map entry is created only when a divider is added
        // to it.
        bestOfFewer = std::min(bestOfFewer, std::get<0>(dividers.front().key));
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<LegCandidate> PairLegsByFormula(const std::vector<double>& parts, double rmax) {
    std::vector<LegCandidate> legs;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i; j < parts.size(); ++j) {
            // Legs store 16-bit indices into parts, so the list may hold at most 65536 values.
            const auto first = static_cast<std::uint16_t>(i);
            const auto second = static_cast<std::uint16_t>(j);
            const double series = SeriesValue(parts[i], parts[j]);
            const double parallel = ParallelValue(parts[i], parts[j]);
            // The two kinds are cut separately: with rmax 30, 22 + 22 = 44 is dropped while 22 ||
            // 22 = 11 stays.
            if (series <= rmax) {
                legs.push_back({series, first, second, LegKind::kSeries});
            }
            if (parallel <= rmax) {
                legs.push_back({parallel, first, second, LegKind::kParallel});
            }
        }
    }
    // The qualifier is needed: plain LegOrder here names the tuple declared at the top of this
    // file, not the finder's comparator.
    std::sort(legs.begin(), legs.end(), finder::LegOrder{});
    return legs;
}

} // namespace dravelin::finder::testing
