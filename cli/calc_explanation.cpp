// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calc_explanation.h"

#include "cli/number_format.h"
#include "core/approximate_resistance.h"
#include "core/positive_finite.h"

#include <cmath>
#include <string>

namespace dravelin::cli {

namespace {

bool Is(const CalculationResult& result, Message message) {
    return result.message == message;
}

// Why no divider exists for the two voltages at all; empty when one could.
std::string VoltageProblem(const DividerRequest& r) {
    if (!IsGiven(r.u1) || !IsGiven(r.u2)) {
        return "";
    }
    if ((r.u1 < 0.0) != (r.u2 < 0.0)) {
        return "U1 and U2 have opposite signs: no passive divider gives that";
    }
    if (std::fabs(r.u2) > std::fabs(r.u1)) {
        return "U2 is larger than U1: no passive divider gives that";
    }
    if (r.u2 == r.u1) {
        return "U2 equals U1: R1 would be 0 ohm, which no standard value is";
    }
    return "";
}

std::string OutsideTolerance(int series, const char* resistor, const std::string& needed,
                             int maxParts, const char* pairFlag) {
    std::string text = std::string("no standard value") + (maxParts == 2 ? " or pair" : "") +
                       " of E" + std::to_string(series) + " comes within the tolerance of " +
                       FormatPercent(AcceptanceTolerance(series) * 100.0) + " of the " + resistor +
                       " the design needs" + needed;
    if (maxParts != 2) {
        text += std::string("; ") + pairFlag + " allows a pair of two";
    }
    return text;
}

std::string ExplainDesign(int series, const DividerRequest& r, bool r1Failed) {
    if (!IsGiven(r.u1) || !IsGiven(r.u2)) {
        return "a design from --rges needs both U1 and U2";
    }
    if (!(r.rges > 0.0)) {
        return "Rges must be a positive resistance";
    }
    if (std::string voltages = VoltageProblem(r); !voltages.empty()) {
        return voltages;
    }
    if (r1Failed) {
        const double r1Share = ((r.u1 - r.u2) * r.rges) / r.u1;
        if (!IsPositiveFinite(r1Share)) {
            return "R1 would be beyond the range of numbers";
        }
        return OutsideTolerance(series, "R1", " (" + FormatQuantity(r1Share, "Ohm") + ")",
                                r.maxPartsR1, "--pair-r1");
    }
    return OutsideTolerance(series, "R2", "", r.maxPartsR2, "--pair-r2");
}

std::string ExplainSingleResistor(const DividerRequest& r, bool r1Unknown) {
    const double given = r1Unknown ? r.r2 : r.r1;
    if (!IsPositiveFinite(given)) {
        return std::string(r1Unknown ? "R2" : "R1") + " must be a positive resistance";
    }
    if (std::string voltages = VoltageProblem(r); !voltages.empty()) {
        return voltages;
    }
    return std::string(r1Unknown ? "R1" : "R2") + " would be beyond the range of numbers";
}

} // namespace

std::string ExplainCalculation(int series, const DividerRequest& request,
                               const CalculationResult& result) {
    if (result.solved) {
        return "";
    }
    const DividerRequest& r = request;
    if (Is(result, Message::kNoVoltage)) {
        return "neither U1 nor U2 is given: the divider needs at least one voltage";
    }
    if (Is(result, Message::kNoUnknown)) {
        return "U1, U2, R1 and R2 are all given: leave out the one to calculate";
    }
    if (Is(result, Message::kNoTotalResistance)) {
        return "fewer than three of U1, U2, R1 and R2 are given: give three, or U1 and U2 with "
               "--rges to design R1 and R2";
    }
    if (Is(result, Message::kNoSolutionU1) || Is(result, Message::kNoSolutionU2)) {
        if (r.r1 + r.r2 == 0.0) {
            return "R1 + R2 is 0: the divider has no ratio";
        }
        return std::string(Is(result, Message::kNoSolutionU1) ? "U1" : "U2") +
               " would be beyond the range of numbers";
    }
    const bool r1Failed = Is(result, Message::kNoSolutionR1);
    if (!r1Failed && !Is(result, Message::kNoSolutionR2)) {
        return "";
    }
    const int given =
        int{IsGiven(r.u1)} + int{IsGiven(r.u2)} + int{IsGiven(r.r1)} + int{IsGiven(r.r2)};
    if (given == 3) {
        return ExplainSingleResistor(r, r1Failed);
    }
    return ExplainDesign(series, r, r1Failed);
}

} // namespace dravelin::cli
