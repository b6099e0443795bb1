// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/approximate_resistance.h"

#include "core/nearest_standard_value.h"
#include "core/positive_finite.h"
#include "core/power_of_ten.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace dravelin {

namespace {

constexpr double kExactHitOhm = 1e-6;
constexpr double kPartsPerMillion = 1e-6;

// The best resistor found so far and its distance from the wanted value;
// `exact` when it ends the search at once.
struct Choice {
    RealisedResistor resistor;
    double difference = std::numeric_limits<double>::max();
    bool exact = false;
};

RealisedResistor Single(double value) {
    return {value, Combination::kSingle, value, 0.0};
}

ResistorApproximation NotRealised(double target) {
    return {RealisedResistor{target, Combination::kSingle, 0.0, 0.0}, false};
}

ResistorApproximation ApproximateBySingle(const SeriesTable& table, double wanted,
                                          double tolerance) {
    const double chosen = NearestStandardValue(table, wanted);
    return {Single(chosen), tolerance * wanted > std::fabs(chosen - wanted)};
}

// The distance below which a candidate is the wanted value itself.
double ExactHitDistance(double wanted, ExactHit exactHit) {
    if (exactHit == ExactHit::kMicroOhm) {
        return kExactHitOhm;
    }
    return std::fmin(kExactHitOhm, wanted * kPartsPerMillion);
}

// The standard value nearest to `wanted` within its decade, or the first one
// closer than `exactHitDistance`. The values rise, so once the difference grows it
// only grows; of two equally near values the lower one stays.
Choice NearestInDecade(const SeriesTable& table, double wanted, int decade,
                       double exactHitDistance) {
    // The table's last entry is the closing value, which is never a candidate.
    const std::size_t valueCount = table.size() - 1;
    const double decadeScale = PowerOfTen(decade);
    Choice best;
    for (std::size_t i = 0; i < valueCount; ++i) {
        const double candidate = decadeScale * table[i];
        const double difference = std::fabs(wanted - candidate);
        if (difference < exactHitDistance) {
            return {Single(candidate), difference, true};
        }
        if (difference < best.difference) {
            best = {Single(candidate), difference, false};
        } else if (difference > best.difference) {
            break;
        }
    }
    return best;
}

// `first` with the standard value that completes it best: a first value below
// the target gets the series partner nearest to the rest, one at or above it
// the parallel partner nearest to the exact complement. Nothing when the
// complement is no finite resistance (neighbouring doubles of a huge target).
std::optional<RealisedResistor> PairWith(const SeriesTable& table, double wanted, double first) {
    if (first < wanted) {
        const double second = NearestStandardValue(table, wanted - first);
        return RealisedResistor{first + second, Combination::kSeries, first, second};
    }
    const double complement = 1.0 / (1.0 / wanted - 1.0 / first);
    if (!IsPositiveFinite(complement)) {
        return std::nullopt;
    }
    const double second = NearestStandardValue(table, complement);
    return RealisedResistor{1.0 / (1.0 / first + 1.0 / second), Combination::kParallel, first,
                            second};
}

// Tries every first value from the decade below the target's (from its own
// for targets below 10) up to the decade above. Only a strictly closer pair
// replaces `best`; one within a millionth of the target ends the search.
void ImproveByPairs(const SeriesTable& table, double wanted, int decade, Choice& best) {
    const std::size_t valueCount = table.size() - 1;
    const int firstDecade = decade > 0 ? decade - 1 : decade;
    for (int j = firstDecade; j <= decade + 1; ++j) {
        const double scale = PowerOfTen(j);
        for (std::size_t k = 0; k < valueCount; ++k) {
            const std::optional<RealisedResistor> pair = PairWith(table, wanted, scale * table[k]);
            if (!pair) {
                continue;
            }
            const double difference = std::fabs(wanted - pair->value);
            if (difference < best.difference) {
                best = {*pair, difference, false};
                if (difference < wanted * kPartsPerMillion) {
                    return;
                }
            }
        }
    }
}

ResistorApproximation ApproximateByPair(const SeriesTable& table, double wanted, double tolerance,
                                        ExactHit exactHit) {
    const int decade = static_cast<int>(std::floor(std::log10(wanted)));
    Choice best = NearestInDecade(table, wanted, decade, ExactHitDistance(wanted, exactHit));
    if (best.exact) {
        return {best.resistor, true};
    }
    ImproveByPairs(table, wanted, decade, best);
    if (best.difference == std::numeric_limits<double>::max()) {
        // Only for targets near the top of the double range, where every
        // candidate overflows: nothing was chosen.
        return NotRealised(wanted);
    }
    return {best.resistor, tolerance * wanted > best.difference};
}

} // namespace

double AcceptanceTolerance(int seriesSize) {
    if (!IsSeriesSize(seriesSize)) {
        return 0.0;
    }
    return 0.4 / (seriesSize / 3);
}

ResistorApproximation ApproximateResistance(const SeriesTable& table, double target, int maxParts,
                                            double tolerance, ExactHit exactHit) {
    if (!IsPositiveFinite(target) || table.size() < 2) {
        return NotRealised(target);
    }
    if (maxParts == 1) {
        return ApproximateBySingle(table, target, tolerance);
    }
    return ApproximateByPair(table, target, tolerance, exactHit);
}

} // namespace dravelin
