// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/finder/build_draws.h"

#include <cmath>

namespace dravelin::finder {

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

constexpr double kLn2 = 0.6931471805599453094;
constexpr double kSqrtHalf = 0.70710678118654752440;

} // namespace

std::uint64_t MixBits(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

BuildRandom::BuildRandom(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        seed = MixBits(seed);
        word = seed;
    }
}

std::uint64_t BuildRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

double BuildRandom::Symmetric() {
    // (k + 1/2) / 2^51 - 1 for k in [0, 2^52): every step exact.
    const double k = static_cast<double>(Next() >> 12);
    return (k + 0.5) * 0x1p-51 - 1.0;
}

double BuildRandom::Normal() {
    if (hasSpare_) {
        hasSpare_ = false;
        return spare_;
    }
    for (;;) {
        const double v1 = Symmetric();
        const double v2 = Symmetric();
        const double s = v1 * v1 + v2 * v2;
        if (s < 1.0) {
            // s is at least 2^-104 (v's cells), so its logarithm is finite.
            const double m = std::sqrt(-2.0 * NaturalLog(s) / s);
            spare_ = v2 * m;
            hasSpare_ = true;
            return v1 * m;
        }
    }
}

double NaturalLog(double x) {
    int exponent = 0;
    // frexp only takes the double apart: exact in every C library.
    double m = std::frexp(x, &exponent);
    if (m < kSqrtHalf) {
        m *= 2.0;
        exponent -= 1;
    }
    // |z| <= 0.1716, so z^27 / 27 is below 1e-22 of the sum.
    // The reciprocals 1/3, 1/5, ... 1/25 are fixed doubles: a product per
    // term instead of a division, the same in every build. Horner's scheme
    // from the smallest term up.
    static constexpr double kInverse[] = {1.0 / 25, 1.0 / 23, 1.0 / 21, 1.0 / 19,
                                          1.0 / 17, 1.0 / 15, 1.0 / 13, 1.0 / 11,
                                          1.0 / 9,  1.0 / 7,  1.0 / 5,  1.0 / 3};
    const double z = (m - 1.0) / (m + 1.0);
    const double z2 = z * z;
    double sum = 0.0;
    for (const double inverse : kInverse) {
        sum = (sum + inverse) * z2;
    }
    return exponent * kLn2 + 2.0 * (z + z * sum);
}

} // namespace dravelin::finder
