// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/find_faults.h"

#include "cli/english_list.h"
#include "cli/find_options.h"
#include "cli/number_format.h"
#include "solver/echo_text.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace dravelin::cli {

namespace {

using finder::RequestFault;

// An option the user gave, with its value as written.
struct GivenOption {
    const char* name;
    const EchoedValue* value;
};

std::string Echo(const GivenOption& option) {
    return std::string(option.name) + " " + EchoText(option.value->text);
}

// The options of one resistor: fixed, min, max.
std::array<GivenOption, 3> LegOptions(const FindArguments& a, int leg) {
    if (leg == 1) {
        return {{{"--r1", &a.r1}, {"--r1-min", &a.r1Min}, {"--r1-max", &a.r1Max}}};
    }
    return {{{"--r2", &a.r2}, {"--r2-min", &a.r2Min}, {"--r2-max", &a.r2Max}}};
}

std::vector<GivenOption> GivenLegOptions(const FindArguments& a) {
    std::vector<GivenOption> given;
    for (int leg : {1, 2}) {
        for (const GivenOption& option : LegOptions(a, leg)) {
            if (option.value->value) {
                given.push_back(option);
            }
        }
    }
    return given;
}

bool PositiveFinite(double value) {
    return std::isfinite(value) && value > 0.0;
}

// "--r1 4k7 and --r2-min 10k"
std::string EchoAll(const std::vector<GivenOption>& options) {
    std::vector<std::string> texts;
    for (const GivenOption& option : options) {
        texts.push_back(Echo(option));
    }
    return JoinWithAnd(texts);
}

[[noreturn]] void ThrowLegConflict(const FindArguments& a, int leg) {
    const auto [fixed, min, max] = LegOptions(a, leg);
    if (fixed.value->value) {
        const GivenOption& other = min.value->value ? min : max;
        throw CLI::ValidationError(std::string(fixed.name) + " and " + other.name +
                                   " cannot be given together");
    }
    throw CLI::ValidationError(Echo(min) + " lies above " + Echo(max));
}

[[noreturn]] void ThrowBadLegValue(const FindArguments& a) {
    for (const GivenOption& option : GivenLegOptions(a)) {
        if (!PositiveFinite(*option.value->value)) {
            throw CLI::ValidationError(option.name, "'" + EchoText(option.value->text) +
                                                        "' is not a positive resistance");
        }
    }
    throw CLI::ValidationError("--r1", "a resistor must be a positive resistance");
}

[[noreturn]] void ThrowBadLimit(const FindArguments& a) {
    for (finder::Limit limit : kLimits) {
        const EchoedValue& value = LimitValue(a, limit);
        if (value.value && !PositiveFinite(*value.value)) {
            throw CLI::ValidationError(LimitOption(limit),
                                       "'" + EchoText(value.text) + "' is not a positive limit");
        }
    }
    throw CLI::ValidationError("--max-current", "a limit must be positive");
}

[[noreturn]] void ThrowBadPinCurrent(const FindArguments& a) {
    const bool top = a.reference == finder::ReferenceSide::kTop;
    throw CLI::ValidationError(top ? "--iadj" : "--ifb", "the pin current must be finite");
}

std::vector<std::string> GivenLimits(const FindArguments& a) {
    std::vector<std::string> given;
    for (finder::Limit limit : kLimits) {
        const EchoedValue& value = LimitValue(a, limit);
        if (value.value) {
            given.push_back(std::string(LimitOption(limit)) + " " + EchoText(value.text));
        }
    }
    return given;
}

// The legs' bounds and the limits given, as written: "--r1-max 10k and
// --max-current 1m"; empty for none.
std::string GivenBounds(const FindArguments& a) {
    std::vector<std::string> given;
    for (const GivenOption& option : GivenLegOptions(a)) {
        given.push_back(Echo(option));
    }
    for (const std::string& limit : GivenLimits(a)) {
        given.push_back(limit);
    }
    return JoinWithAnd(given);
}

// Nothing given bounds the total: name what was given and what would.
[[noreturn]] void ThrowNoWindow(const FindArguments& a) {
    std::string text = "nothing bounds the total R1 + R2";
    if (const std::string given = GivenBounds(a); !given.empty()) {
        text += " (given: " + given +
                (a.request.load ? "; under --load R2 may grow without bound)" : ")");
    }
    throw CLI::ValidationError(
        text + ": give --rges or --rmin with --rmax, fix a resistor with --r1 or --r2 or bound "
               "it (--r1-min, --r1-max, --r2-min, --r2-max), or limit the divider with "
               "--max-current, --min-current, --max-power, --max-rout, --part-min or --part-max");
}

// Where the parts come from for the messages about too much work.
std::string BoundsText(const FindArguments& a) {
    if (a.request.window) {
        return "the window " + WindowText(*a.request.window);
    }
    if (GivenLegOptions(a).empty()) {
        return "the totals the limits allow";
    }
    return "the bounds " + EchoAll(GivenLegOptions(a));
}

// The option that sets the ratio: --u2, or --vref for a regulator.
const char* RatioOption(const FindArguments& a) {
    return a.vout.value ? "--vref" : "--u2";
}

// Too many pair legs, or too many dividers that the limits turn away before
// the rows are full.
[[noreturn]] void ThrowTooMuchWorkWithLimits(const FindArguments& a) {
    throw CLI::ValidationError(BoundsText(a) + " with these parts and " +
                               JoinWithAnd(GivenLimits(a)) +
                               " call for too much work to search within a second (too many "
                               "pair legs, or too many dividers that the limits turn away); "
                               "narrow the window or the ratio, use fewer values, or loosen "
                               "the limits");
}

// U2 refused although it lies strictly between 0 and U1 with U1's sign: then
// the quotient U2/U1, which the finder works with, underflowed to 0 (it
// cannot round up to 1: below 1 the doubles lie closer than U2 to U1).
[[noreturn]] void ThrowBadVoltages(const FindArguments& a) {
    const std::string given =
        " (U1 = " + FormatReadable(a.u1) + ", U2 = " + FormatReadable(a.u2) + ")";
    const bool between = a.u1 != 0.0 && a.u2 != 0.0 && std::signbit(a.u1) == std::signbit(a.u2) &&
                         std::fabs(a.u2) < std::fabs(a.u1);
    if (between && a.u2 / a.u1 == 0.0) {
        throw CLI::ValidationError("--u2", "the ratio U2/U1 is smaller than the smallest double "
                                           "and underflows to 0" +
                                               given);
    }
    throw CLI::ValidationError(
        "--u2", "U2 must lie strictly between 0 and U1, with the same sign as U1" + given);
}

} // namespace

