// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stop_token>

namespace dravelin::finder {

// A least significant digit first radix sort of unsigned keys of up to
// kSortKeyBits bits. It takes a few passes through memory without a branch
// that depends on the data, where a comparison sort of large tables spends
// most of its time on mispredicted branches.

// Digits of kDigitBits bits: the kDigitValues counters of one pass stay in
// the first level cache, and kSortPasses passes cover a key.
inline constexpr int kDigitBits = 11;
inline constexpr int kSortPasses = 4;
inline constexpr int kSortKeyBits = kDigitBits * kSortPasses;
inline constexpr std::size_t kDigitValues = std::size_t{1} << kDigitBits;

// How many keys each digit value has, for every pass; filled by CountDigits
// while the keys are written, and used up by RadixSort.
using DigitCounts = std::array<std::array<std::size_t, kDigitValues>, kSortPasses>;

inline std::size_t DigitOf(std::uint64_t key, int pass) {
    return static_cast<std::size_t>(key >> (pass * kDigitBits)) & (kDigitValues - 1);
}

inline void CountDigits(std::uint64_t key, DigitCounts& counts) {
    for (int pass = 0; pass < kSortPasses; ++pass) {
        ++counts[static_cast<std::size_t>(pass)][DigitOf(key, pass)];
    }
}

// Two tables of `count` keys each, one after the other in memory the caller
// owns (2 * count * 8 bytes): the sort moves the keys from one half to the
// other and back. Keys are read and written with memcpy, so the memory may
// belong to a table of other trivially copyable things, to be refilled from
// the sorted keys afterwards.
class KeyHalves {
public:
    KeyHalves(void* bytes, std::size_t count)
        : bytes_(static_cast<unsigned char*>(bytes)), count_(count) {}

    std::uint64_t Load(int half, std::size_t k) const {
        std::uint64_t key;
        std::memcpy(&key, At(half, k), sizeof key);
        return key;
    }
    void Store(int half, std::size_t k, std::uint64_t key) {
        std::memcpy(At(half, k), &key, sizeof key);
    }

private:
    unsigned char* At(int half, std::size_t k) const {
        return bytes_ + (static_cast<std::size_t>(half) * count_ + k) * sizeof(std::uint64_t);
    }

    unsigned char* bytes_;
    std::size_t count_;
};

// Sorts the `count` keys in half 0 of `halves`, whose digits `counts` holds,
// ascending; gives the half that holds them sorted, or -1 when a stop was
// requested. A pass whose digit is the same for every key is skipped.
int RadixSort(KeyHalves& halves, std::size_t count, DigitCounts& counts,
              const std::stop_token& stop);

} // namespace dravelin::finder
