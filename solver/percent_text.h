// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace dravelin {

// How a share of a whole may be written: always as a number of percent, "10"
// or "10%"; where a deviation is meant also in parts per million, "50ppm".
enum class PercentUnits { kPercent, kPercentOrPpm };

// Why a text is no share.
enum class PercentFault {
    kNone,
    kNotANumber, // the text before the unit is no number
    kOutOfRange  // below 0 (a negative zero included) or the whole or more
};

struct PercentReading {
    PercentFault fault = PercentFault::kNotANumber;
    std::string_view number; // the text without its unit
    double written = 0.0;    // the number as written: percent, or ppm for "50ppm"
    double fraction = 0.0;   // the share of the whole: written / 100 or written / 1e6
};

// Reads a number of the caller's value syntax (`readNumber`: nullopt for no
// number) followed by an optional unit, "%" or (kPercentOrPpm) "ppm", and
// checks the share: from 0 up to below the whole. A negative zero counts as
// negative: "-0" says a share below zero was meant.
PercentReading ReadPercent(std::string_view text, PercentUnits units,
                           std::optional<double> (*readNumber)(std::string_view));

} // namespace dravelin
