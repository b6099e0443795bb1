// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/value_options.h"

#include "solver/echo_text.h"
#include "solver/value_parser.h"

namespace dravelin::cli {

std::string InvalidValueMessage(const std::string& text) {
    // "--u1 --u2 5": the option before took the next option as its value.
    if (text.size() > 2 && text.compare(0, 2, "--") == 0) {
        return "the value is missing (the next argument is the option '" + EchoText(text) + "')";
    }
    if (text.empty()) {
        return "the value is empty (expected a decimal number with an optional prefix "
               "p n u m k M G, or a resistor code such as 4k7, 2R2 or R47)";
    }
    return "invalid value '" + EchoText(text) +
           "' (expected a decimal number with an optional prefix p n u m k M G, "
           "or a resistor code such as 4k7, 2R2 or R47)";
}

CLI::Option* AddValueOption(CLI::App& command, const std::string& name, double& value,
                            const std::string& description) {
    auto store = [name, &value](const std::string& text) {
        if (!ParseValue(text, value)) {
            throw CLI::ValidationError(name, InvalidValueMessage(text));
        }
    };
    return command.add_option_function<std::string>(name, store, description)->type_name("VALUE");
}

CLI::Option* AddEchoedValueOption(CLI::App& command, const std::string& name, EchoedValue& value,
                                  const std::string& description) {
    auto store = [name, &value](const std::string& text) {
        double read = 0.0;
        if (!ParseValue(text, read)) {
            throw CLI::ValidationError(name, InvalidValueMessage(text));
        }
        value.value = read;
        value.text = text;
    };
    return command.add_option_function<std::string>(name, store, description)->type_name("VALUE");
}

} // namespace dravelin::cli
