/*
 * Compares two dividers key by key, taking their legs in sorted order first, so that swapped legs
 * differ only in the last key.
 */
#include "divider_rank.h"

#include <algorithm>
#include <tuple>

namespace dravelin::finder {

bool RanksBefore(const RankKey& x, const RankKey& y) {
    const auto [xEarlier, xLater] = std::minmax(x.r1Leg, x.r2Leg);
    const auto [yEarlier, yLater] = std::minmax(y.r1Leg, y.r2Leg);
    return std::tie(x.error, x.parts, x.distance, x.total, xEarlier, xLater, x.r1Leg) <
           std::tie(y.error, y.parts, y.distance, y.total, yEarlier, yLater, y.r1Leg);
}

} // namespace dravelin::finder
