// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/exit_status.h"
#include "cli/number_format.h"
#include "cli/series_option.h"
#include "cli/table_option.h"
#include "cli/value_list.h"
#include "cli/value_options.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/finder_csv.h"
#include "solver/finder/finder_report.h"
#include "solver/number_chars.h"
#include "solver/value_parser.h"
#include "solver/windows1252.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin::cli {

namespace {

using finder::FinderRequest;
using finder::FinderStatus;
using finder::FoundDivider;
using finder::RequestFault;

// What the command line reads, starting from the finder's defaults.
struct FindArguments {
    int series = kDefaultSeriesSize;
    finder::PartTable table = finder::PartTable::kIec;
    double u1 = 0.0;
    double u2 = 0.0;
    double rges = 0.0;
    double window = finder::kDefaultWindowPercent;
    double rmin = 0.0;
    double rmax = 0.0;
    bool pairs = false;
    int top = finder::kDefaultTop;
    std::optional<double> tolerance; // percent
    std::optional<double> maxError;  // fraction
    std::optional<double> load;      // ohms
    double loadValue = 0.0;          // --load as read
    std::vector<double> values;      // own parts
    std::vector<double> excluded;    // left out of a series
    bool raw = false;
    bool csv = false;
    FinderRequest request;
    finder::FinderResult result;
};

// A number with an optional unit suffix, in the value syntax of ParseValue.
bool ParseWithSuffix(std::string_view text, std::string_view suffix, double& value) {
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) {
        return false;
    }
    text.remove_suffix(suffix.size());
    return ParseValue(text, value);
}

// A percentage as "10" or "10%", with the value syntax of ParseValue, from 0
// up to below 100; a negative zero is refused with the negative values.
CLI::Option* AddPercentOption(CLI::App& command, const std::string& name,
                              const std::string& typeName, std::function<void(double)> store,
                              const std::string& description) {
    auto parse = [name, store = std::move(store)](const std::string& text) {
        double value = 0.0;
        if (!(ParseWithSuffix(text, "%", value) || ParseValue(text, value)) ||
            std::signbit(value) || !(value < 100.0)) {
            throw CLI::ValidationError(name, "invalid percentage '" + text +
                                                 "' (expected a number from 0 up to below "
                                                 "100, optionally followed by %)");
        }
        store(value);
    };
    return command.add_option_function<std::string>(name, parse, description)->type_name(typeName);
}

// The largest deviation as "0.1%", "0.1" (percent) or "50ppm", strictly
// between 0 and 100 %, stored as a fraction.
CLI::Option* AddMaxErrorOption(CLI::App& command, std::optional<double>& fraction) {
    auto parse = [&fraction](const std::string& text) {
        double value = 0.0;
        double share = 0.0;
        if (ParseWithSuffix(text, "ppm", value)) {
            share = value / 1e6;
        } else if (ParseWithSuffix(text, "%", value) || ParseValue(text, value)) {
            share = value / 100.0;
        } else {
            share = -1.0;
        }
        if (!(share > 0.0 && share < 1.0)) {
            throw CLI::ValidationError("--max-error",
                                       "invalid deviation '" + text +
                                           "' (expected a percentage above 0 and below 100, "
                                           "as 0.1 or 0.1%, or parts per million as 50ppm)");
        }
        fraction = share;
    };
    return command
        .add_option_function<std::string>(
            "--max-error", parse,
            "Keep only dividers whose U2 deviates by at most P from the given U2 (with U1 held): "
            "a percentage as 0.1 or 0.1%, or 50ppm")
        ->type_name("P");
}

CLI::Option* AddListOption(CLI::App& command, const std::string& name, std::vector<double>& values,
                           const std::string& description) {
    auto parse = [name, &values](const std::string& text) {
        std::string error;
        values.clear();
        if (!ReadListArgument(text, values, error)) {
            throw CLI::ValidationError(name, error);
        }
    };
    return command.add_option_function<std::string>(name, parse, description)->type_name("LIST");
}

