// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/exit_status.h"
#include "cli/language_option.h"
#include "cli/suggestion.h"
#include "dravelin_version.h"
#include "solver/echo_text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::cli {

namespace {

constexpr const char* kProgramName = "dravelin-cli";

constexpr const char* kLicence =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.";

// CLI11 words a repeated option as "--u1: At Most 1 required but received 2";
// this says it as a sentence.
std::string PlainMessage(const CLI::Error& error) {
    const std::string message = error.what();
    const std::string::size_type atMost = message.find(": At Most ");
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
        atMost != std::string::npos) {
        return message.substr(0, atMost) + " is given more than once; give it once";
    }
    return message;
}

constexpr std::string_view kSeparator = "--";

// The words of the command line after its first "--", which are values
// whatever they look like.
std::vector<std::string> WordsAfterSeparator(int argc, const char* const* argv) {
    std::vector<std::string> words;
    bool after = false;
    for (int i = 1; i < argc; ++i) {
        if (after) {
            words.emplace_back(argv[i]);
        }
        after = after || argv[i] == kSeparator;
    }
    return words;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The correction to offer for the words nobody took. At the root the first
// word near a subcommand or option: a mistyped subcommand comes first, and the
// options after it ("calcc --u1 12") are that subcommand's, unknown to the
// root. In a subcommand its first unknown option ("calc --u3 1" leaves "--u3"
// and "1"); when that came after "--", no spelling of it would have been an
// option, and the correction says so instead of naming one.
std::string CorrectionFor(const CLI::App& command, bool isRoot,
                          const std::vector<std::string>& words,
                          const std::vector<std::string>& afterSeparator) {
    for (const std::string& word : words) {
        const bool isOption = word.size() > 1 && word.front() == '-';
        if (!isRoot && !isOption) {
            continue;
        }
        if (!isRoot && Contains(afterSeparator, word)) {
            return "; '--' ended the options, so '" + word + "' was read as a value";
        }
        std::string suggestion = SuggestionFor(command, word);
        if (!isRoot || !suggestion.empty()) {
            return suggestion;
        }
    }
    return {};
}

// The error, the usage of the subcommand it concerns (or of the program) and
// where to find more, for stderr.
std::string DescribeFailure(const CLI::App* root, const CLI::Error& error,
                            const std::vector<std::string>& afterSeparator) {
    const CLI::App* concerned = root;
    std::string name = kProgramName;
    if (!root->get_subcommands().empty()) {
        concerned = root->get_subcommands().front();
        name += " " + concerned->get_name();
    }
    std::string message = PlainMessage(error);
    // Arguments nobody took stay with the subcommand, or come back to the
    // root. Without a subcommand CLI11 reports the missing subcommand first;
    // a mistyped one ("dravelin-cli serie 12") is the more useful thing to
    // name. Subcommands that take values as extra arguments (nearest, approx)
    // report unknown options themselves.
    std::vector<std::string> unexpected = root->remaining();
    if (unexpected.empty() && concerned != root && !concerned->get_allow_extras()) {
        unexpected = concerned->remaining();
    }
    if (!unexpected.empty() &&
        (concerned == root || dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr)) {
        std::string words;
        for (const std::string& word : unexpected) {
            words += (words.empty() ? "" : " ") + word;
        }
        message = (unexpected.size() > 1 ? "The following arguments were not expected: "
                                         : "The following argument was not expected: ") +
                  words + CorrectionFor(*concerned, concerned == root, unexpected, afterSeparator);
    }
    std::string usage;
    if (const auto* formatter =
            dynamic_cast<const CLI::Formatter*>(concerned->get_formatter().get())) {
        usage = formatter->make_usage(concerned, name);
    }
    // The message repeats arguments: never raw to the terminal.
    return std::string(kProgramName) + ": " + EscapeControls(message) + "\n" + usage + "Run '" +
           name + " --help' for more information.\n";
}

// The arguments for CLI11, which takes them last first. "--u1=" (an empty
// value after "=") becomes "--u1" and an empty argument, so that the option
// receives its empty value; CLI11 itself would take the next argument
// ("--u2") as the value.
std::vector<std::string> ArgumentsForParsing(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    bool afterSeparator = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        afterSeparator = afterSeparator || argument == kSeparator;
        const bool emptyAfterEquals = !afterSeparator && argument.size() > 3 &&
                                      argument.substr(0, 2) == "--" &&
                                      argument.find('=') == argument.size() - 1;
        if (emptyAfterEquals) {
            arguments.emplace_back(argument.substr(0, argument.size() - 1));
            arguments.emplace_back();
        } else {
            arguments.emplace_back(argument);
        }
    }
    return {arguments.rbegin(), arguments.rend()};
}

// Flushes `out`; false, with a message on `err`, when it could not be written.
bool Written(std::ostream& out, std::ostream& err) {
    out.flush();
    if (!out) {
        err << kProgramName << ": cannot write the output\n";
        return false;
    }
    return true;
}

} // namespace

void ConfigureRootCommand(CLI::App& app) {
    app.name(kProgramName);
    app.description("Voltage dividers and standard resistor values (E3 to E192) for terminals "
                    "and scripts.");
    app.set_version_flag("--version",
                         std::string(kProgramName) + " " + DRAVELIN_VERSION + "\n" + kLicence,
                         "Print the version and the licence and exit");
    AddLanguageOption(app);
    app.require_subcommand(1);
    app.failure_message([](const CLI::App* root, const CLI::Error& error) {
        return DescribeFailure(root, error, {});
    });
    app.footer("The command line's own words (help, errors, the lines of nearest and approx) "
               "are English; the calc report and the rows of find follow --lang (German by "
               "default in a German or C locale).\nExit status: 0 result, 1 message or no result, 2 bad arguments, "
               "3 output could not be written.");
}

int RunCommandLine(CLI::App& app, int argc, const char* const* argv, const CommandAction& action,
                   std::ostream& out, std::ostream& err, texts::Language localeLanguage) {
    std::vector<std::string> arguments = ArgumentsForParsing(argc, argv);
    app.failure_message([afterSeparator = WordsAfterSeparator(argc, argv)](
                            const CLI::App* root, const CLI::Error& error) {
        return DescribeFailure(root, error, afterSeparator);
    });
    try {
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 has its own exit codes per error; here every error is a usage error.
        const bool helpOrVersion = app.exit(error, out, err) == 0;
        if (!helpOrVersion) {
            return kExitUsage;
        }
        return Written(out, err) ? kExitSuccess : kExitOutputError;
    }
    if (!action) {
        return kExitUsage; // unreachable while one subcommand is required
    }
    const int status = action(out, err, ChosenLanguage(app, localeLanguage));
    return Written(out, err) ? status : kExitOutputError;
}

} // namespace dravelin::cli
