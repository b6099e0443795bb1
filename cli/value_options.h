// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace dravelin::cli {

// The error text for a value that ParseValue refuses.
std::string InvalidValueMessage(const std::string& text);

// Adds the option `name` ("--u1") taking one value in the forms of ParseValue
// into `value`, which keeps its initial value when the option is omitted.
// Whatever follows the option is its value, so negative numbers work as
// "--u2 -5" as well as "--u2=-5". A refused text is an error naming the
// option and the text.
CLI::Option* AddValueOption(CLI::App& command, const std::string& name, double& value,
                            const std::string& description);

// A value the user may give, with the text as written, for messages that
// repeat it ("--max-current 100u").
struct EchoedValue {
    std::optional<double> value;
    std::string text;
};

// AddValueOption for an EchoedValue: sets the value and keeps the text.
CLI::Option* AddEchoedValueOption(CLI::App& command, const std::string& name, EchoedValue& value,
                                  const std::string& description);

} // namespace dravelin::cli
