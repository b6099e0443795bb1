// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/english_list.h"
#include "cli/exit_status.h"
#include "cli/find_arguments.h"
#include "cli/find_far_from_target.h"
#include "cli/find_faults.h"
#include "cli/find_help.h"
#include "cli/find_nothing_fits.h"
#include "cli/find_options.h"
#include "cli/number_format.h"
#include "cli/percent_options.h"
#include "cli/series_option.h"
#include "cli/sort_option.h"
#include "cli/table_option.h"
#include "cli/value_list.h"
#include "cli/value_options.h"
#include "solver/echo_text.h"
#include "solver/finder/find_dividers.h"
#include "solver/finder/output_bounds.h"
#include "solver/finder_view/design_sheet.h"
#include "solver/finder_view/finder_csv.h"
#include "solver/finder_view/finder_report.h"
#include "solver/finder_view/parts_list.h"
#include "solver/number_chars.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::cli {

namespace {

using finder::FinderRequest;
using finder::FinderStatus;
using finder::FoundDivider;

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

FinderRequest MakeRequest(const FindArguments& a, bool byRges, bool byRange) {
    FinderRequest request;
    request.seriesSize = a.series;
    request.table = a.table;
    request.ownValues = a.values;
    request.excluded = a.excluded;
    request.u1 = a.u1;
    request.u2 = a.u2;
    if (byRges) {
        request.window = finder::WindowAround(a.rges, a.window);
    } else if (byRange) {
        request.window = finder::WindowBetween(a.rmin, a.rmax);
    }
    request.allowPairs = a.pairs;
    request.top = a.top;
    request.load = a.load;
    request.maxDeviation = a.maxError;
    if (a.tolerance) {
        request.tolerance = *a.tolerance / 100.0;
    }
    request.distribution = a.distribution.value_or(finder::Distribution::kUniform);
    ApplyDesignOptions(a, request);
    // The report shows the wanted output a single bound stands in for.
    return finder::WithBoundAsTarget(std::move(request));
}

std::string Percent(double fraction) {
    return DoubleToChars(fraction * 100.0, std::chars_format::general, 6) + " %";
}

// What a leg's bounds ask for: "R2 = 10k ohm", "R1 within [120, 240] ohm".
std::optional<std::string> LegText(const char* name, const finder::LegBounds& leg) {
    const std::string r = name;
    if (leg.fixed) {
        return r + " = " + FormatReadable(*leg.fixed) + " ohm";
    }
    if (leg.min && leg.max) {
        return r + " within [" + FormatReadable(*leg.min) + ", " + FormatReadable(*leg.max) +
               "] ohm";
    }
    if (leg.min) {
        return r + " of at least " + FormatReadable(*leg.min) + " ohm";
    }
    if (leg.max) {
        return r + " of at most " + FormatReadable(*leg.max) + " ohm";
    }
    return std::nullopt;
}

// The message on stdout when no divider is listed: what a divider would have
// to meet, or, when the limits removed every divider there was, that.
std::string NothingFound(const FindArguments& a) {
    const FinderRequest& request = a.request;
    std::string text = "No divider of ";
    text += a.values.empty() ? "E" + std::to_string(a.series) + " values" : "the given values";
    const std::optional<finder::NothingFits>& why = a.result.nothingFits;
    if (why && why->candidates > 0) {
        return text + " meets the limits given.\n";
    }
    std::vector<std::string> needs;
    if (request.window) {
        needs.push_back("its total R1 + R2 within " + WindowText(*request.window));
    } else if (const std::optional<finder::DerivedTotals>& totals = a.result.derivedTotals;
               totals && totals->none) {
        needs.push_back("a total R1 + R2 that the limits allow (they allow none)");
    } else if (totals) {
        needs.push_back("its total R1 + R2 within " +
                        WindowText(finder::WindowBetween(totals->rmin, totals->rmax)) +
                        " (from the limits)");
    }
    for (const auto& leg : {LegText("R1", request.r1), LegText("R2", request.r2)}) {
        if (leg) {
            needs.push_back(*leg);
        }
    }
    const char* voltage = request.regulator ? "Vout" : "U2";
    if (a.maxError) {
        needs.push_back(std::string("its ") + voltage + " within " + Percent(*a.maxError) + " of " +
                        voltage);
    } else if (!request.window) {
        needs.push_back(std::string("its ") + voltage + " within " +
                        Percent(finder::kDerivedDeviation) + " of " + voltage);
    }
    if (a.outMin.value || a.outMax.value) {
        std::string bound =
            std::string("its ") + voltage + (request.tolerance || a.vrefTolerance ? " range" : "");
        if (a.outMin.value && a.outMax.value) {
            bound += " within [" + EchoText(a.outMin.text) + ", " + EchoText(a.outMax.text) + "] V";
        } else if (a.outMin.value) {
            bound += " at or above " + EchoText(a.outMin.text) + " V";
        } else {
            bound += " at or below " + EchoText(a.outMax.text) + " V";
        }
        needs.push_back(bound);
    }
    text += " has " + JoinWithAnd(needs) + ".\n";
    if (const std::optional<finder::OpenLegCap>& cap = a.result.openLegCap) {
        const int other = cap->leg == 1 ? 2 : 1;
        text += "R" + std::to_string(cap->leg) + " was searched up to " +
                FormatReadable(cap->upTo) + " ohm (" +
                std::to_string(static_cast<long long>(cap->span)) + " times R" +
                std::to_string(other) + ").\n";
    }
    if (const std::optional<finder::DerivedTotals>& totals = a.result.derivedTotals) {
        if (totals->lowCapped) {
            text += "Smaller totals were not searched.\n";
        }
        if (totals->highCapped) {
            text += "Larger totals were not searched.\n";
        }
    }
    if (a.result.decadesCut) {
        text += "Smaller resistors were not searched: a closer divider with them may exist.\n";
    }
    return text;
}

int RunFind(const FindArguments& a, std::ostream& out, std::ostream& err,
            texts::Language language) {
    const finder::FinderResult& result = a.result;
    if (result.status != FinderStatus::kFound) {
        out << NothingFound(a);
        if (result.nothingFits) {
            err << WhyNothingFits(*result.nothingFits, a);
        }
        return kExitMessage;
    }
    if (a.bom) {
        const std::optional<finder::ResultRow> row =
            finder::RowInSection(result, a.bom->parts, a.bom->number);
        out << finder::FormatPartsListCsv(a.request, *row->divider); // checked by Search
    } else if (a.csv) {
        out << finder::FormatFinderCsv(a.request, result);
    } else if (a.raw) {
        out << finder::FormatFinderRaw(a.request, result);
    } else {
        out << finder::FormatFinderReport(a.request, result, language);
    }
    err << FarFromTargetLines(a);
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
        "Use these parts instead of a series, each at its own value (no decades added): an "
        "inline list as 1k,4k7,22k or a file (values separated by blanks, commas or semicolons, "
        "# comments; a regular file of at most 1 MiB); at most 5000 values. A word that reads "
        "as values is the list, never a file: name a file such as 1k as ./1k");
    AddListOption(command, "--exclude", arguments.excluded,
                  "Leave these resistances out of the parts, each at its own value, as 1k,4k7 "
                  "(or a file as for --values, named as there)");
    values->excludes(series)->excludes(table);
}

