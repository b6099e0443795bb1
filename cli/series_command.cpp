// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/exit_status.h"
#include "cli/number_format.h"
#include "cli/series_option.h"
#include "cli/table_option.h"
#include "core/series_table.h"

#include <cstddef>
#include <memory>
#include <string>

namespace dravelin::cli {

namespace {

struct SeriesArguments {
    int series = kDefaultSeriesSize;
    bool raw = false;
    std::string positionalText;
    finder::PartTable table = finder::PartTable::kIec;
};

int RunSeries(const SeriesArguments& arguments, std::ostream& out) {
    const SeriesTable table = finder::BuildPartTable(arguments.table, arguments.series);
    if (arguments.raw) {
        for (const double entry : table) {
            out << FormatExact(entry) << '\n';
        }
        return kExitSuccess;
    }
    // The values of the decade, without the closing 10, with the series'
    // significant digits (1.0 ... 8.2; 1.00 ... 9.76). They are multipliers
    // without a unit, so they carry no prefix either.
    const int decimals = SeriesDigits(arguments.series) - 1;
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        out << FormatFixed(table[i], decimals) << '\n';
    }
    return kExitSuccess;
}

} // namespace

void RegisterSeriesCommand(CLI::App& app, CommandAction& action) {
    auto arguments = std::make_shared<SeriesArguments>();
    CLI::App* command =
        app.add_subcommand("series", "Print the values of a standard series in the decade 1 to 10");
    CLI::Option* option = AddSeriesOption(*command, "--series", arguments->series, kSeriesHelp);
    CLI::Option* positional =
        command->add_option("S", arguments->positionalText, kLeadingSeriesHelp)->type_name("");
    AddTableOption(*command, arguments->table);
    command->add_flag("--raw", arguments->raw,
                      "Print the N + 1 table entries (with the closing 10) as exact doubles "
                      "(\"%.17g\"), one per line");
    command->footer("The series: --series S or S, not both; " + kDefaultSeriesName +
                    " when none is given.");
    command->callback([arguments, option, positional, &action] {
        if (positional->count() > 0) {
            if (option->count() > 0) {
                throw SeriesGivenTwice(arguments->positionalText);
            }
            if (!ParseSeriesSize(arguments->positionalText, arguments->series)) {
                throw InvalidSeries("S", arguments->positionalText);
            }
        }
        action = [arguments](std::ostream& out) { return RunSeries(*arguments, out); };
    });
}

} // namespace dravelin::cli
