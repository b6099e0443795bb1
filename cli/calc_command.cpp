// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/calc_explanation.h"
#include "cli/exit_status.h"
#include "cli/series_option.h"
#include "cli/value_options.h"
#include "solver/calculate_divider.h"
#include "solver/windows1252.h"

#include <memory>
#include <string>

namespace dravelin::cli {

namespace {

struct CalcArguments {
    int series = kDefaultSeriesSize;
    DividerRequest request;
    bool pairR1 = false;
    bool pairR2 = false;
    bool bytes = false;
};

int RunCalc(const CalcArguments& arguments, texts::Language language, std::ostream& out,
            std::ostream& err) {
    DividerRequest request = arguments.request;
    request.maxPartsR1 = arguments.pairR1 ? 2 : 1;
    request.maxPartsR2 = arguments.pairR2 ? 2 : 1;
    const CalculationResult result = CalculateDivider(arguments.series, request, language);
    if (arguments.bytes) {
        out.write(result.text.data(), static_cast<std::streamsize>(result.text.size()));
    } else {
        std::string readable = ReportToUtf8(result.text);
        if (readable.empty() || readable.back() != '\n') {
            readable += '\n';
        }
        out << readable;
    }
    if (result.solved) {
        return kExitSuccess;
    }
    // The message is the desktop program's own, which cannot always say why;
    // the explanation is English, as every line of the command line's own.
    const std::string why = ExplainCalculation(arguments.series, request, result);
    if (!why.empty()) {
        err << "dravelin-cli: calc: " << why << '\n';
    }
    return kExitMessage;
}

} // namespace

void RegisterCalcCommand(CLI::App& app, CommandAction& action) {
    auto arguments = std::make_shared<CalcArguments>();
    CLI::App* command = app.add_subcommand(
        "calc", "Solve a voltage divider: the missing one of U1, U2, R1 and R2, or R1 and R2 "
                "from U1, U2 and Rges");
    AddSeriesOption(*command, "--series", arguments->series, kSeriesHelp);
    DividerRequest& request = arguments->request;
    AddValueOption(*command, "--u1", request.u1, "Input voltage U1 in volts");
    AddValueOption(*command, "--u2", request.u2, "Output voltage U2 (across R2) in volts");
    AddValueOption(*command, "--r1", request.r1, "Upper resistor R1 in ohms");
    AddValueOption(*command, "--r2", request.r2, "Lower resistor R2 in ohms");
    AddValueOption(*command, "--rges", request.rges,
                   "Total resistance R1 + R2 in ohms, for the design from U1 and U2");
    command->add_flag("--pair-r1", arguments->pairR1,
                      "Allow R1 to be a series or parallel pair of standard values");
    command->add_flag("--pair-r2", arguments->pairR2,
                      "Allow R2 to be a series or parallel pair of standard values");
    command->add_flag("--bytes,--raw", arguments->bytes,
                      "Print the text byte for byte as calculated: Windows-1252, CR LF line "
                      "ends, no newline added (--raw is the older name)");
    command->footer("A value omitted or 0 is not given. Values are written as 4700, 4.7k, 4k7, "
                    "2R2, 1.5e3, 100n or -5.\nThe report and its messages are the desktop "
                    "program's texts, in the language of --lang (German or English); where a "
                    "message cannot say why, one English line on stderr does.\nExit status: 0 "
                    "for a report, 1 for a message, 2 for bad arguments.");
    command->callback([arguments, &action] {
        action = [arguments](std::ostream& out, std::ostream& err, texts::Language language) {
            return RunCalc(*arguments, language, out, err);
        };
    });
}

} // namespace dravelin::cli
