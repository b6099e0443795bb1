// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/exit_status.h"
#include "cli/number_format.h"
#include "cli/series_option.h"
#include "cli/table_option.h"
#include "cli/value_arguments.h"
#include "core/nearest_standard_value.h"
#include "core/series_table.h"
#include "solver/echo_text.h"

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

int RunNearest(const NearestArguments& arguments, std::ostream& out) {
    const SeriesTable table = finder::BuildPartTable(arguments.table, arguments.series);
    for (const ValueArgument& argument : arguments.values) {
        const double wanted = argument.value;
        // Within the supported range the standard value is a finite normal double.
        const double standard = NearestStandardValue(table, wanted);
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
    command->footer(std::string(kLeadingSeriesRule) + "\n" + kSupportedRangeRule +
                    "\nExit status: 0 for the values, 2 for bad arguments.");
    command->callback([arguments, command, series, &action] {
        std::vector<std::string> words = command->remaining();
        TakeLeadingSeries(words, series->count() > 0, arguments->series);
        arguments->values = ReadValueArguments(*command, kValuesName, words);
        for (const ValueArgument& argument : arguments->values) {
            // The search needs a decade to work in; zero and negative values have none.
            if (!(argument.value > 0.0)) {
                throw CLI::ValidationError(kValuesName, "'" + EchoText(argument.text) +
                                                            "' is not a positive value");
            }
            RequireSupportedResistance(kValuesName, argument);
        }
        action = [arguments](std::ostream& out, std::ostream&) {
            return RunNearest(*arguments, out);
        };
    });
}

} // namespace dravelin::cli
