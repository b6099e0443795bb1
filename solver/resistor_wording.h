// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/realised_resistor.h"

#include <string>

namespace dravelin {

// The German wording of the parts, each value written by `ohms` (which adds
// the unit): "4.7 kOhm", "220.0 Ohm in Reihe zu 5.6 kOhm" or
// "3.3 kOhm parallel zu 27.0 kOhm". The words are ASCII; the text is in the
// encoding `ohms` writes: Windows-1252 in the dialog's report, UTF-8 in the
// finder's texts.
std::string DescribeResistor(const RealisedResistor& r, std::string (*ohms)(double));

} // namespace dravelin
