// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace dravelin::cli {

// One value given as a positional argument: the text as typed (for messages)
// and its value.
struct ValueArgument {
    std::string text;
    double value = 0.0;
};

// Positional values such as "nearest 12 820 -1 -R47". CLI11 takes "-1" for a
// positional but "-.5" or "-R47" for an unknown short option, and keeps the
// two kinds apart, losing their order. So a command with a list of values
// declares no positional for them: it allows extra arguments, which CLI11
// keeps in the order given, and reads the values from those. Values therefore
// need no "--" before them; as everywhere, "--" ends the options, so every
// word after it is a value, "--raw" too (a leading series S goes before it).
//
// DeclareValueArguments sets `command` up for this and shows the list as
// `name`... in its usage and help; with `seriesHelp`, as "[S] `name`..." with
// S, an optional leading series (TakeLeadingSeries), explained by it.
void DeclareValueArguments(CLI::App& command, const std::string& name,
                           const std::string& description, const std::string& seriesHelp = "");

// The values left over on `command` after parsing, in order. Throws the CLI11
// error for an unknown option ("--x") before "--", for a text that is not a
// value (naming `name` and the text) and for an empty list.
std::vector<ValueArgument> ReadValueArguments(const CLI::App& command, const std::string& name);

// The same for `words`, the arguments left over on `command` once a leading
// series has been taken off (TakeLeadingSeries). An unknown option is named
// with the nearest option of `command` where one is near.
std::vector<ValueArgument> ReadValueArguments(const CLI::App& command, const std::string& name,
                                              const std::vector<std::string>& words);

// The resistances nearest and approx answer for (core/supported_resistance.h),
// as their help states it.
extern const std::string kSupportedRangeRule;

// Throws the CLI11 error, naming `name`, the value as typed and the supported
// range, for a positive value outside it (nearest, approx).
void RequireSupportedResistance(const std::string& name, const ValueArgument& argument);

} // namespace dravelin::cli
