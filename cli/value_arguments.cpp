// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/value_arguments.h"

#include "cli/suggestion.h"
#include "cli/value_options.h"
#include "core/supported_resistance.h"
#include "solver/echo_text.h"
#include "solver/value_parser.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin::cli {

namespace {

// The name of the positional that makes CLI11 keep "--" and the words after it.
constexpr const char* kSeparatedValues = "values-after-separator";

// The positionals a command declared, without the one of DeclareValueArguments.
std::vector<const CLI::Option*> DeclaredPositionals(const CLI::App* app) {
    return app->get_options([](const CLI::Option* option) {
        return option->get_positional() && !option->check_name(kSeparatedValues);
    });
}

// Shows the value list, which is no declared positional, in the usage line
// and among the positionals of the help, and hides the positional that
// DeclareValueArguments adds.
class ValueArgumentsFormatter : public CLI::Formatter {
public:
    ValueArgumentsFormatter(std::string name, std::string description, std::string seriesHelp)
        : name_(std::move(name)), description_(std::move(description)),
          seriesHelp_(std::move(seriesHelp)) {}

    std::string make_usage(const CLI::App* app, std::string name) const override {
        std::string usage = get_label("Usage") + ":" + (name.empty() ? "" : " ") + name;
        if (!app->get_options([](const CLI::Option* option) { return option->nonpositional(); })
                 .empty()) {
            usage += " [" + get_label("OPTIONS") + "]";
        }
        for (const CLI::Option* positional : DeclaredPositionals(app)) {
            usage += " " + make_option_usage(positional);
        }
        return usage + (seriesHelp_.empty() ? " " : " [S] ") + name_ + "...\n";
    }

    std::string make_positionals(const CLI::App* app) const override {
        std::ostringstream out;
        const std::vector<const CLI::Option*> declared = DeclaredPositionals(app);
        out << (declared.empty() ? "\n" + get_label("Positionals") + ":\n"
                                 : make_group(get_label("Positionals"), true, declared));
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
    // With a positional still to fill, CLI11 keeps "--" among the extras and
    // takes every word after it as a positional: this one refuses them all,
    // so they follow "--" among the extras, whatever they look like. Without
    // it CLI11 would hand the words after "--" back to the root command.
    command.validate_positionals();
    command.add_option(kSeparatedValues)
        ->check(CLI::Validator([](const std::string&) { return std::string("an extra"); }, ""));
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
    bool afterSeparator = false;
    for (const std::string& text : words) {
        if (!afterSeparator && text == "--") {
            afterSeparator = true;
            continue;
        }
        if (!afterSeparator && text.size() > 2 && text.compare(0, 2, "--") == 0) {
            throw CLI::ExtrasError("The following argument was not expected: " + EchoText(text) +
                                       SuggestionFor(command, text),
                                   CLI::ExitCodes::ExtrasError);
        }
        double value = 0.0;
        if (!ParseValue(text, value)) {
            // InvalidValueMessage takes "--x" for an option that came where a
            // value was missing; after "--" it is just no value.
            throw CLI::ValidationError(name, afterSeparator && text.compare(0, 2, "--") == 0
                                                 ? "invalid value '" + EchoText(text) +
                                                       "' (after '--' every word is a value)"
                                                 : InvalidValueMessage(text));
        }
        values.push_back({text, value});
    }
    if (values.empty()) {
        throw CLI::RequiredError(name);
    }
    return values;
}

} // namespace dravelin::cli
