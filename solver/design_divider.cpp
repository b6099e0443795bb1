// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/design_divider.h"

#include "core/approximate_resistance.h"
#include "solver/format_value.h"
#include "solver/report_text.h"
#include "solver/resistor_wording.h"

#include <cmath>
#include <utility>

namespace dravelin {

namespace {

using texts::TextId;

// A part the design chose, named so that it can be ordered. Parts are finite,
// so no language's words for other numbers are needed.
std::string PartOhm(double value) {
    return FormatReportPart(value) + "Ohm";
}

// "Abweichung f\xFCr U1 = 12.0 V:" ("Deviation for U1 = 12.0 V:"). The slots are
// filled in Windows-1252, where the value's prefix may be "\xB5".
std::string DeviationHeading(texts::Language language, const char* voltage, double value) {
    const std::string valueText = FormatReportValue(value, language);
    return texts::FillSlots(ReportText(language, TextId::kReportDeviationFor),
                            {{"voltage", voltage}, {"value", valueText}});
}

} // namespace

CalculationResult DesignDivider(const SeriesTable& table, double tolerance, DividerRequest request,
                                texts::Language language) {
    const double u1 = request.u1;
    const double u2 = request.u2;
    const double rges = request.rges;

    // Without U1 the split divides by zero; no R1 can come of it.
    if (u1 == 0.0) {
        return CalculationResult::Refusal(Message::kNoSolutionR1, language);
    }
    const double r1Share = ((u1 - u2) * rges) / u1;
    const double r2ExactShare = rges - r1Share;

    const ResistorApproximation r1Found =
        ApproximateResistance(table, r1Share, request.maxPartsR1, tolerance);
    if (!r1Found.withinTolerance) {
        return CalculationResult::Refusal(Message::kNoSolutionR1, language);
    }
    const RealisedResistor& r1 = r1Found.resistor;
    // R2 is aimed at the wanted ratio of a total made of the R1 actually
    // achieved and the exact share of R2.
    const double r2Aim = (u2 * (r1.value + r2ExactShare)) / u1;
    const ResistorApproximation r2Found =
        ApproximateResistance(table, r2Aim, request.maxPartsR2, tolerance);
    if (!r2Found.withinTolerance) {
        return CalculationResult::Refusal(Message::kNoSolutionR2, language);
    }
    const RealisedResistor& r2 = r2Found.resistor;
    const double total = r1.value + r2.value;

    std::string text = ReportText(language, TextId::kReportSolution) + ":\r\n";
    text += "R1 = " + DescribeResistor(r1, PartOhm, language);
    text += "\r\nR2 = " + DescribeResistor(r2, PartOhm, language);
    text += "\r\n" + ReportText(language, TextId::kReportTotalResistance) + " = " +
            FormatReportValue(total, language) + "Ohm\r\n\r\n";

    const double u2Actual = (r2.value / (r1.value + r2.value)) * u1;
    const double u2Deviation = (u2Actual - u2) / u2;
    if (std::fabs(u2Deviation) < kOnePartPerMillion) {
        text += "U1 = " + FormatReportValue(u1, language) + " V\r\n";
        text += "U2 = " + FormatReportValue(u2, language) + " V\r\n";
        return CalculationResult::Report(std::move(text));
    }
    text += "\r\n" + DeviationHeading(language, "U1", u1) + "\r\n";
    text += "U2 = " + FormatReportValue(u2Actual, language) + "V\r\n";
    text += FormatReportDeviation(u2Deviation, language) + "\r\n";

    text += "\r\n" + DeviationHeading(language, "U2", u2) + "\r\n";
    const double u1Actual = u2 / (r2.value / (r1.value + r2.value));
    text += "U1 = " + FormatReportValue(u1Actual, language) + "V\r\n";
    const double u1Deviation = (u1Actual - u1) / u1;
    text += FormatReportDeviation(u1Deviation, language) + "\r\n";
    return CalculationResult::Report(std::move(text));
}

} // namespace dravelin
