// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/suggestion.h"

#include <algorithm>
#include <cstddef>

namespace dravelin::cli {

namespace {

// Edit distance with swaps of neighbouring characters (optimal string
// alignment): "nearset" is one slip from "nearest", not two.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * columns);
    auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) {
        at(i, 0) = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        at(0, j) = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
            }
        }
    }
    return at(a.size(), b.size());
}

std::string_view WithoutDashes(std::string_view word) {
    while (!word.empty() && word.front() == '-') {
        word.remove_prefix(1);
    }
    return word;
}

} // namespace

std::string NearestCandidate(std::string_view word, const std::vector<std::string>& candidates) {
    const std::string_view core = WithoutDashes(word);
    const std::size_t allowed = std::max<std::size_t>(1, (core.size() + 2) / 4);
    std::string best;
    std::size_t bestDistance = allowed + 1;
    const bool wordIsOption = !word.empty() && word.front() == '-';
    for (const std::string& candidate : candidates) {
        // An option is never taken for a subcommand, nor the other way round.
        if (wordIsOption != (!candidate.empty() && candidate.front() == '-')) {
            continue;
        }
        const std::size_t distance = EditDistance(core, WithoutDashes(candidate));
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<std::string> OptionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            names.push_back("--" + name);
        }
    }
    return names;
}

std::vector<std::string> SubcommandNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::App* subcommand : command.get_subcommands({})) {
        names.push_back(subcommand->get_name());
    }
    return names;
}

std::string SuggestionFor(const CLI::App& command, const std::string& unknown) {
    const bool isOption = unknown.size() > 1 && unknown.front() == '-';
    // "--pairx=3" is the option "--pairx" with a value.
    const std::string word = isOption ? unknown.substr(0, unknown.find('=')) : unknown;
    // A setting of the whole program (--lang) written after the subcommand.
    const CLI::App* root = command.get_parent();
    const CLI::Option* rootOption =
        isOption && root != nullptr ? root->get_option_no_throw(word) : nullptr;
    if (rootOption != nullptr && rootOption->get_expected_min() > 0) {
        return "; " + word + " is given before the subcommand: '" + root->get_name() + " " +
               word + " ... " + command.get_name() + " ...'";
    }
    const std::string nearest =
        NearestCandidate(word, isOption ? OptionNames(command) : SubcommandNames(command));
    return nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?";
}

} // namespace dravelin::cli
