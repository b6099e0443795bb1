// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/value_arguments.h"

#include "cli/suggestion.h"
#include "cli/value_options.h"
#include "core/supported_resistance.h"
#include "solver/echo_text.h"
#include "solver/value_parser.h"

#include <memory>
#include <sstream>

namespace dravelin::cli {

namespace {

// Shows the value list, which is no declared positional, in the usage line
// and among the positionals of the help.
class ValueArgumentsFormatter : public CLI::Formatter {
public:
    ValueArgumentsFormatter(std::string name, std::string description, std::string seriesHelp)
        : name_(std::move(name)), description_(std::move(description)),
          seriesHelp_(std::move(seriesHelp)) {}

    std::string make_usage(const CLI::App* app, std::string name) const override {
        std::string usage = CLI::Formatter::make_usage(app, std::move(name));
        const auto lineEnd = usage.rfind('\n');
        usage.insert(lineEnd == std::string::npos ? usage.size() : lineEnd,
                     (seriesHelp_.empty() ? " " : " [S] ") + name_ + "...");
        return usage;
    }

    std::string make_positionals(const CLI::App* app) const override {
        std::ostringstream out;
        const std::string declared = CLI::Formatter::make_positionals(app);
        out << (declared.empty() ? "\n" + get_label("Positionals") + ":\n" : declared);
        if (!seriesHelp_.empty()) {
            CLI::detail::format_help(out, "S", seriesHelp_, get_column_width());
        }
        CLI::detail::format_help(out, name_ + " VALUE ... REQUIRED", description_,
                                 get_column_width());
        return out.str();
    }

private:
    std::string name_;
    std::string description_;
    std::string seriesHelp_;
};

} // namespace

void DeclareValueArguments(CLI::App& command, const std::string& name,
                           const std::string& description, const std::string& seriesHelp) {
    command.allow_extras();
    command.formatter(std::make_shared<ValueArgumentsFormatter>(name, description, seriesHelp));
}

const std::string kSupportedRangeRule =
    "Resistances from 1e-300 to 1e+300 ohm are answered; beyond, the arithmetic would lose "
    "digits, and such a value is refused as a bad argument.";

void RequireSupportedResistance(const std::string& name, const ValueArgument& argument) {
    static_assert(kLowestSupportedResistance == 1e-300 && kHighestSupportedResistance == 1e300,
                  "the messages name the range");
    if (!IsSupportedResistance(argument.value)) {
        throw CLI::ValidationError(name,
                                   "'" + EchoText(argument.text) +
                                       "' lies outside the range of resistances nearest and approx "
                                       "support, "
                                       "1e-300 to 1e+300 ohm");
    }
}

std::vector<ValueArgument> ReadValueArguments(const CLI::App& command, const std::string& name) {
    return ReadValueArguments(command, name, command.remaining());
}

std::vector<ValueArgument> ReadValueArguments(const CLI::App& command, const std::string& name,
                                              const std::vector<std::string>& words) {
    std::vector<ValueArgument> values;
    for (const std::string& text : words) {
        if (text.size() > 2 && text.compare(0, 2, "--") == 0) {
            throw CLI::ExtrasError("The following argument was not expected: " + EchoText(text) +
                                       SuggestionFor(command, text),
                                   CLI::ExitCodes::ExtrasError);
        }
        double value = 0.0;
        if (!ParseValue(text, value)) {
            throw CLI::ValidationError(name, InvalidValueMessage(text));
        }
        values.push_back({text, value});
    }
    if (values.empty()) {
        throw CLI::RequiredError(name);
    }
    return values;
}

} // namespace dravelin::cli
