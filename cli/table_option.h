// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/series_table.h"
#include "solver/finder/finder_request.h"

#include <CLI/CLI.hpp>

namespace dravelin::cli {

// Adds "--table iec|rule" to `command`: which values a series holds, the
// published IEC 60063 tables (the default) or the program's own series rule
// that the desktop program and `calc` use (finder::PartTable, by the names
// of finder::PartTableName).
CLI::Option* AddTableOption(CLI::App& command, finder::PartTable& table);

} // namespace dravelin::cli
