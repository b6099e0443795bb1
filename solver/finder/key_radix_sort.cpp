// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/key_radix_sort.h"

#include <algorithm>
#include <utility>

namespace dravelin::finder {

namespace {

// Keys moved between two looks at the stop token: rarely enough to cost
// nothing, often enough to stop well within a millisecond.
constexpr std::size_t kKeysPerStopCheck = 1 << 16;

} // namespace

int RadixSort(KeyHalves& halves, std::size_t count, DigitCounts& counts,
              const std::stop_token& stop) {
    int from = 0;
    for (int pass = 0; pass < kSortPasses; ++pass) {
        std::array<std::size_t, kDigitValues>& next = counts[static_cast<std::size_t>(pass)];
        if (std::count(next.begin(), next.end(), count) == 1) {
            continue;
        }
        std::size_t offset = 0;
        for (std::size_t& digitCount : next) {
            offset += std::exchange(digitCount, offset);
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (k % kKeysPerStopCheck == 0 && stop.stop_requested()) {
                return -1;
            }
            const std::uint64_t key = halves.Load(from, k);
            halves.Store(1 - from, next[DigitOf(key, pass)]++, key);
        }
        from = 1 - from;
    }
    return from;
}

} // namespace dravelin::finder
