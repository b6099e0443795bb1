// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/realised_resistor.h"

#include <string>

namespace dravelin {

// The German wording of the parts, each value written by `ohms` (which adds
// the unit): "4.7 kOhm", "220.0 Ohm in Reihe zu 5.6 kOhm" or
// "3.3 kOhm parallel zu 27.0 kOhm". Windows-1252 like every report text.
std::string DescribeResistor(const RealisedResistor& r, std::string (*ohms)(double));

} // namespace dravelin
