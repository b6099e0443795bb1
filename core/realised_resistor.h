// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace dravelin {

// How a resistor is made of standard parts: one part, or two in series or in
// parallel.
enum class Combination : std::uint8_t { kSingle = 0, kSeries = 1, kParallel = 2 };

// One resistor as realised with standard parts: the resistance it achieves
// and the parts it is made of, in the order they are named ("first in Reihe
// zu second"). `second` is 0 for a single part.
struct RealisedResistor {
    double value = 0.0;
    Combination kind = Combination::kSingle;
    double first = 0.0;
    double second = 0.0;
};

// The number of parts: 1 for a single part, 2 for a pair.
inline int PartCount(const RealisedResistor& r) {
    return r.kind == Combination::kSingle ? 1 : 2;
}

} // namespace dravelin
