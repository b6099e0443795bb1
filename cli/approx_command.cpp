// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/exit_status.h"
#include "cli/number_format.h"
#include "cli/series_option.h"
#include "cli/table_option.h"
#include "cli/value_arguments.h"
#include "core/approximate_resistance.h"
#include "core/positive_finite.h"
#include "core/series_table.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::cli {

namespace {

constexpr const char* kValuesName = "X";

struct ApproxArguments {
    int series = kDefaultSeriesSize;
    bool pairs = false;
    bool raw = false;
    finder::PartTable table = finder::PartTable::kIec;
    std::vector<ValueArgument> values;
};

// The answer for one target. Without `resistor` the target is not positive
// and was not searched.
struct Approximation {
    std::optional<RealisedResistor> resistor;
    bool accepted = false; // within the series' acceptance tolerance
};

Approximation Approximate(const SeriesTable& table, double tolerance, double target, bool pairs) {
    Approximation result;
    if (!IsPositiveFinite(target)) {
        return result;
    }
    // A hit must lie within a millionth of the target, also below a micro-ohm.
    const ResistorApproximation found = ApproximateResistance(
        table, target, pairs ? 2 : 1, tolerance, ExactHit::kMicroOhmOrPartPerMillion);
    result.resistor = found.resistor;
    result.accepted = found.withinTolerance;
    return result;
}

// "ok parts first second isSeries achieved"; second and isSeries are "-" for a
// single value, and a target that was not searched gives "0 - - - - -".
std::string RawLine(const Approximation& result) {
    if (!result.resistor) {
        return "0 - - - - -";
    }
    const RealisedResistor& r = *result.resistor;
    const bool pair = PartCount(r) == 2;
    return std::string(result.accepted ? "1" : "0") + " " + std::to_string(PartCount(r)) + " " +
           FormatExact(r.first) + " " + (pair ? FormatExact(r.second) : "-") + " " +
           (pair ? (r.kind == Combination::kSeries ? "1" : "0") : "-") + " " + FormatExact(r.value);
}

std::string Ohm(double value) {
    return FormatQuantity(value, "Ohm");
}

// The parts in the command line's own (English) words: "2.7 kOhm || 27 kOhm
// in parallel", "1 kOhm + 1 kOhm in series" or the single value.
std::string DescribeParts(const RealisedResistor& r) {
    switch (r.kind) {
    case Combination::kSingle:
        return Ohm(r.first);
    case Combination::kSeries:
        return Ohm(r.first) + " + " + Ohm(r.second) + " in series";
    case Combination::kParallel:
        break;
    }
    return Ohm(r.first) + " || " + Ohm(r.second) + " in parallel";
}

std::string ReadableLine(const Approximation& result, const ValueArgument& target, int series) {
    const std::string wanted = Ohm(target.value);
    if (!result.resistor) {
        return wanted + " -> no approximation: not a positive value";
    }
    const RealisedResistor& r = *result.resistor;
    const double deviation = (r.value - target.value) / target.value;
    return wanted + " -> " + DescribeParts(r) + ", achieved " + Ohm(r.value) + ", deviation " +
           FormatDeviationText(deviation) + ", " + (result.accepted ? "within" : "outside") +
           " the E" + std::to_string(series) + " tolerance of " +
           FormatPercent(AcceptanceTolerance(series) * 100.0);
}

// Every X gets its line; the status says whether one of them got no
// approximation, as for every subcommand that leaves a result out.
int RunApprox(const ApproxArguments& arguments, std::ostream& out) {
    const SeriesTable table = finder::BuildPartTable(arguments.table, arguments.series);
    const double tolerance = AcceptanceTolerance(arguments.series);
    bool everyOneApproximated = true;
    for (const ValueArgument& target : arguments.values) {
        // Within the supported range every part and sum is a finite double.
        const Approximation result = Approximate(table, tolerance, target.value, arguments.pairs);
        everyOneApproximated = everyOneApproximated && result.resistor.has_value();
        out << (arguments.raw ? RawLine(result) : ReadableLine(result, target, arguments.series))
            << '\n';
    }
    return everyOneApproximated ? kExitSuccess : kExitMessage;
}

} // namespace

void RegisterApproxCommand(CLI::App& app, CommandAction& action) {
    auto arguments = std::make_shared<ApproxArguments>();
    CLI::App* command = app.add_subcommand(
        "approx", "Realise each resistance X by one standard value or a pair of two, within "
                  "the series' tolerance");
    CLI::Option* series = AddSeriesOption(*command, "--series", arguments->series, kSeriesHelp);
    DeclareValueArguments(*command, kValuesName,
                          "Wanted resistances in ohms (values that are not positive get no "
                          "approximation)",
                          kLeadingSeriesHelp);
    command->add_flag("--pairs,--pair", arguments->pairs,
                      "Allow a series or parallel pair of two standard values");
    AddTableOption(*command, arguments->table);
    command->add_flag("--raw", arguments->raw,
                      "Print one line per X: ok parts first second isSeries achieved, numbers "
                      "as exact doubles (\"%.17g\"), \"-\" where not applicable");
    command->footer(std::string(kLeadingSeriesRule) + "\n" + kSupportedRangeRule +
                    "\nExit status: 0 when every X is approximated, 1 when one or more "
                    "get no approximation (their lines say so), 2 for bad arguments.");
    command->callback([arguments, command, series, &action] {
        std::vector<std::string> words = command->remaining();
        TakeLeadingSeries(words, series->count() > 0, arguments->series);
        arguments->values = ReadValueArguments(*command, kValuesName, words);
        for (const ValueArgument& argument : arguments->values) {
            if (argument.value > 0.0) {
                RequireSupportedResistance(kValuesName, argument);
            }
        }
        action = [arguments](std::ostream& out, std::ostream&) {
            return RunApprox(*arguments, out);
        };
    });
}

} // namespace dravelin::cli
