// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/approximate_resistance.h"

#include "core/nearest_standard_value.h"
#include "core/power_of_ten.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace dravelin {

namespace {

constexpr double kExactHitOhm = 1e-6;
constexpr double kPartsPerMillion = 1e-6;

bool IsPositiveFinite(double x) {
    return x > 0.0 && std::isfinite(x);
}

bool ApproximateBySingle(const SeriesTable& table, double& target, double& firstValue) {
    const double wanted = target;
    const double chosen = NearestStandardValue(table, wanted);
    firstValue = chosen;
    const bool accepted = AcceptanceTolerance() * wanted > std::fabs(chosen - wanted);
    target = chosen;
    return accepted;
}

bool ApproximateByPair(const SeriesTable& table, double& target, int& parts, double& firstValue,
                       double& secondValue, int& isSeries) {
    const double wanted = target;
    // The table's last entry is the closing value, which is never a candidate.
    const std::size_t valueCount = table.size() - 1;
    const int decade = static_cast<int>(std::floor(std::log10(wanted)));

    // Best single value within the target's own decade. The values rise, so
    // once the difference grows it only grows; of two equally near values the
    // lower one stays.
    double best = std::numeric_limits<double>::max();
    const double decadeScale = PowerOfTen(decade);
    for (std::size_t i = 0; i < valueCount; ++i) {
        const double candidate = decadeScale * table[i];
        const double difference = std::fabs(wanted - candidate);
        if (difference < kExactHitOhm) {
            firstValue = candidate;
            parts = 1;
            target = candidate;
            return true;
        }
        if (difference < best) {
            firstValue = candidate;
            parts = 1;
            best = difference;
        } else if (difference > best) {
            break;
        }
    }

    // Pairs: a first value below the target gets the series partner nearest
    // to the rest, one at or above it the parallel partner nearest to the
    // exact complement. Only a strictly closer pair replaces the best so far.
    const int firstDecade = decade > 0 ? decade - 1 : decade;
    bool done = false;
    for (int j = firstDecade; j <= decade + 1 && !done; ++j) {
        const double scale = PowerOfTen(j);
        for (std::size_t k = 0; k < valueCount; ++k) {
            const double first = scale * table[k];
            double second = 0.0;
            double combined = 0.0;
            const bool series = first < wanted;
            if (series) {
                second = NearestStandardValue(table, wanted - first);
                combined = first + second;
            } else {
                const double complement = 1.0 / (1.0 / wanted - 1.0 / first);
                if (!IsPositiveFinite(complement)) {
                    // Neighbouring doubles of a huge target: no finite partner.
                    continue;
                }
                second = NearestStandardValue(table, complement);
                combined = 1.0 / (1.0 / second + 1.0 / first);
            }
            const double difference = std::fabs(wanted - combined);
            if (difference < best) {
                best = difference;
                firstValue = first;
                secondValue = second;
                isSeries = series ? 1 : 0;
                parts = 2;
                if (difference < wanted * kPartsPerMillion) {
                    done = true;
                    break;
                }
            }
        }
    }

    if (best == std::numeric_limits<double>::max()) {
        // Only for targets near the top of the double range, where every
        // candidate overflows: nothing was chosen, so nothing is reported.
        return false;
    }
    if (parts != 2) {
        target = firstValue;
    } else if (isSeries == 1) {
        target = firstValue + secondValue;
    } else {
        target = 1.0 / (1.0 / firstValue + 1.0 / secondValue);
    }
    return AcceptanceTolerance() * wanted > best;
}

} // namespace

double AcceptanceTolerance() {
    if (!IsSeriesSize(SeriesSize)) {
        return 0.0;
    }
    return 0.4 / (SeriesSize / 3);
}

bool ApproximateResistance(const SeriesTable& table, double& target, int& parts, double& firstValue,
                           double& secondValue, int& isSeries) {
    if (!IsPositiveFinite(target) || table.size() < 2) {
        return false;
    }
    if (parts == 1) {
        return ApproximateBySingle(table, target, firstValue);
    }
    return ApproximateByPair(table, target, parts, firstValue, secondValue, isSeries);
}

} // namespace dravelin
