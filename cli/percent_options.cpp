// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/percent_options.h"

#include "solver/value_parser.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace dravelin::cli {

namespace {

// A number with a unit suffix, in the value syntax of ParseValue.
bool ParseWithSuffix(std::string_view text, std::string_view suffix, double& value) {
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) {
        return false;
    }
    text.remove_suffix(suffix.size());
    return ParseValue(text, value);
}

} // namespace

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

CLI::Option* AddMaxErrorOption(CLI::App& command, std::optional<double>& fraction,
                               const std::string& description) {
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
    return command.add_option_function<std::string>("--max-error", parse, description)
        ->type_name("P");
}

} // namespace dravelin::cli
