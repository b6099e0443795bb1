// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/design_divider.h"

#include "core/approximate_resistance.h"
#include "solver/format_value.h"
#include "solver/messages.h"
#include "solver/resistor_wording.h"

#include <cmath>
#include <utility>

namespace dravelin {

namespace {

// A part the design chose, named so that it can be ordered.
std::string PartOhm(double value) {
    return FormatReportPart(value) + "Ohm";
}

} // namespace

CalculationResult DesignDivider(const SeriesTable& table, double tolerance,
                                DividerRequest request) {
    const double u1 = request.u1;
    const double u2 = request.u2;
    const double rges = request.rges;

    // Without U1 the split divides by zero; no R1 can come of it.
    if (u1 == 0.0) {
        return CalculationResult::Message(messages::kNoSolutionR1);
    }
    const double r1Share = ((u1 - u2) * rges) / u1;
    const double r2ExactShare = rges - r1Share;

    const ResistorApproximation r1Found =
        ApproximateResistance(table, r1Share, request.maxPartsR1, tolerance);
    if (!r1Found.withinTolerance) {
        return CalculationResult::Message(messages::kNoSolutionR1);
    }
    const RealisedResistor& r1 = r1Found.resistor;
    // R2 is aimed at the wanted ratio of a total made of the R1 actually
    // achieved and the exact share of R2.
    const double r2Aim = (u2 * (r1.value + r2ExactShare)) / u1;
    const ResistorApproximation r2Found =
        ApproximateResistance(table, r2Aim, request.maxPartsR2, tolerance);
    if (!r2Found.withinTolerance) {
        return CalculationResult::Message(messages::kNoSolutionR2);
    }
    const RealisedResistor& r2 = r2Found.resistor;
    const double total = r1.value + r2.value;

    std::string text = "L\xF6sung:\r\n";
    text += "R1 = " + DescribeResistor(r1, PartOhm);
    text += "\r\nR2 = " + DescribeResistor(r2, PartOhm);
    text += "\r\nWiderstand = " + FormatReportValue(total) + "Ohm\r\n\r\n";

    const double u2Actual = (r2.value / (r1.value + r2.value)) * u1;
    const double u2Deviation = (u2Actual - u2) / u2;
    if (std::fabs(u2Deviation) < kOnePartPerMillion) {
        text += "U1 = " + FormatReportValue(u1) + " V\r\n";
        text += "U2 = " + FormatReportValue(u2) + " V\r\n";
        return CalculationResult::Report(std::move(text));
    }
    text += "\r\nAbweichung f\xFCr U1 = " + FormatReportValue(u1) + "V:\r\n";
    text += "U2 = " + FormatReportValue(u2Actual) + "V\r\n";
    text += FormatReportDeviation(u2Deviation) + "\r\n";

    text += "\r\nAbweichung f\xFCr U2 = " + FormatReportValue(u2) + "V:\r\n";
    const double u1Actual = u2 / (r2.value / (r1.value + r2.value));
    text += "U1 = " + FormatReportValue(u1Actual) + "V\r\n";
    const double u1Deviation = (u1Actual - u1) / u1;
    text += FormatReportDeviation(u1Deviation) + "\r\n";
    return CalculationResult::Report(std::move(text));
}

} // namespace dravelin
