// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/find_options.h"

#include "cli/percent_options.h"
#include "solver/echo_text.h"

#include <string>

namespace dravelin::cli {

namespace {

using finder::Limit;
using finder::ReferenceSide;

// Carries the find command's design options from the command line to the finder. The Add functions
// register options whose values land in one shared FindArguments; after parsing, CheckPinCurrent
// rejects a pin current that belongs to the other reference side, and ApplyDesignOptions copies
// the values into a FinderRequest. That order matters, because the copy takes the pin current of
// the chosen side and ignores the other. LimitOption and LimitValue lead back from a finder limit
// to the option's name and the value given, for use in messages.
std::optional<double> ValueOf(const EchoedValue& given) {
    return given.value;
}

// An option that was not given stays an empty optional, which leaves that end of the range open. A
// fixed value and a range are copied side by side; no conflict between them is checked here.
finder::LegBounds LegOf(const EchoedValue& fixed, const EchoedValue& min, const EchoedValue& max) {
    finder::LegBounds leg;
    leg.fixed = ValueOf(fixed);
    leg.min = ValueOf(min);
    leg.max = ValueOf(max);
    return leg;
}

} // namespace

void AddLegOptions(CLI::App& command, FindArguments& arguments) {
    AddEchoedValueOption(command, "--r1", arguments.r1,
                         "R1 is exactly one part of this many ohms, also a value that is not "
                         "in the series");
    AddEchoedValueOption(command, "--r2", arguments.r2, "R2 likewise");
    AddEchoedValueOption(command, "--r1-min", arguments.r1Min,
                         "Smallest R1 in ohms; alone, or with --r1-max for a range");
    AddEchoedValueOption(command, "--r1-max", arguments.r1Max, "Largest R1 in ohms");
    AddEchoedValueOption(command, "--r2-min", arguments.r2Min, "Smallest R2 in ohms");
    AddEchoedValueOption(command, "--r2-max", arguments.r2Max, "Largest R2 in ohms");
}

void AddOutputBoundOptions(CLI::App& command, FindArguments& arguments) {
    AddEchoedValueOption(command, "--out-min", arguments.outMin,
                         "Keep only dividers whose output (U2 with U1 held, or Vout) stays at "
                         "or above this many volts over its whole range at --tolerance (and "
                         "--vref-tolerance); without a tolerance the nominal output. With "
                         "only one of --out-min and --out-max, --u2 may be left out: the rows "
                         "closest to the bound from inside come first")
        ->type_name("V");
    AddEchoedValueOption(command, "--out-max", arguments.outMax,
                         "Likewise at or below this many volts")
        ->type_name("V");
    // The lambda keeps a reference to the arguments and runs during parsing, so they must outlive
    // the parse. An unknown name throws before the assignment, which leaves the previous ranking
    // in place.
    auto rank = [&arguments](const std::string& text) {
        const std::optional<finder::RankBy> named = finder::RankByNamed(text);
        if (!named) {
            throw CLI::ValidationError("--rank", "invalid ranking '" + EchoText(text) +
                                                     "' (expected nominal or worst)");
        }
        arguments.rank = *named;
    };
    command
        .add_option_function<std::string>(
            "--rank", rank,
            "What ranks the rows: nominal (default), the deviation of the nominal output; or "
            "worst, the larger deviation of the two ends of its range at --tolerance (and "
            "--vref-tolerance), so that parts the tolerance swamps gain nothing; rows of more "
            "parts count as better only by that rank")
        ->type_name("nominal|worst");
}

// These option names are repeated in LimitOption, which messages use to quote them, so a renamed
// or added limit has to be changed in both places and in LimitValue.
void AddLimitOptions(CLI::App& command, FindArguments& arguments) {
    AddEchoedValueOption(command, "--min-current", arguments.minCurrent,
                         "Smallest divider current in amperes, at U1 (with --vout: the "
                         "current the divider draws from the output)")
        ->type_name("I");
    AddEchoedValueOption(command, "--max-current", arguments.maxCurrent,
                         "Largest divider current in amperes, likewise")
        ->type_name("I");
    AddEchoedValueOption(command, "--max-power", arguments.maxPower,
                         "Largest power of any one part in watts")
        ->type_name("P");
    AddEchoedValueOption(command, "--max-rout", arguments.maxRout,
                         "Largest output resistance R1 || R2 (|| RL) in ohms")
        ->type_name("R");
    AddEchoedValueOption(command, "--part-min", arguments.partMin,
                         "Smallest value of any one part in ohms, single or in a pair")
        ->type_name("R");
    AddEchoedValueOption(command, "--part-max", arguments.partMax,
                         "Largest value of any one part in ohms, single or in a pair")
        ->type_name("R");
}

// Returns the --vout option so that the caller can relate it to options registered elsewhere. The
// pointers are kept in locals because the dependencies can only be declared once all the options
// exist.
CLI::Option* AddRegulatorOptions(CLI::App& command, FindArguments& arguments) {
    CLI::Option* vout = AddEchoedValueOption(
        command, "--vout", arguments.vout,
        "Design a regulator's feedback divider for this output voltage (instead of --u1 and "
        "--u2); see the diagrams below");
    CLI::Option* vref =
        AddEchoedValueOption(command, "--vref", arguments.vref,
                             "The regulator's reference voltage, strictly between 0 and Vout");
    auto side = [&arguments](const std::string& text) {
        if (text == "bottom") {
            arguments.reference = ReferenceSide::kBottom;
        } else if (text == "top") {
            arguments.reference = ReferenceSide::kTop;
        } else {
            throw CLI::ValidationError("--reference", "invalid side '" + EchoText(text) +
                                                          "' (expected bottom or top)");
        }
    };
    CLI::Option* reference =
        command
            .add_option_function<std::string>(
                "--reference", side,
                "Where Vref lies: bottom (default, across R2) or top (across R1)")
            ->type_name("bottom|top");
    CLI::Option* ifb = AddEchoedValueOption(
        command, "--ifb", arguments.ifb,
        "With --reference bottom: the current into the feedback pin in amperes (default 0)");
    ifb->type_name("I");
    CLI::Option* iadj = AddEchoedValueOption(
        command, "--iadj", arguments.iadj,
        "With --reference top: the current out of the adjust pin through R2 in amperes, "
        "typically 50u (default 0)");
    iadj->type_name("I");
    // Stored as the percentage; ApplyDesignOptions turns it into a fraction.
    CLI::Option* tolerance = AddPercentOption(
        command, "--vref-tolerance", "P", [&arguments](double p) { arguments.vrefTolerance = p; },
        "Vref within +-P percent, as 1 or 1%: the range of Vout covers it together with "
        "--tolerance");
    // Needed in both directions: CLI11 then refuses --vout without --vref as well as --vref
    // without --vout.
    vout->needs(vref);
    vref->needs(vout);
    // Requiring --vout is enough for these four, since --vout in turn requires --vref.
    for (CLI::Option* option : {reference, ifb, iadj, tolerance}) {
        option->needs(vout);
    }
    return vout;
}

// The last enumerator leaves the switch and shares the final return, so every path yields a name
// although there is no default. Without a default, a compiler can still warn about an enumerator
// that has no case.
const char* LimitOption(Limit limit) {
    switch (limit) {
    case Limit::kMinCurrent:
        return "--min-current";
    case Limit::kMaxCurrent:
        return "--max-current";
    case Limit::kMaxPower:
        return "--max-power";
    case Limit::kMaxOutputResistance:
        return "--max-rout";
    case Limit::kMinPart:
        return "--part-min";
    case Limit::kMaxPart:
        break;
    }
    return "--part-max";
}

// Must pair each limit with the same option as LimitOption, or a message would show one option's
// name with another's value. The result refers into the arguments and is valid only as long as
// they are.
const EchoedValue& LimitValue(const FindArguments& a, Limit limit) {
    switch (limit) {
    case Limit::kMinCurrent:
        return a.minCurrent;
    case Limit::kMaxCurrent:
        return a.maxCurrent;
    case Limit::kMaxPower:
        return a.maxPower;
    case Limit::kMaxOutputResistance:
        return a.maxRout;
    case Limit::kMinPart:
        return a.partMin;
    case Limit::kMaxPart:
        break;
    }
    return a.partMax;
}

// Runs after parsing, because --reference may follow the pin current on the command line and its
// final side is known only then. It tests whether a value was given, not its size, so --ifb 0 with
// --reference top is refused too.
void CheckPinCurrent(const FindArguments& a) {
    if (a.ifb.value && a.reference == ReferenceSide::kTop) {
        throw CLI::ValidationError("--ifb is the pin current of --reference bottom; with "
                                   "--reference top give --iadj");
    }
    if (a.iadj.value && a.reference == ReferenceSide::kBottom) {
        throw CLI::ValidationError("--iadj is the pin current of --reference top; with "
                                   "--reference bottom (the default) give --ifb");
    }
}

void ApplyDesignOptions(const FindArguments& a, finder::FinderRequest& request) {
    request.r1 = LegOf(a.r1, a.r1Min, a.r1Max);
    request.r2 = LegOf(a.r2, a.r2Min, a.r2Max);
    request.limits.minCurrent = ValueOf(a.minCurrent);
    request.limits.maxCurrent = ValueOf(a.maxCurrent);
    request.limits.maxPower = ValueOf(a.maxPower);
    request.limits.maxOutputResistance = ValueOf(a.maxRout);
    request.limits.minPart = ValueOf(a.partMin);
    request.limits.maxPart = ValueOf(a.partMax);
    request.showAll = a.all;
    request.outMin = ValueOf(a.outMin);
    request.outMax = ValueOf(a.outMax);
    request.rank = a.rank;
    // The presence of --vout alone decides that the request is for a regulator; without it
    // request.regulator is left untouched.
    if (a.vout.value) {
        finder::RegulatorTarget target;
        target.vout = *a.vout.value;
        // The mutual dependency set in AddRegulatorOptions means --vref was given whenever --vout
        // was, so the 0.0 is only a fallback for arguments filled in some other way.
        target.vref = a.vref.value.value_or(0.0);
        target.reference = a.reference;
        // Only the chosen side's current is read: --reference top --iadj 50u gives a pinCurrent of
        // 0.00005, and an option left out counts as 0.
        const EchoedValue& pin = a.reference == ReferenceSide::kTop ? a.iadj : a.ifb;
        target.pinCurrent = pin.value.value_or(0.0);
        if (a.vrefTolerance) {
            // From percent to a fraction: 1 becomes 0.01. When the option is absent, the target
            // keeps its own default.
            target.vrefTolerance = *a.vrefTolerance / 100.0;
        }
        request.regulator = target;
    }
}

} // namespace dravelin::cli
