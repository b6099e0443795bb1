// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <optional>

namespace dravelin::cli {

// A row of find's report: its number in the section of `parts` parts, as
// the report numbers it; `parts` is 2 unless the row was named as 3:N or
// 4:N.
struct ReportRow {
    int parts = 2;
    std::size_t number = 1;
};

// Adds --bom ROW: the parts list of that row as CSV instead of the report.
// ROW is N (row N of the section of two parts) or P:N (row N of the section
// of P parts, P of 2, 3 and 4).
CLI::Option* AddBomOption(CLI::App& command, std::optional<ReportRow>& row);

// Throws the CLI11 error of a row the result does not list: the section is
// not there or holds fewer rows.
void CheckBomRow(const ReportRow& row, const finder::FinderResult& result);

} // namespace dravelin::cli
