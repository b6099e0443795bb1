// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/find_arguments.h"
#include "solver/finder/finder_request.h"

#include <string>

namespace dravelin::cli {

// Why the limits left no divider, for stderr: one line per limit given with
// the number of dividers it removed, and, when only the limits together
// remove every divider, a line that says so. Each line is led by
// "dravelin-cli: find: " and repeats the options as the user wrote them:
//   dravelin-cli: find: --max-current 100u removed 812 of 840 dividers
//   dravelin-cli: find: none meets --max-current 100u and --max-rout 10k together
// Empty when there were no dividers to remove.
std::string WhyNothingFits(const finder::NothingFits& why, const FindArguments& arguments);

} // namespace dravelin::cli
