// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/find_nothing_fits.h"

#include "cli/english_list.h"
#include "cli/find_options.h"
#include "solver/echo_text.h"

#include <vector>

namespace dravelin::cli {

namespace {

// Turns the counts of a search whose limits left no divider into lines for stderr, echoing each
// limit's option and value through LimitOption and LimitValue.
constexpr const char* kLead = "dravelin-cli: find: ";

std::string Dividers(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " divider" : " dividers");
}

// "812 of 840 dividers", "all 840 dividers"; counted over the best of each
// section when a section reached the finder's cap.
std::string Removed(std::size_t removed, const finder::NothingFits& why) {
    const std::string over =
        why.capped ? "the " + std::to_string(why.candidates) + " best " : std::string();
    // Equal counts mean that this limit alone removes every candidate: 840 of 840 reads "all 840
    // dividers", 1 of 1 "the 1 divider".
    if (removed == why.candidates) {
        return (why.candidates == 1 ? "the " : "all ") + over +
               (why.capped ? "dividers" : Dividers(why.candidates));
    }
    return std::to_string(removed) + " of " + over +
           (why.capped ? "dividers" : Dividers(why.candidates));
}

std::string Echo(const FindArguments& a, finder::Limit limit) {
    return std::string(LimitOption(limit)) + " " + EchoText(LimitValue(a, limit).text);
}

} // namespace

std::string WhyNothingFits(const finder::NothingFits& why, const FindArguments& a) {
    // Without this return, a limit with a count of zero would be reported as having removed "all 0
    // dividers".
    if (why.candidates == 0) {
        return {};
    }
    std::string text;
    std::vector<std::string> limits;
    for (const finder::LimitCount& count : why.removedBy) {
        limits.push_back(Echo(a, count.limit));
        text += kLead + limits.back() + " removed " + Removed(count.removed, why) + "\n";
    }
    if (why.together) {
        // The lead and the literal are both character pointers, so one must become a std::string
        // before + can join them.
        text += kLead + std::string("none meets ") + JoinWithAnd(limits) + " together\n";
    }
    return text;
}

} // namespace dravelin::cli
