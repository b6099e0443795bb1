// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/exit_status.h"
#include "cli/number_format.h"
#include "cli/series_option.h"
#include "cli/table_option.h"
#include "cli/value_arguments.h"
#include "core/nearest_standard_value.h"
#include "core/series_table.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace dravelin::cli {

namespace {

constexpr const char* kValuesName = "X";

struct NearestArguments {
    int series = kDefaultSeriesSize;
    bool raw = false;
    finder::PartTable table = finder::PartTable::kIec;
    std::vector<ValueArgument> values;
};

int RunNearest(const NearestArguments& arguments, std::ostream& out, std::ostream& err) {
    const SeriesTable table = finder::BuildPartTable(arguments.table, arguments.series);
    std::vector<double> standards;
    bool everyValueAnswered = true;
    for (const ValueArgument& argument : arguments.values) {
        const double standard = NearestStandardValue(table, argument.value);
        // Near the top of the double range the next standard value overflows.
        if (!std::isfinite(standard)) {
            err << "dravelin-cli: nearest: " << argument.text
                << " has no standard value within the range of numbers (the next one would be "
                   "beyond 1.8e+308)\n";
            everyValueAnswered = false;
        }
        standards.push_back(standard);
    }
    // Either every line or none: a script reading the lines by position never
    // sees an answer that is missing or not a number.
    if (!everyValueAnswered) {
        return kExitMessage;
    }
    for (std::size_t i = 0; i < standards.size(); ++i) {
        const double wanted = arguments.values[i].value;
        const double standard = standards[i];
        if (arguments.raw) {
            out << FormatExact(standard) << '\n';
        } else {
            const double deviation = (standard - wanted) / wanted;
            out << FormatQuantity(wanted, "Ohm") << " -> " << FormatQuantity(standard, "Ohm")
                << " (" << FormatDeviationText(deviation) << ")\n";
        }
    }
    return kExitSuccess;
}

} // namespace

void RegisterNearestCommand(CLI::App& app, CommandAction& action) {
    auto arguments = std::make_shared<NearestArguments>();
    CLI::App* command = app.add_subcommand(
        "nearest", "Print the nearest standard value of each X, with its relative deviation");
    CLI::Option* series = AddSeriesOption(*command, "--series", arguments->series, kSeriesHelp);
    DeclareValueArguments(*command, kValuesName, "Positive values (resistances in ohms)",
                          kLeadingSeriesHelp);
    AddTableOption(*command, arguments->table);
    command->add_flag("--raw", arguments->raw,
                      "Print only the standard values, as exact doubles (\"%.17g\"), one per "
                      "line");
    command->footer(std::string(kLeadingSeriesRule) +
                    "\nExit status: 0 for the values, 1 when a value has no standard value within "
                    "the range of numbers, 2 for bad arguments.");
    command->callback([arguments, command, series, &action] {
        std::vector<std::string> words = command->remaining();
        TakeLeadingSeries(words, series->count() > 0, arguments->series);
        arguments->values = ReadValueArguments(*command, kValuesName, words);
        for (const ValueArgument& argument : arguments->values) {
            // The search needs a decade to work in; zero and negative values have none.
            if (!(argument.value > 0.0)) {
                throw CLI::ValidationError(kValuesName,
                                           "'" + argument.text + "' is not a positive value");
            }
        }
        action = [arguments](std::ostream& out, std::ostream& err) {
            return RunNearest(*arguments, out, err);
        };
    });
}

} // namespace dravelin::cli
