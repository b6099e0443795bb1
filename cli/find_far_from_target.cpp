// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/find_far_from_target.h"

#include "cli/english_list.h"
#include "cli/find_faults.h"
#include "cli/find_options.h"
#include "cli/number_format.h"
#include "solver/echo_text.h"
#include "solver/finder/far_from_target.h"

#include <vector>

namespace dravelin::cli {

namespace {

using finder::Constraint;

constexpr const char* kLead = "dravelin-cli: find: ";

// "--r1-min 120", each option given with its value as written.
std::vector<std::string>
Echoed(const std::vector<std::pair<const char*, const EchoedValue*>>& options) {
    std::vector<std::string> texts;
    for (const auto& [name, value] : options) {
        if (value->value) {
            texts.push_back(std::string(name) + " " + EchoText(value->text));
        }
    }
    return texts;
}

std::string LegEcho(const FindArguments& a, Constraint leg) {
    if (leg == Constraint::kR1) {
        return JoinWithAnd(
            Echoed({{"--r1", &a.r1}, {"--r1-min", &a.r1Min}, {"--r1-max", &a.r1Max}}));
    }
    return JoinWithAnd(Echoed({{"--r2", &a.r2}, {"--r2-min", &a.r2Min}, {"--r2-max", &a.r2Max}}));
}

std::string ConstraintEcho(const FindArguments& a, Constraint constraint) {
    switch (constraint) {
    case Constraint::kWindow:
        return "the window " + WindowText(*a.request.window);
    case Constraint::kR1:
    case Constraint::kR2:
        return LegEcho(a, constraint);
    case Constraint::kCurrent:
        break;
    }
    return JoinWithAnd(Echoed({{LimitOption(finder::Limit::kMinCurrent), &a.minCurrent},
                               {LimitOption(finder::Limit::kMaxCurrent), &a.maxCurrent}}));
}

std::string ChangeWords(const FindArguments& a, Constraint constraint) {
    switch (constraint) {
    case Constraint::kWindow:
        return "the window";
    case Constraint::kR1:
        return a.r1.value ? "--r1" : "R1's range";
    case Constraint::kR2:
        return a.r2.value ? "--r2" : "R2's range";
    case Constraint::kCurrent:
        break;
    }
    return "the current limit";
}

std::string Binding(const FindArguments& a, const finder::FarFromTarget& far, const char* output) {
    std::vector<std::string> others;
    std::vector<std::string> changes;
    for (const Constraint c : far.binding) {
        if (c != far.binding.front()) {
            others.push_back(ConstraintEcho(a, c));
        }
        changes.push_back(ChangeWords(a, c));
    }
    std::string text = "; " + ConstraintEcho(a, far.binding.front());
    if (!others.empty()) {
        text += " with " + JoinWithAnd(others);
    }
    std::string change;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        change += (i > 0 ? " or " : "") + changes[i];
    }
    return text + " allows only " + output + (far.boundIsLowest ? " >= " : " <= ") +
           FormatQuantity(far.bound, "V") + ": change " + change;
}

} // namespace

std::string FarFromTargetLines(const FindArguments& a) {
    const char* output = a.request.regulator ? "Vout" : "U2";
    const double wanted = a.request.regulator ? a.request.regulator->vout : a.request.u2;
    std::string text;
    for (const finder::FinderSection& section : a.result.sections) {
        const std::optional<finder::FarFromTarget> far =
            finder::FindFarFromTarget(a.request, section);
        if (!far) {
            continue;
        }
        text += kLead + std::string("the best divider of ") + std::to_string(section.parts) +
                " parts misses " + output + " = " + FormatQuantity(wanted, "V") + " by " +
                FormatDeviationText(far->deviation);
        if (!far->binding.empty()) {
            text += Binding(a, *far, output);
        }
        text += "\n";
    }
    return text;
}

} // namespace dravelin::cli
