// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace dravelin::cli {

// `text` broken at blanks into lines of at most `width` characters (a word
// longer than that stands alone on its line); line breaks already in it
// stay.
std::string WrapLines(std::string_view text, std::size_t width);

// Wraps the description of every option of `command` so that its help fits
// `width` columns beside the column of option names.
void WrapOptionDescriptions(CLI::App& command, std::size_t width);

} // namespace dravelin::cli