std::string WindowText(const finder::TotalWindow& window) {
    return "[" + FormatReadable(window.rmin) + ", " + FormatReadable(window.rmax) + "] ohm";
}

void ThrowFault(RequestFault fault, const FindArguments& a, bool byRges) {
    const std::string windowOption = byRges ? "--rges" : "--rmin";
    switch (fault) {
    case RequestFault::kNone:
    case RequestFault::kBadSeries:
        break;
    case RequestFault::kBadVoltages:
        ThrowBadVoltages(a);
    case RequestFault::kEmptyWindow:
        throw CLI::ValidationError(
            windowOption, "the window of total resistance " +
                              WindowText(a.request.window.value_or(finder::TotalWindow{})) +
                              " is empty: it needs 0 < Rmin <= Rmax");
    case RequestFault::kWindowOutOfRange:
        // The range as scripts have always read it, tied to the finder's.
        static_assert(finder::kLowestTotal == 0.001 && finder::kHighestTotal == 1e12);
        if (!a.request.window) {
            throw CLI::ValidationError("the totals R1 + R2 that " + GivenBounds(a) +
                                       " allow lie beyond [0.001, 1e12] ohm");
        }
        throw CLI::ValidationError(windowOption, "the window of total resistance " +
                                                     WindowText(*a.request.window) +
                                                     " must lie within [0.001, 1e12] ohm");
    case RequestFault::kTooManyDecades:
        throw CLI::ValidationError(
            RatioOption(a), std::string("the ratio ") + (a.vout.value ? "Vref/Vout" : "U2/U1") +
                                " and " + BoundsText(a) + " call for parts over more than " +
                                std::to_string(finder::kMaxDecades) +
                                " decades; narrow the window or the ratio");
    case RequestFault::kBadTop:
        throw CLI::ValidationError("--top",
                                   "must lie from 1 to " + std::to_string(finder::kMaxTop));
    case RequestFault::kBadLoad:
        throw CLI::ValidationError("--load", "the load must be a positive resistance (got " +
                                                 FormatReadable(*a.load) + ")");
    case RequestFault::kBadMaxDeviation:
        throw CLI::ValidationError("--max-error", "must lie above 0 and below 100 %");
    case RequestFault::kBadTolerance:
        throw CLI::ValidationError("--tolerance", "must lie from 0 up to below 100 %");
    case RequestFault::kBadValues:
        throw CLI::ValidationError("--values", "at most " + std::to_string(finder::kMaxOwnValues) +
                                                   " positive resistances are allowed");
    case RequestFault::kTooMuchWork:
        if (!GivenLimits(a).empty()) {
            ThrowTooMuchWorkWithLimits(a);
        }
        throw CLI::ValidationError(a.pairs ? "--pairs" : "--values",
                                   BoundsText(a) + " with these parts " +
                                       (a.request.window ? "calls" : "call") +
                                       " for too many pair legs to search within a second; "
                                       "narrow the window or the ratio, or use fewer values");
    case RequestFault::kNoWindow:
        ThrowNoWindow(a);
    case RequestFault::kBadLegValue:
        ThrowBadLegValue(a);
    case RequestFault::kR1Conflict:
        ThrowLegConflict(a, 1);
    case RequestFault::kR2Conflict:
        ThrowLegConflict(a, 2);
    case RequestFault::kLegsOutsideWindow: {
        const std::vector<GivenOption> legs = GivenLegOptions(a);
        throw CLI::ValidationError(EchoAll(legs) + (legs.size() == 1 ? " leaves" : " leave") +
                                   " no total R1 + R2 within the window " +
                                   WindowText(a.request.window.value_or(finder::TotalWindow{})) +
                                   " of " + windowOption);
    }
    case RequestFault::kBadLimit:
        ThrowBadLimit(a);
    case RequestFault::kCurrentConflict:
        throw CLI::ValidationError("--min-current " + EchoText(a.minCurrent.text) +
                                   " lies above --max-current " + EchoText(a.maxCurrent.text));
    case RequestFault::kPartConflict:
        throw CLI::ValidationError("--part-min " + EchoText(a.partMin.text) +
                                   " lies above --part-max " + EchoText(a.partMax.text));
    case RequestFault::kBadRegulator:
        throw CLI::ValidationError(
            "--vref", "Vref must lie strictly between 0 and Vout (Vout = " +
                          FormatReadable(a.vout.value.value_or(0.0)) +
                          ", Vref = " + FormatReadable(a.vref.value.value_or(0.0)) + ")");
    case RequestFault::kBadPinCurrent:
        ThrowBadPinCurrent(a);
    case RequestFault::kBadVrefTolerance:
        throw CLI::ValidationError("--vref-tolerance", "must lie from 0 up to below 100 %");
    case RequestFault::kRegulatorWithLoad:
        throw CLI::ValidationError("--load and --vout cannot be given together: a feedback "
                                   "divider drives no load (give the pin current with --ifb "
                                   "or --iadj)");
    case RequestFault::kBadOutputBound:
        throw CLI::ValidationError(a.outMin.value && !std::isfinite(*a.outMin.value) ? "--out-min"
                                                                                     : "--out-max",
                                   "must be a finite voltage");
    case RequestFault::kOutputBoundsConflict:
        throw CLI::ValidationError("--out-min " + EchoText(a.outMin.text) +
                                   " must lie below --out-max " + EchoText(a.outMax.text));
    case RequestFault::kOutputOutsideBounds: {
        const bool aboveMax =
            a.outMax.value && (a.vout.value ? *a.vout.value : a.u2) > *a.outMax.value;
        throw CLI::ValidationError(std::string(a.vout.value ? "--vout " + EchoText(a.vout.text)
                                                            : "--u2 " + FormatReadable(a.u2)) +
                                   " lies " +
                                   (aboveMax ? "above --out-max " + EchoText(a.outMax.text)
                                             : "below --out-min " + EchoText(a.outMin.text)) +
                                   ": the wanted output must lie within the bounds");
    }
    }
    throw CLI::ValidationError("--series", "must be 3, 6, 12, 24, 48, 96 or 192");
}

} // namespace dravelin::cli
