// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>

namespace dravelin::cli {

// Adds the option `name` taking a percentage as "10" or "10%", in the value
// syntax of ParseValue, from 0 up to below 100; a negative zero is refused
// with the negative values. `store` receives the percentage.
CLI::Option* AddPercentOption(CLI::App& command, const std::string& name,
                              const std::string& typeName, std::function<void(double)> store,
                              const std::string& description);

// Adds "--max-error": the largest deviation as "0.1%", "0.1" (percent) or
// "50ppm", strictly between 0 and 100 %, stored as a fraction.
CLI::Option* AddMaxErrorOption(CLI::App& command, std::optional<double>& fraction,
                               const std::string& description);

} // namespace dravelin::cli
