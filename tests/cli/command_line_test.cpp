// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a whole, run in-process: the correction offered for a
// mistyped subcommand whatever follows it, and "--", after which every word
// is a value.
#include "cli/command_line.h"
#include "cli/commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The program's command line, set up as main() sets it up.
Outcome RunCommand(const std::vector<std::string>& arguments) {
    CLI::App app;
    CommandAction action;
    RegisterAllCommands(app, action);
    std::vector<const char*> argv{"dravelin-cli"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = RunCommandLine(app, static_cast<int>(argv.size()), argv.data(), action, out, err,
                                dravelin::texts::Language::kGerman);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

struct SuggestionCase {
    std::vector<std::string> arguments;
    std::string suggestion;
};

std::ostream& operator<<(std::ostream& out, const SuggestionCase& c) {
    return out << Joined(c.arguments);
}

class Suggestion : public ::testing::TestWithParam<SuggestionCase> {};

TEST_P(Suggestion, NamesTheNearestSubcommandOrOption) {
    const Outcome run = RunCommand(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("; did you mean '" + GetParam().suggestion + "'?"), std::string::npos)
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Suggestion,
    ::testing::Values(SuggestionCase{{"calcc"}, "calc"},
                      // The options that follow belong to the subcommand meant.
                      SuggestionCase{{"calcc", "--u1", "12", "--u2", "5", "--r1", "10k"}, "calc"},
                      SuggestionCase{{"nearset", "--series", "12", "1k"}, "nearest"},
                      SuggestionCase{{"aprox", "--pairs", "100"}, "approx"},
                      SuggestionCase{{"--verison"}, "--version"},
                      SuggestionCase{{"calc", "--u3", "1", "--u2", "5"}, "--u1"}));

// "--" ends the options: the words after it are the subcommand's values, as
// they would be without it, and a word that looks like an option is a value
// there too.
struct SeparatorCase {
    std::vector<std::string> withSeparator;
    std::vector<std::string> without;
    int status = 0; // 1 where a value gets no answer
};

std::ostream& operator<<(std::ostream& out, const SeparatorCase& c) {
    return out << Joined(c.withSeparator);
}

class Separator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(Separator, TakesTheWordsAfterItAsValues) {
    const Outcome with = RunCommand(GetParam().withSeparator);
    const Outcome without = RunCommand(GetParam().without);
    ASSERT_EQ(without.status, GetParam().status) << without.err;
    EXPECT_EQ(with.status, GetParam().status) << with.err;
    EXPECT_EQ(with.err, "");
    EXPECT_EQ(with.out, without.out);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Separator,
    ::testing::Values(SeparatorCase{{"nearest", "--", "5"}, {"nearest", "5"}},
                      SeparatorCase{{"nearest", "--raw", "--", "5", "1k"},
                                    {"nearest", "--raw", "5", "1k"}},
                      SeparatorCase{{"nearest", "12", "--", "5"}, {"nearest", "12", "5"}},
                      SeparatorCase{{"nearest", "5", "--", "6"}, {"nearest", "5", "6"}},
                      SeparatorCase{{"approx", "--", "100"}, {"approx", "100"}},
                      SeparatorCase{{"approx", "--pairs", "--", "-5", "100"},
                                    {"approx", "--pairs", "-5", "100"},
                                    1},
                      SeparatorCase{{"approx", "--", "-R47"}, {"approx", "-R47"}, 1},
                      SeparatorCase{{"series", "--", "E12"}, {"series", "E12"}}));

struct RefusedCase {
    std::vector<std::string> arguments;
    std::vector<std::string> mentioned; // texts stderr must contain
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << Joined(c.arguments);
}

class AfterSeparator : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AfterSeparator, RefusesWhatIsNoValue) {
    const Outcome run = RunCommand(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    for (const std::string& text : GetParam().mentioned) {
        EXPECT_NE(run.err.find(text), std::string::npos) << text << " not in: " << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AfterSeparator,
    ::testing::Values(
        // An option's name after "--" is no option: --raw is a value that is invalid.
        RefusedCase{{"nearest", "5", "--", "--raw"}, {"X", "invalid value '--raw'"}},
        RefusedCase{{"approx", "--", "100", "--pairs"}, {"X", "invalid value '--pairs'"}},
        RefusedCase{{"nearest", "--", "--help"}, {"X", "invalid value '--help'"}},
        RefusedCase{{"nearest", "--", "5", "--"}, {"X", "invalid value '--'"}},
        RefusedCase{{"nearest", "--", "-5"}, {"'-5'", "positive"}},
        RefusedCase{{"nearest", "--"}, {"X"}}, RefusedCase{{"approx", "12", "--"}, {"X"}}));

// The positional behind "--" stays out of sight: the usage line and the
// positionals of the help show the series and the values only.
class ValueCommandHelp : public ::testing::TestWithParam<std::string> {};

TEST_P(ValueCommandHelp, ShowsTheSeriesAndTheValuesOnly) {
    const Outcome run = RunCommand({GetParam(), "--help"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nUsage: dravelin-cli " + GetParam() + " [OPTIONS] [S] X...\n"),
              std::string::npos)
        << run.out;
    const std::string::size_type from = run.out.find("\nPositionals:\n");
    const std::string::size_type to = run.out.find("\n\n", from + 1);
    ASSERT_NE(from, std::string::npos) << run.out;
    std::istringstream section(run.out.substr(from, to - from));
    std::vector<std::string> names;
    for (std::string line; std::getline(section, line);) {
        if (line.rfind("  ", 0) == 0) {
            names.push_back(line.substr(2, line.find("  ", 2) - 2));
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"S", "X VALUE ... REQUIRED"}));
    // No empty group leaves a blank line of its own.
    EXPECT_EQ(run.out.find("\n\n\n"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Runs, ValueCommandHelp, ::testing::Values("nearest", "approx"));

} // namespace
} // namespace dravelin::cli
