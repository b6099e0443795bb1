// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"
#include "solver/value_file.h"

#include <string>
#include <string_view>

namespace dravelin::finder {

// The reason (UTF-8, in `language`) why the value file `fileName` was not read; empty
// for kNone. The name is user text and shown as EchoText shows it.
std::string ValueFileFaultReason(ValueFileFault fault, std::string_view fileName,
                                 texts::Language language = texts::Language::kGerman);

} // namespace dravelin::finder
