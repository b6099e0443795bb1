// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

namespace dravelin::cli {

// Sets the description and the footer of `find` (the ranking, the parts,
// resistors fixed or bounded, limits, the rows left out, the regulator
// topologies with their diagrams, the output forms) and fits the option
// descriptions into 80 columns.
void DescribeFindCommand(CLI::App& command);

} // namespace dravelin::cli
