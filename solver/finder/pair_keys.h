// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/candidate_set.h"
#include "solver/finder/key_radix_sort.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravelin::finder {

// The pair legs of one part list as sort keys of kSortKeyBits bits. A key
// holds, from the top, the leading bits of the value's pattern (its offset
// from the smallest possible pair value), the kind (series before parallel)
// and the two part indices; so keys order like LegBefore except between
// distinct values that share those leading bits (one group), which the
// caller then puts right by a comparison sort of each such group.
class PairKeys {
public:
    // `parts` ascending and non-empty; pairs above `rmax` get no key.
    PairKeys(const std::vector<double>& parts, double rmax)
        : partBits_(std::max(1, static_cast<int>(std::bit_width(parts.size() - 1)))),
          indexBits_(1 + 2 * partBits_) {
        // The smallest pair value is that of the smallest part with itself
        // in parallel: both formulas grow with either part, also rounded.
        low_ = OrderBits(ParallelValue(parts.front(), parts.front()));
        const std::uint64_t span = OrderBits(rmax) > low_ ? OrderBits(rmax) - low_ : 0;
        const int valueBits = std::max(kSortKeyBits - indexBits_, 1);
        shift_ = std::max(0, static_cast<int>(std::bit_width(span)) - valueBits);
    }

    std::uint64_t Key(double value, LegKind kind, std::size_t first, std::size_t second) const {
        const std::uint64_t index = (std::uint64_t{kind == LegKind::kParallel} << (2 * partBits_)) |
                                    (std::uint64_t{first} << partBits_) | std::uint64_t{second};
        return (Group(value) << indexBits_) | index;
    }

    // Keys of distinct values in one group do not order them.
    std::uint64_t Group(double value) const { return (OrderBits(value) - low_) >> shift_; }

    LegKind KindOf(std::uint64_t key) const {
        return (key >> (2 * partBits_)) & 1 ? LegKind::kParallel : LegKind::kSeries;
    }
    std::uint16_t FirstOf(std::uint64_t key) const {
        return static_cast<std::uint16_t>((key >> partBits_) & PartMask());
    }
    std::uint16_t SecondOf(std::uint64_t key) const {
        return static_cast<std::uint16_t>(key & PartMask());
    }

private:
    // The bit pattern of a positive double, read as an unsigned integer,
    // orders like the double itself.
    static std::uint64_t OrderBits(double value) { return std::bit_cast<std::uint64_t>(value); }

    std::uint64_t PartMask() const { return (std::uint64_t{1} << partBits_) - 1; }

    int partBits_;
    int indexBits_;
    std::uint64_t low_ = 0;
    int shift_ = 0;
};

} // namespace dravelin::finder
