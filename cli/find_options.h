// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/find_arguments.h"
#include "solver/finder/finder_request.h"

#include <CLI/CLI.hpp>

#include <array>

namespace dravelin::cli {

// The options of `find` that say what the design needs beyond a ratio and a
// window: one resistor fixed or within a range, limits on the figures, and
// a regulator's feedback divider instead of U1 and U2.

// --r1, --r2 (exactly one part of that value) and --r1-min, --r1-max,
// --r2-min, --r2-max (the leg within a range, either end open).
void AddLegOptions(CLI::App& command, FindArguments& arguments);

// --min-current, --max-current, --max-power, --max-rout, --part-min,
// --part-max.
void AddLimitOptions(CLI::App& command, FindArguments& arguments);

// --out-min, --out-max and --rank.
void AddOutputBoundOptions(CLI::App& command, FindArguments& arguments);

void AddLimitOptions(CLI::App& command, FindArguments& arguments);

// --vout and --vref with --reference, --ifb, --iadj and --vref-tolerance;
// returns --vout, which the voltages of a plain divider exclude.
CLI::Option* AddRegulatorOptions(CLI::App& command, FindArguments& arguments);

// Every limit, in the finder's order.
inline constexpr std::array<finder::Limit, 6> kLimits = {
    finder::Limit::kMinCurrent,          finder::Limit::kMaxCurrent, finder::Limit::kMaxPower,
    finder::Limit::kMaxOutputResistance, finder::Limit::kMinPart,    finder::Limit::kMaxPart};

// The option of a limit ("--max-current") and its value as written.
const char* LimitOption(finder::Limit limit);
const EchoedValue& LimitValue(const FindArguments& arguments, finder::Limit limit);

// Checks what CLI11 cannot: --ifb only with --reference bottom, --iadj only
// with top. Throws a CLI11 error naming the options.
void CheckPinCurrent(const FindArguments& arguments);

// Copies the legs, limits and regulator target into `request`.
void ApplyDesignOptions(const FindArguments& arguments, finder::FinderRequest& request);

} // namespace dravelin::cli
