// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/single_unknown.h"

#include "core/nearest_standard_value.h"
#include "core/positive_finite.h"
#include "solver/format_value.h"
#include "solver/report_text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace dravelin {

namespace {

// Snaps the given resistor, computes the exact unknown one from it and snaps
// that too. Returns the relative deviation of the snapped unknown from its
// exact value, or nothing when either resistor cannot be a positive finite
// resistance (equal voltages, U2 beyond U1, a non-positive given resistor).
std::optional<double> SolveR1(const SeriesTable& table, DividerRequest& r) {
    if (!IsPositiveFinite(r.r2)) {
        return std::nullopt;
    }
    r.r2 = NearestStandardValue(table, r.r2);
    const double exact = r.r2 * (r.u1 / r.u2 - 1.0);
    if (!IsPositiveFinite(exact)) {
        return std::nullopt;
    }
    r.r1 = NearestStandardValue(table, exact);
    return (r.r1 - exact) / exact;
}

std::optional<double> SolveR2(const SeriesTable& table, DividerRequest& r) {
    if (!IsPositiveFinite(r.r1)) {
        return std::nullopt;
    }
    r.r1 = NearestStandardValue(table, r.r1);
    const double exact = (r.u2 * r.r1) / (r.u1 - r.u2);
    if (!IsPositiveFinite(exact)) {
        return std::nullopt;
    }
    r.r2 = NearestStandardValue(table, exact);
    return (r.r2 - exact) / exact;
}

// Where the resistors come from: snapped to the series they are parts to be
// ordered and keep the digits that name them; the user's own values are
// repeated as every other value of the report is shown.
enum class Resistors { kSnapped, kAsGiven };

CalculationResult Report(const DividerRequest& r, Resistors resistors,
                         std::optional<double> deviation, texts::Language language) {
    using texts::TextId;
    const auto resistor = [resistors, language](double value) {
        return resistors == Resistors::kSnapped ? FormatReportPart(value, language)
                                                : FormatReportValue(value, language);
    };
    std::string text = ReportText(language, TextId::kReportSolution) + "\r\n";
    text += "U1 = " + FormatReportValue(r.u1, language) + "V\r\n";
    text += "U2 = " + FormatReportValue(r.u2, language) + "V\r\n";
    text += "R1 = " + resistor(r.r1) + "Ohm\r\n";
    text += "R2 = " + resistor(r.r2) + "Ohm\r\n";
    text += ReportText(language, TextId::kReportSumResistance) + " = " +
            FormatReportValue(r.r1 + r.r2, language) + "Ohm\r\n";
    if (deviation) {
        text += ReportText(language, TextId::kReportDeviation) + ": " +
                FormatReportDeviation(*deviation, language) + "\r\n";
    }
    return CalculationResult::Report(std::move(text));
}

} // namespace

CalculationResult SolveSingleUnknown(const SeriesTable& table, DividerRequest request,
                                     texts::Language language) {
    DividerRequest& r = request;
    if (!IsGiven(r.r1)) {
        const auto deviation = SolveR1(table, r);
        return deviation ? Report(r, Resistors::kSnapped, deviation, language)
                         : CalculationResult::Refusal(Message::kNoSolutionR1, language);
    }
    if (!IsGiven(r.r2)) {
        const auto deviation = SolveR2(table, r);
        return deviation ? Report(r, Resistors::kSnapped, deviation, language)
                         : CalculationResult::Refusal(Message::kNoSolutionR2, language);
    }
    const double sum = r.r1 + r.r2;
    if (!IsGiven(r.u1)) {
        if (sum == 0.0) {
            return CalculationResult::Refusal(Message::kNoSolutionU1, language);
        }
        const double ratio = r.r2 / sum;
        r.u1 = r.u2 / ratio;
        return std::isfinite(r.u1) ? Report(r, Resistors::kAsGiven, std::nullopt, language)
                                   : CalculationResult::Refusal(Message::kNoSolutionU1, language);
    }
    if (sum == 0.0) {
        return CalculationResult::Refusal(Message::kNoSolutionU2, language);
    }
    const double ratio = r.r2 / sum;
    r.u2 = ratio * r.u1;
    return std::isfinite(r.u2) ? Report(r, Resistors::kAsGiven, std::nullopt, language)
                               : CalculationResult::Refusal(Message::kNoSolutionU2, language);
}

} // namespace dravelin
