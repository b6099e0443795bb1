// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/realised_resistor.h"
#include "core/series_table.h"

namespace dravelin {

// The relative tolerance within which a resistance of series n counts as
// realised: 0.4 / (n / 3), so 10 % for E12. 0 (nothing is accepted) for an n
// that is not a series size.
double AcceptanceTolerance(int seriesSize);

// A wanted resistance as the approximation realises it.
struct ResistorApproximation {
    RealisedResistor resistor;    // the resistance achieved and its parts
    bool withinTolerance = false; // achieved within the tolerance of the wanted value
};

// When a standard value counts as the wanted resistance itself, which ends the
// pair search at once as realised: kMicroOhm when it lies less than a
// micro-ohm away, whatever the target (the divider design's rule; below about
// 0.2 milliohm this takes a value from a neighbouring step of the series for a
// hit); kMicroOhmOrPartPerMillion when it also lies less than a millionth of
// the target away, which changes nothing from 1 ohm up.
enum class ExactHit { kMicroOhm, kMicroOhmOrPartPerMillion };

// Realises the wanted resistance `target` with standard values of the table's
// series: one value when `maxParts` is 1, otherwise one value or a series or
// parallel pair of two (the pair only where it comes strictly closer). The
// result is within tolerance when the achieved resistance lies closer to the
// target than `tolerance` relative to it (AcceptanceTolerance of the series),
// or when the pair search meets it as an exact hit (`exactHit`).
// A target that is not a positive finite number is not searched, nor is one
// so large that every candidate overflows: the resistor then holds the target
// itself with no parts (`first` 0), not within tolerance.
ResistorApproximation ApproximateResistance(const SeriesTable& table, double target, int maxParts,
                                            double tolerance,
                                            ExactHit exactHit = ExactHit::kMicroOhm);

} // namespace dravelin
