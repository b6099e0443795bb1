// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/key_radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

namespace dravelin::finder {
namespace {

// The widest key the sort takes. Random keys are cut to it, since bits above kSortKeyBits belong
// to no digit.
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kSortKeyBits) - 1;

struct SortCase {
    const char* name;
    std::vector<std::uint64_t> keys;
};

std::ostream& operator<<(std::ostream& out, const SortCase& c) {
    return out << c.name;
}

// The standard fixes this generator's output, so a seed gives the same keys everywhere. A narrow
// mask forces repeats: 0x3F leaves 64 values for 5000 keys.
std::vector<std::uint64_t> RandomKeys(std::size_t count, std::uint64_t mask, unsigned seed) {
    std::mt19937_64 random(seed);
    std::vector<std::uint64_t> keys(count);
    for (std::uint64_t& key : keys) {
        key = random() & mask;
    }
    return keys;
}

std::vector<std::uint64_t> Descending(std::size_t count) {
    std::vector<std::uint64_t> keys(count);
    for (std::size_t k = 0; k < count; ++k) {
        // The factor puts the same number into the low and the high 32 bits, so low and high
        // digits both vary. The count must be small enough for the upper copy to fit the key
        // width.
        keys[k] = (count - k) * 0x1'0000'0001ULL;
    }
    return keys;
}

// Keys that differ in the top digit only, so the lower passes are skipped.
std::vector<std::uint64_t> TopDigitOnly() {
    std::vector<std::uint64_t> keys = RandomKeys(500, kDigitValues - 1, 7);
    for (std::uint64_t& key : keys) {
        // Each random digit moves to the top of the key, and the constant below it is the same for
        // all keys.
        key = (key << (kSortKeyBits - kDigitBits)) | 0x2A5;
    }
    return keys;
}

// Sorts `keys` with RadixSort in memory laid out as the caller's would be,
// or gives nothing when it reported a stop.
std::optional<std::vector<std::uint64_t>> RadixSorted(const std::vector<std::uint64_t>& keys,
                                                      const std::stop_token& stop = {}) {
    // Room for two halves of equal size, since the sort moves the keys back and forth between
    // them.
    std::vector<std::uint64_t> memory(2 * keys.size());
    KeyHalves halves(memory.data(), keys.size());
    auto counts = std::make_unique<DigitCounts>();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // Digits are counted while the keys are stored. Sorting only reorders keys, so these
        // counts hold for every pass.
        CountDigits(keys[k], *counts);
        halves.Store(0, k, keys[k]);
    }
    // The answer names the half that holds the sorted keys, which the caller must not assume to be
    // the first. A negative number means a stop.
    const int sortedHalf = RadixSort(halves, keys.size(), *counts, stop);
    if (sortedHalf < 0) {
        return std::nullopt;
    }
    std::vector<std::uint64_t> sorted(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        sorted[k] = halves.Load(sortedHalf, k);
    }
    return sorted;
}

class RadixSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(RadixSortTest, SortsLikeAComparisonSort) {
    std::vector<std::uint64_t> expected = GetParam().keys;
    std::sort(expected.begin(), expected.end());
    const std::optional<std::vector<std::uint64_t>> sorted = RadixSorted(GetParam().keys);
    // Has to end the test on failure, because the next line reads the optional.
    ASSERT_TRUE(sorted.has_value());
    EXPECT_EQ(*sorted, expected);
}

// Covers no keys at all, a single key, digits that never differ, and both ends of the key range
// with duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadixSortTest,
    ::testing::Values(SortCase{"None", {}}, SortCase{"One", {0x123'4567'89AB}},
                      SortCase{"AllEqual", std::vector<std::uint64_t>(300, 0xABC'DEF0'1234)},
                      SortCase{"FullWidthRandom", RandomKeys(20000, kKeyMask, 1)},
                      SortCase{"ManyRepeats", RandomKeys(5000, 0x3F, 2)},
                      SortCase{"Descending", Descending(3000)},
                      SortCase{"TopDigitOnly", TopDigitOnly()},
                      SortCase{"ExtremeKeys", {kKeyMask, 0, kKeyMask, 1, kKeyMask - 1, 0}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(RadixSort, AStopRequestEndsItWithoutAnAnswer) {
    std::stop_source source;
    // The stop is requested before the sort begins, so the outcome doesn't depend on timing.
    source.request_stop();
    EXPECT_FALSE(RadixSorted(RandomKeys(1000, kKeyMask, 3), source.get_token()).has_value());
}

TEST(DigitOf, SplitsAKeyIntoItsDigitsLowestFirst) {
    const std::uint64_t key = 0xFED'CBA9'8765;
    std::uint64_t rebuilt = 0;
    // Runs from the highest pass down to 0, because the comparison sees the value before the
    // decrement. Each step shifts the digits so far up and appends the next, so the key comes back
    // only if no bit is lost or counted twice.
    for (int pass = kSortPasses; pass-- > 0;) {
        const std::size_t digit = DigitOf(key, pass);
        ASSERT_LT(digit, kDigitValues);
        rebuilt = (rebuilt << kDigitBits) | digit;
    }
    EXPECT_EQ(rebuilt, key);
}

} // namespace
} // namespace dravelin::finder
