// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace dravelin::finder {

// The random numbers of the simulated builds, made from integers and the
// basic operations + - * / and sqrt alone (no function of the C library's
// mathematics), so every build of the program, native or WebAssembly,
// draws the very same doubles for the same seed.

// splitmix64: one step of the mixing function that also seeds the
// generator; a good hash of 64 bits.
std::uint64_t MixBits(std::uint64_t x);

// xoshiro256**, seeded from one 64-bit word through MixBits.
class BuildRandom {
public:
    explicit BuildRandom(std::uint64_t seed);

    std::uint64_t Next();

    // Evenly spread in the open interval (-1, 1), symmetric about 0: the
    // 52 leading bits of a word, each value the middle of its cell.
    double Symmetric();

    // Standard normal (mean 0, standard deviation 1), by Marsaglia's polar
    // method with NaturalLog; the second value of each pair is kept for the
    // next call.
    double Normal();

private:
    std::uint64_t state_[4];
    double spare_ = 0.0;
    bool hasSpare_ = false;
};

// The natural logarithm of a positive, finite, normal x, from the basic
// operations only: x = m * 2^e with m in [sqrt(1/2), sqrt(2)), then
// ln m = 2 atanh((m - 1) / (m + 1)) by its series to a fixed number of
// terms (within a few units in the last place).
double NaturalLog(double x);

} // namespace dravelin::finder
