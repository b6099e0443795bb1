// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace dravelin::cli {

// Items as an English sentence lists them: "a", "a and b", "a, b and c".
std::string JoinWithAnd(const std::vector<std::string>& items);

} // namespace dravelin::cli