// The options the callback looks at once the line is read.
struct GivenOptions {
    CLI::Option* u1 = nullptr;
    CLI::Option* u2 = nullptr;
    CLI::Option* vout = nullptr;
    CLI::Option* rges = nullptr;
    CLI::Option* rmin = nullptr;
    CLI::Option* load = nullptr;
};

// U1 and U2 of a plain divider, or a regulator's Vout and Vref.
void AddVoltageOptions(CLI::App& command, FindArguments& arguments, GivenOptions& given) {
    given.u1 = AddValueOption(command, "--u1", arguments.u1, "Input voltage U1 in volts");
    CLI::Option* u2 =
        AddValueOption(command, "--u2", arguments.u2,
                       "Output voltage U2 (across R2) in volts, strictly between 0 and U1; "
                       "may be left out with one of --out-min and --out-max, which it then is");
    given.u2 = u2;
    u2->needs(given.u1);
    given.vout = AddRegulatorOptions(command, arguments);
    given.vout->excludes(given.u1)->excludes(u2);
}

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
    command.add_flag("--all", arguments.all,
                     "Also list the dividers of 3 or 4 parts that are no closer than one with "
                     "fewer parts, marked");
    command
        .add_option("--top", arguments.top,
                    "Number of dividers per section (default " +
                        std::to_string(finder::kDefaultTop) + ")")
        ->type_name("K")
        ->check(CLI::Range(1, finder::kMaxTop));
    AddMaxErrorOption(command, arguments.maxError,
                      "Keep only dividers whose U2 deviates by at most P from the given U2 (with "
                      "U1 held), or whose Vout from the wanted Vout: a percentage as 0.1 or "
                      "0.1%, or 50ppm");
    given.load = AddValueOption(command, "--load", arguments.loadValue,
                                "Load resistance RL across R2 in ohms: ratio, ranking, "
                                "voltages and figures use R2 || RL");
    AddPercentOption(
        command, "--tolerance", "T", [&arguments](double t) { arguments.tolerance = t; },
        "Also show the range of U2 (U1 held; with --vout the range of Vout) when every part "
        "may lie anywhere within +-T percent, as 1 or 1%; a load is held exact. Each row "
        "then also shows the statistical range and the yield (below)");
    auto distribution = [&arguments](const std::string& text) {
        if (text == "uniform") {
            arguments.distribution = finder::Distribution::kUniform;
        } else if (text == "normal") {
            arguments.distribution = finder::Distribution::kNormal;
        } else {
            throw CLI::ValidationError("--distribution", "invalid distribution '" + EchoText(text) +
                                                             "' (expected uniform or normal)");
        }
    };
    command
        .add_option_function<std::string>(
            "--distribution", distribution,
            "How each part (and Vref) varies within its tolerance in the statistical figures: "
            "uniform (default, evenly within +-T) or normal (T is 3 standard deviations)")
        ->type_name("uniform|normal");
}

