// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/find_arguments.h"

#include <string>

namespace dravelin::cli {

// For each section whose best divider lies far from the wanted output
// (finder::FindFarFromTarget), a line for stderr, led by "dravelin-cli:
// find: ", that says by how much and, when that is certain, which options
// keep every divider away and the nearest output they allow, repeating the
// options as the user wrote them:
//   dravelin-cli: find: the best divider of 2 parts misses Vout = 5 V by
//   +1071 %; the window [9k, 11k] ohm with --r1-min 120 and --r1-max 240
//   allows only Vout >= 47.29 V: change the window or R1's range
// (one line). Empty when every best divider lies close enough.
std::string FarFromTargetLines(const FindArguments& arguments);

} // namespace dravelin::cli
