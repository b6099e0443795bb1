// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/find_arguments.h"
#include "solver/finder/finder_request.h"

namespace dravelin::cli {

// Throws the CLI11 error (exit status 2) for what the finder refuses,
// naming the options concerned and repeating their values as written.
// `byRges` tells a window around --rges from one of --rmin and --rmax.
[[noreturn]] void ThrowFault(finder::RequestFault fault, const FindArguments& arguments,
                             bool byRges);

// The window of total resistance as the command line's messages show it:
// "[9k, 11k] ohm".
std::string WindowText(const finder::TotalWindow& window);

} // namespace dravelin::cli