void AddOutputOptions(CLI::App& command, FindArguments& arguments) {
    CLI::Option* raw = command.add_flag(
        "--raw", arguments.raw,
        "Print one line per divider for scripts, section by section: R1 kind first second, R2 "
        "kind first second, total, U2 (U1 held), its deviation, U1 (U2 held), its deviation, "
        "current, largest part power of R1 and of R2, output resistance[, U2 low, U2 high, mean - "
        "3 sigma, mean + "
        "3 sigma[, yield]]; for a regulator: R1 and R2 as above, total, Vout, its deviation, "
        "current, the part powers, output resistance[, Vout low, Vout high, mean - 3 sigma, "
        "mean + 3 sigma[, yield]]; with --all a last field yes or no "
        "(more exact than fewer parts); numbers as exact doubles (\"%.17g\")");
    CLI::Option* csv = command.add_flag(
        "--csv", arguments.csv,
        "Print the fields of --raw as CSV for a spreadsheet, led by the number of parts and "
        "the rank, with a header row naming the units; numbers with 12 significant digits "
        "(510000, not 509999.99999999994), trailing zeros dropped, from 1e16 in exponent form "
        "(2.5e+301); a figure that is not finite reads inf, -inf or nan, as in --raw, and an "
        "empty cell is a field that does not apply");
    CLI::Option* bom = AddBomOption(command, arguments.bom);
    raw->excludes(csv);
    bom->excludes(raw)->excludes(csv);
}

// Once the line is read: the request, and the search itself, so that what the
// finder refuses is reported like CLI11's own errors (status 2).
void Search(FindArguments& arguments, const GivenOptions& given) {
    if (given.u1->count() == 0 && given.vout->count() == 0) {
        throw CLI::ValidationError("the voltages are missing: give --u1 with --u2, or --vout "
                                   "with --vref");
    }
    // U2 may be left out only for a single output bound, which stands in for it.
    if (given.u1->count() > 0 && given.u2->count() == 0 &&
        arguments.outMin.value.has_value() == arguments.outMax.value.has_value()) {
        throw CLI::ValidationError("--u1 requires --u2");
    }
    CheckPinCurrent(arguments);
    if (arguments.distribution && !arguments.tolerance && !arguments.vrefTolerance) {
        throw CLI::ValidationError("--distribution says how parts vary within a tolerance: "
                                   "give --tolerance (or --vref-tolerance with --vout)");
    }
    const bool byRges = given.rges->count() > 0;
    const bool byRange = given.rmin->count() > 0;
    if (given.load->count() > 0) {
        arguments.load = arguments.loadValue;
    }
    arguments.request = MakeRequest(arguments, byRges, byRange);
    arguments.result = finder::FindDividers(arguments.request);
    if (arguments.result.status == FinderStatus::kInvalid) {
        ThrowFault(arguments.result.fault, arguments, byRges);
    }
    CheckSortKey(arguments);
    ApplySort(arguments);
    if (arguments.bom && arguments.result.status == FinderStatus::kFound) {
        CheckBomRow(*arguments.bom, arguments.result);
    }
}

} // namespace

void RegisterFindCommand(CLI::App& app, CommandAction& action) {
    auto arguments = std::make_shared<FindArguments>();
    CLI::App* command = app.add_subcommand("find");
    GivenOptions given;
    AddPartOptions(*command, *arguments);
    AddVoltageOptions(*command, *arguments, given);
    AddWindowOptions(*command, *arguments, given);
    AddLegOptions(*command, *arguments);
    AddSearchOptions(*command, *arguments, given);
    AddLimitOptions(*command, *arguments);
    AddOutputBoundOptions(*command, *arguments);
    AddOutputOptions(*command, *arguments);
    AddSortOptions(*command, *arguments);
    DescribeFindCommand(*command);
    command->callback([arguments, given, &action] {
        Search(*arguments, given);
        action = [arguments](std::ostream& out, std::ostream& err, texts::Language language) {
            return RunFind(*arguments, out, err, language);
        };
    });
}

} // namespace dravelin::cli
