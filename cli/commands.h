// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The subcommands of dravelin-cli.
//
// Each subcommand lives in its own file (calc_command.cpp, ...) and has one
// registration function here, which RegisterAllCommands calls in the order the help
// lists them. A registration adds the subcommand to the root command, binds
// its options to its own arguments and, in the subcommand's callback (run by
// CLI11 once the whole line has been read), checks what CLI11 cannot and sets
// `action` to what the command does. Argument problems are thrown as CLI11
// errors (CLI::ValidationError naming the option and the text), which the
// runner reports with the usage and exit status 2; the action returns the
// exit status of its result (exit_status.h).
//
// The convention every subcommand follows, so that they read alike:
//   - Series: `--series S` wherever a series is used, S written 12, E12 or
//     e12 (AddSeriesOption, kSeriesHelp). series, nearest and approx also
//     take S as their first argument, as scripts have always written it;
//     both at once is an error (SeriesGivenTwice, TakeLeadingSeries). Without
//     a series every subcommand uses E24 (kDefaultSeriesSize, the finder's
//     default) and says so in its help.
//   - Pairs: `--pairs` where one flag allows pairs (approx keeps `--pair` as
//     another name), `--pair-r1`/`--pair-r2` where each resistor has its own.
//   - Language: the command line's own words (help, errors, the lines of
//     nearest and approx) are English. The calc report and the rows of find
//     come from the desktop program's engine and follow --lang (German by
//     default in a German or C locale); the help says so.
//   - Numbers for people: value, blank, SI prefix and unit ("3.32 kOhm",
//     "12 V"), percentages as "0.625 %" (number_format.h: FormatQuantity,
//     FormatPercent, FormatDeviationText). Beyond the prefixes the exponent
//     form ("1.8e+302 V"); a value that is not finite is a word ("infinite",
//     "undefined"), never a number.
//   - `--raw`: exact doubles ("%.17g", FormatExact), one record per line.
//     calc's report bytes as computed (Windows-1252, CR LF) are `--bytes`,
//     with `--raw` kept there as another name.
//   - Errors: the option and the text it refused, control characters
//     escaped (solver/echo_text.h); an empty value is named as empty; a
//     mistyped option or subcommand gets the nearest valid one
//     (suggestion.h); a repeated option is said in a sentence. nearest and
//     approx refuse values beyond 1e-300 to 1e+300 ohm the same way.
//   - Options that cannot go together are refused naming both, with their
//     values as written where the values clash ("--r1 and --r1-min cannot
//     be given together", "--r1-min 240 lies above --r1-max 120"). A choice
//     is a word (--table iec|rule, --reference bottom|top); currents, powers
//     and resistances are values in amperes, watts and ohms (100u, 250m, 4k7).
//   - A result that is no finite number is no answer: a message on stderr
//     and exit status 1, never "inf" with status 0.
//   - Exit statuses (exit_status.h): 0 result, 1 message or no result, 2 bad
//     arguments, 3 output could not be written (help and version included).
//   - One spelling per option; numbers read and written independently of
//     the locale.
//
// Adding a subcommand: one new file with its Register function, its
// declaration below and one call in all_commands.cpp. Shared pieces:
//   series_option.h    a series as "12", "E12" or "e12" (option or first argument)
//   value_options.h    --name VALUE options that accept negative numbers
//   percent_options.h  percentages as 10 or 10%, deviations also as 50ppm
//                      (the rule itself: solver/percent_text.h, shared with the window)
//   help_wrap.h        option descriptions fitted into 80 columns
//   value_arguments.h  positional value lists that accept negative numbers
//   solver/value_parser.h  the value syntax (4k7, 2R2, 100n, 1.5e3), shared with the window
//   value_list.h       --values/--exclude: a file or an inline list, read by
//                      solver/value_list.h as the window reads its value files
//   table_option.h     --table iec|rule, the finder's choice of part table
//   number_format.h    "%.17g" and readable numbers, locale-independent
//   suggestion.h       the nearest valid option or subcommand for a typing slip
//   exit_status.h      the exit statuses
//   command_line.h     CommandAction and the runner

#include "cli/command_line.h"

#include <CLI/CLI.hpp>

namespace dravelin::cli {

// calc: the calculation request, the report or message as text.
void RegisterCalcCommand(CLI::App& app, CommandAction& action);

// series: the values of one standard series.
void RegisterSeriesCommand(CLI::App& app, CommandAction& action);

// nearest: the nearest standard value of each value given.
void RegisterNearestCommand(CLI::App& app, CommandAction& action);

// approx: each value realised by one standard value or a pair of two.
void RegisterApproxCommand(CLI::App& app, CommandAction& action);

// find: the best dividers of standard values for a ratio, within a window.
void RegisterFindCommand(CLI::App& app, CommandAction& action);

// The whole command line: the root command and every subcommand, in the
// order the help lists them.
void RegisterAllCommands(CLI::App& app, CommandAction& action);

} // namespace dravelin::cli
