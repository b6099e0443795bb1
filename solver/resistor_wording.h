// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/realised_resistor.h"
#include "solver/texts/language.h"

#include <string>

namespace dravelin {

// The wording of the parts in `language`, each value written by `ohms` (which
// adds the unit): "4.7 kOhm", "220.0 Ohm in series with 5.6 kOhm" or
// "3.3 kOhm parallel to 27.0 kOhm" ("in Reihe zu", "parallel zu" in German).
// The words are ASCII; the text is in the encoding `ohms` writes:
// Windows-1252 in the dialog's report, UTF-8 in the finder's texts.
std::string DescribeResistor(const RealisedResistor& r, std::string (*ohms)(double),
                             texts::Language language);

// The same in German.
std::string DescribeResistor(const RealisedResistor& r, std::string (*ohms)(double));

} // namespace dravelin
