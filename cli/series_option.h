// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace dravelin::cli {

// The series a subcommand uses when none is given: the finder's default (E24),
// the same for every subcommand that takes a series and for the window.
inline constexpr int kDefaultSeriesSize = finder::kDefaultSeries;
inline const std::string kDefaultSeriesName = "E" + std::to_string(kDefaultSeriesSize);

// The help text of --series (and of the positional S).
inline const std::string kSeriesHelp =
    "Standard series: 3, 6, 12, 24, 48, 96 or 192, also written E12 or e12 (default " +
    kDefaultSeriesName + ")";

// The help of the optional series argument S in front of values, and the rule
// by which it is told from a value (TakeLeadingSeries).
inline constexpr const char* kLeadingSeriesHelp =
    "Standard series as the first argument, the same as --series S";
inline const std::string kLeadingSeriesRule =
    "Without --series, a first argument 3, 6, 12, 24, 48, 96, 192 or E12 is the series S; "
    "with --series every argument is a value. " +
    kDefaultSeriesName + " when no series is given.";

// Reads a standard series as "12", "E12" or "e12"; true and its size n for
// the seven series E3 to E192, false for anything else (size untouched).
bool ParseSeriesSize(std::string_view text, int& size);

// Adds to `command` an option ("--series") or a positional ("S") that takes a
// series in the forms of ParseSeriesSize and stores its size in `size`. Any
// other text is refused with an error naming the option and the text.
CLI::Option* AddSeriesOption(CLI::App& command, const std::string& name, int& size,
                             const std::string& description);

// The error for `text`, given to `name`, that names no series.
CLI::ValidationError InvalidSeries(const std::string& name, const std::string& text);

// The error for a series given both as --series and as the argument S.
CLI::ValidationError SeriesGivenTwice(const std::string& argument);

// For subcommands whose arguments are a series S followed by values
// (nearest, approx): takes the series off the front of `words` when the first
// word names one, and stores it in `size`. The first word names a series when
// it is written E12 or e12 (no value looks like that), or, without
// `seriesOptionGiven`, when it is one of 3, 6, 12, 24, 48, 96, 192. Throws the
// error of SeriesGivenTwice for an E-form next to --series, and the error of
// AddSeriesOption for an E-form that is no series ("E13").
void TakeLeadingSeries(std::vector<std::string>& words, bool seriesOptionGiven, int& size);

} // namespace dravelin::cli
