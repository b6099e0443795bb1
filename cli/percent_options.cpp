// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/percent_options.h"

#include "solver/percent_text.h"
#include "solver/value_parser.h"

#include <string_view>
#include <utility>

namespace dravelin::cli {

namespace {

// A number as the command line writes it: the value syntax, no blanks.
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0.0;
    if (!ParseValue(text, value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

CLI::Option* AddPercentOption(CLI::App& command, const std::string& name,
                              const std::string& typeName, std::function<void(double)> store,
                              const std::string& description) {
    auto parse = [name, store = std::move(store)](const std::string& text) {
        const PercentReading reading = ReadPercent(text, PercentUnits::kPercent, ReadNumber);
        if (reading.fault != PercentFault::kNone) {
            throw CLI::ValidationError(name, "invalid percentage '" + text +
                                                 "' (expected a number from 0 up to below "
                                                 "100, optionally followed by %)");
        }
        store(reading.written);
    };
    return command.add_option_function<std::string>(name, parse, description)->type_name(typeName);
}

CLI::Option* AddMaxErrorOption(CLI::App& command, std::optional<double>& fraction,
                               const std::string& description) {
    auto parse = [&fraction](const std::string& text) {
        const PercentReading reading = ReadPercent(text, PercentUnits::kPercentOrPpm, ReadNumber);
        // Unlike the other percentages, the largest deviation lies above 0.
        if (reading.fault != PercentFault::kNone || !(reading.fraction > 0.0)) {
            throw CLI::ValidationError("--max-error",
                                       "invalid deviation '" + text +
                                           "' (expected a percentage above 0 and below 100, "
                                           "as 0.1 or 0.1%, or parts per million as 50ppm)");
        }
        fraction = reading.fraction;
    };
    return command.add_option_function<std::string>("--max-error", parse, description)
        ->type_name("P");
}

} // namespace dravelin::cli