std::string WindowText(const finder::TotalWindow& window) {
    return "[" + FormatReadable(window.rmin) + ", " + FormatReadable(window.rmax) + "] ohm";
}

// The CLI11 error for what the finder refuses (status 2).
[[noreturn]] void ThrowFault(RequestFault fault, const FindArguments& a, bool byRges) {
    const std::string range = WindowText(*a.request.window);
    const std::string windowOption = byRges ? "--rges" : "--rmin";
    switch (fault) {
    case RequestFault::kNoWindow:
    case RequestFault::kBadLegValue:
    case RequestFault::kR1Conflict:
    case RequestFault::kR2Conflict:
    case RequestFault::kLegsOutsideWindow:
    case RequestFault::kBadLimit:
    case RequestFault::kCurrentConflict:
    case RequestFault::kBadRegulator:
    case RequestFault::kBadPinCurrent:
    case RequestFault::kBadVrefTolerance:
    case RequestFault::kRegulatorWithLoad:
    case RequestFault::kNone:
    case RequestFault::kBadSeries:
        break;
    case RequestFault::kBadVoltages:
        throw CLI::ValidationError("--u2", "U2 must lie strictly between 0 and U1, with the same "
                                           "sign as U1 (U1 = " +
                                               FormatReadable(a.u1) +
                                               ", U2 = " + FormatReadable(a.u2) + ")");
    case RequestFault::kEmptyWindow:
        throw CLI::ValidationError(windowOption, "the window of total resistance " + range +
                                                     " is empty: it needs 0 < Rmin <= Rmax");
    case RequestFault::kWindowOutOfRange:
        // The range as scripts have always read it, tied to the finder's.
        static_assert(finder::kLowestTotal == 0.001 && finder::kHighestTotal == 1e12);
        throw CLI::ValidationError(windowOption, "the window of total resistance " + range +
                                                     " must lie within [0.001, 1e12] ohm");
    case RequestFault::kTooManyDecades:
        throw CLI::ValidationError("--u2", "the ratio U2/U1 and the window " + range +
                                               " call for parts over more than " +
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
        throw CLI::ValidationError(
            a.pairs ? "--pairs" : "--values",
            "the window " + range +
                " with these parts calls for too many pair legs to search within a second; "
                "narrow the window or the ratio, or use fewer values");
    }
    throw CLI::ValidationError("--series", "must be 3, 6, 12, 24, 48, 96 or 192");
}

FinderRequest MakeRequest(const FindArguments& a, bool byRges) {
    FinderRequest request;
    request.seriesSize = a.series;
    request.table = a.table;
    request.ownValues = a.values;
    request.excluded = a.excluded;
    request.u1 = a.u1;
    request.u2 = a.u2;
    request.window =
        byRges ? finder::WindowAround(a.rges, a.window) : finder::WindowBetween(a.rmin, a.rmax);
    request.allowPairs = a.pairs;
    request.top = a.top;
    request.load = a.load;
    request.maxDeviation = a.maxError;
    if (a.tolerance) {
        request.tolerance = *a.tolerance / 100.0;
    }
    return request;
}

std::string NothingFound(const FindArguments& a) {
    std::string text = "No divider of ";
    text += a.values.empty() ? "E" + std::to_string(a.series) + " values" : "the given values";
    text += " has its total R1 + R2 within " + WindowText(*a.request.window);
    if (a.maxError) {
        text += " and its U2 within " +
                DoubleToChars(*a.maxError * 100.0, std::chars_format::general, 6) + " % of U2";
    }
    return text + ".\n";
}

int RunFind(const FindArguments& a, std::ostream& out) {
    const finder::FinderResult& result = a.result;
    if (result.status != FinderStatus::kFound) {
        out << NothingFound(a);
        return kExitMessage;
    }
    if (a.csv) {
        out << finder::FormatFinderCsv(a.request, result);
    } else if (a.raw) {
        out << finder::FormatFinderRaw(a.request, result);
    } else {
        out << ReportToUtf8(finder::FormatFinderReport(a.request, result));
    }
    return kExitSuccess;
}

// The parts: a series (and its table) or the user's own values, less the
// excluded ones.
void AddPartOptions(CLI::App& command, FindArguments& arguments) {
    CLI::Option* series =
        AddSeriesOption(command, "--series", arguments.series,
                        "Standard series: 3, 6, 12, 24, 48, 96 or 192, also written E12 "
                        "(default " +
                            kDefaultSeriesName + ")");
    CLI::Option* table = AddTableOption(command, arguments.table);
    CLI::Option* values = AddListOption(
        command, "--values", arguments.values,
        "Use these parts instead of a series, each at its own value (no decades added): a file "
        "(values separated by blanks, commas or semicolons, # comments; a regular file of at most "
        "1 MiB) or an inline list as 1k,4k7,22k; at most 5000 values");
    AddListOption(command, "--exclude", arguments.excluded,
                  "Leave these resistances out of the parts, each at its own value, as 1k,4k7 "
                  "(or a file as for --values)");
    values->excludes(series)->excludes(table);
}

void AddVoltageOptions(CLI::App& command, FindArguments& arguments) {
    AddValueOption(command, "--u1", arguments.u1, "Input voltage U1 in volts")->required();
    AddValueOption(command, "--u2", arguments.u2,
                   "Output voltage U2 (across R2) in volts, strictly between 0 and U1")
        ->required();
}

// The options the callback looks at once the line is read.
struct GivenOptions {
    CLI::Option* rges = nullptr;
    CLI::Option* rmin = nullptr;
    CLI::Option* load = nullptr;
};

// The window of total resistance: around --rges, or from --rmin to --rmax.
void AddWindowOptions(CLI::App& command, FindArguments& arguments, GivenOptions& given) {
    given.rges = AddValueOption(command, "--rges", arguments.rges,
                                "Wanted total resistance R1 + R2 in ohms");
    CLI::Option* window = AddPercentOption(
        command, "--window", "P", [&arguments](double p) { arguments.window = p; },
        "Window around --rges in percent, as 10 or 10% (default " +
            FormatReadable(finder::kDefaultWindowPercent) +
            "): totals from Rges * (1 - P/100) to Rges * (1 + P/100)");
    given.rmin =
        AddValueOption(command, "--rmin", arguments.rmin, "Smallest total R1 + R2 in ohms");
    CLI::Option* rmax =
        AddValueOption(command, "--rmax", arguments.rmax, "Largest total R1 + R2 in ohms");
    window->needs(given.rges);
    given.rges->excludes(given.rmin)->excludes(rmax);
    given.rmin->needs(rmax);
    rmax->needs(given.rmin);
}

// What the search allows and keeps: pairs, rows, the largest deviation, a
// load and the tolerance of the parts.
void AddSearchOptions(CLI::App& command, FindArguments& arguments, GivenOptions& given) {
    command.add_flag("--pairs", arguments.pairs,
                     "Allow each resistor to be a series or parallel pair of parts; the list then "
                     "has a section each for 2, 3 and 4 parts");
    command
        .add_option("--top", arguments.top,
                    "Number of dividers per section (default " +
                        std::to_string(finder::kDefaultTop) + ")")
        ->type_name("K")
        ->check(CLI::Range(1, finder::kMaxTop));
    AddMaxErrorOption(command, arguments.maxError);
    given.load = AddValueOption(command, "--load", arguments.loadValue,
                                "Load resistance RL across R2 in ohms: ratio, ranking, "
                                "voltages and figures use R2 || RL");
    AddPercentOption(
        command, "--tolerance", "T", [&arguments](double t) { arguments.tolerance = t; },
        "Also show the range of U2 (U1 held) when every part may lie anywhere within "
        "+-T percent, as 1 or 1%; a load is held exact");
}

void AddOutputOptions(CLI::App& command, FindArguments& arguments) {
    CLI::Option* raw = command.add_flag(
        "--raw", arguments.raw,
        "Print one line per divider for scripts, section by section: R1 kind first second, R2 "
        "kind first second, total, U2 (U1 held), its deviation, U1 (U2 held), its deviation, "
        "current, largest part power of R1 and of R2, output resistance[, U2 low, U2 high]; "
        "for a regulator: R1 and R2 as above, total, Vout, its deviation, current, the part "
        "powers, output resistance[, Vout low, Vout high]; with --all a last field yes or no "
        "(more exact than fewer parts); numbers as exact doubles (\"%.17g\")");
    CLI::Option* csv = command.add_flag(
        "--csv", arguments.csv,
        "Print the fields of --raw as CSV for a spreadsheet, led by the number of parts and "
        "the rank, with a header row naming the units; numbers with 12 significant digits "
        "(510000, not 509999.99999999994), trailing zeros dropped");
    raw->excludes(csv);
}

constexpr const char* kFindDescription =
    "List the best dividers of standard values (or of your own values) for the ratio U2/U1, "
    "with one or two parts per resistor, within a window of total resistance";

constexpr const char* kFindFooter =
    "The list is in German, like the desktop program; the command line's own words are "
    "English.\n"
    "Ranking, within each section: the miss of the ratio R2/(R1 + R2) against U2/U1 on a "
    "grid of 1e-12 * U2/U1 (so rounding noise cannot decide), then the total nearer Rges "
    "(or the window's geometric middle), then the smaller total. The search is "
    "exhaustive: the parts are the series' values over the decades from two below the "
    "smaller resistor to two above the window; each divider appears once.\n"
    "--table iec (default) uses the published IEC 60063 values. The desktop program and "
    "calc use the program's series rule (--table rule), whose E48 to E192 tables differ "
    "from IEC 60063 in a few values: E48 1.86, 9.08 (IEC 1.87, 9.09); E96 also 1.36, "
    "3.56, 9.30 (IEC 1.37, 3.57, 9.31); E192 also 1.48, 2.70, 3.78, 9.19 (IEC 1.49, 2.71, "
    "3.79, 9.20).\n"
    "Figures at U1: the divider current, for each resistor the largest power of any one "
    "of its parts (a pair shares it), and the output resistance R1 || R2 (|| RL).\n"
    "In --raw and --csv a leg's kind is single, series or parallel; for a pair, first is "
    "the part that carries most of the leg (the larger in series, the smaller in "
    "parallel); the second part of a single is \"-\" in --raw and empty in --csv.\n"
    "Values are written as 4700, 4.7k, 4k7, 2R2, 1.5e3 or 100n.\n"
    "Exit status: 0 for a list, 1 when no divider fits, 2 for bad arguments.";

// Once the line is read: the request, and the search itself, so that what the
// finder refuses is reported like CLI11's own errors (status 2).
void Search(FindArguments& arguments, const GivenOptions& given) {
    const bool byRges = given.rges->count() > 0;
    if (!byRges && given.rmin->count() == 0) {
        throw CLI::RequiredError("--rges or --rmin with --rmax");
    }
    if (given.load->count() > 0) {
        arguments.load = arguments.loadValue;
    }
    arguments.request = MakeRequest(arguments, byRges);
    arguments.result = finder::FindDividers(arguments.request);
    if (arguments.result.status == FinderStatus::kInvalid) {
        ThrowFault(arguments.result.fault, arguments, byRges);
    }
}

} // namespace

void RegisterFindCommand(CLI::App& app, CommandAction& action) {
    auto arguments = std::make_shared<FindArguments>();
    CLI::App* command = app.add_subcommand("find", kFindDescription);
    GivenOptions given;
    AddPartOptions(*command, *arguments);
    AddVoltageOptions(*command, *arguments);
    AddWindowOptions(*command, *arguments, given);
    AddSearchOptions(*command, *arguments, given);
    AddOutputOptions(*command, *arguments);
    command->footer(kFindFooter);
    command->callback([arguments, given, &action] {
        Search(*arguments, given);
        action = [arguments](std::ostream& out) { return RunFind(*arguments, out); };
    });
}

} // namespace dravelin::cli
