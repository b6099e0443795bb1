// SPDX-License-Identifier: GPL-3.0-or-later
#include "brute_force.h"

#include "core/iec_series_table.h"
#include "core/power_of_ten.h"
#include "core/series_table.h"
#include "solver/finder/candidate_set.h"
#include "solver/finder/divider_rank.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace dravelin::finder::testing {

namespace {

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

struct Divider {
    Key key;
    Leg r1;
    Leg r2;
};

int PartsOf(const Leg& leg) {
    return leg.kind == LegKind::kSingle ? 1 : 2;
}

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

std::vector<double> Parts(const FinderRequest& request, double q) {
    std::vector<double> parts;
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
        const DecadeRange decades = CandidateDecades(q, request.window->rmin, request.window->rmax);
        for (int k = decades.low; k <= decades.high; ++k) {
            for (int i = 0; i < request.seriesSize; ++i) {
                parts.push_back(PowerOfTen(k) * table[static_cast<std::size_t>(i)]);
            }
        }
    }
    std::vector<double> kept;
    for (const double p : parts) {
        bool excluded = false;
        for (const double x : request.excluded) {
            excluded = excluded || std::fabs(p - x) <= x * 1e-9;
        }
        if (!excluded) {
            kept.push_back(p);
        }
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace

std::vector<FinderSection> BruteForceSections(const FinderRequest& request) {
    const double q = request.u2 / request.u1;
    const TotalWindow& w = *request.window;
    const double load = request.load.value_or(0.0);
    const std::vector<double> parts = Parts(request, q);

    std::vector<Leg> legs;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] <= w.rmax) {
            legs.push_back({parts[i], LegKind::kSingle, parts[i], parts[i]});
        }
        if (!request.allowPairs) {
            continue;
        }
        for (std::size_t j = i; j < parts.size(); ++j) {
            const double series = SeriesValue(parts[i], parts[j]);
            if (series <= w.rmax) {
                legs.push_back({series, LegKind::kSeries, parts[i], parts[j]});
            }
            const double parallel = ParallelValue(parts[i], parts[j]);
            if (parallel <= w.rmax) {
                legs.push_back({parallel, LegKind::kParallel, parts[i], parts[j]});
            }
        }
    }

    std::map<int, std::vector<Divider>> bySection;
    for (const Leg& r1 : legs) {
        for (const Leg& r2 : legs) {
            const double total = r1.value + r2.value;
            if (!(total >= w.rmin && total <= w.rmax)) {
                continue;
            }
            const double r2Seen = load > 0.0 ? ParallelValue(r2.value, load) : r2.value;
            const double ratio = r2Seen / (r1.value + r2Seen);
            if (request.maxDeviation) {
                const double deviation = (ratio * request.u1 - request.u2) / request.u2;
                if (!(std::fabs(deviation) <= *request.maxDeviation)) {
                    continue;
                }
            }
            const double error = std::fabs(ratio - q);
            const double bucket = std::floor(error / (1e-12 * q) + 0.5);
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
    for (auto& [count, dividers] : bySection) {
        std::sort(dividers.begin(), dividers.end(),
                  [](const Divider& x, const Divider& y) { return x.key < y.key; });
        FinderSection section;
        section.parts = count;
        for (std::size_t i = 0; i < dividers.size() && i < static_cast<std::size_t>(request.top);
             ++i) {
            section.dividers.push_back(
                DescribeDivider(Found(dividers[i].r1), Found(dividers[i].r2), request));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<LegCandidate> PairLegsByFormula(const std::vector<double>& parts, double rmax) {
    std::vector<LegCandidate> legs;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i; j < parts.size(); ++j) {
            const auto first = static_cast<std::uint16_t>(i);
            const auto second = static_cast<std::uint16_t>(j);
            const double series = SeriesValue(parts[i], parts[j]);
            const double parallel = ParallelValue(parts[i], parts[j]);
            if (series <= rmax) {
                legs.push_back({series, first, second, LegKind::kSeries});
            }
            if (parallel <= rmax) {
                legs.push_back({parallel, first, second, LegKind::kParallel});
            }
        }
    }
    std::sort(legs.begin(), legs.end(), finder::LegOrder{});
    return legs;
}

} // namespace dravelin::finder::testing
