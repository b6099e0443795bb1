// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/percent_text.h"

#include <cmath>

namespace dravelin {

namespace {

constexpr double kPercentPerWhole = 100.0;
constexpr double kPpmPerWhole = 1e6;

// Removes `unit` from the end of `text`; false when the text does not end in it.
bool DropUnit(std::string_view& text, std::string_view unit) {
    if (text.size() < unit.size() || text.substr(text.size() - unit.size()) != unit) {
        return false;
    }
    text.remove_suffix(unit.size());
    return true;
}

} // namespace

PercentReading ReadPercent(std::string_view text, PercentUnits units,
                           std::optional<double> (*readNumber)(std::string_view)) {
    PercentReading reading;
    reading.number = text;
    const bool ppm = units == PercentUnits::kPercentOrPpm && DropUnit(reading.number, "ppm");
    if (!ppm) {
        DropUnit(reading.number, "%");
    }
    const std::optional<double> value = readNumber(reading.number);
    if (!value) {
        return reading;
    }
    const double whole = ppm ? kPpmPerWhole : kPercentPerWhole;
    reading.written = *value;
    reading.fraction = *value / whole;
    const bool inRange = !std::signbit(*value) && *value < whole;
    reading.fault = inRange ? PercentFault::kNone : PercentFault::kOutOfRange;
    return reading;
}

} // namespace dravelin
