// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <CLI/CLI.hpp>

#include <concepts>
#include <functional>
#include <ostream>
#include <utility>

namespace dravelin::cli {

// What the chosen subcommand does once the command line has been read: writes
// its result to `out`, any explanation of a missing result to `err`, and
// returns the exit status (exit_status.h). A subcommand whose output has a
// language takes it as a third argument (--lang, else the locale); one that
// has nothing to explain may set a function of `out` alone.
class CommandAction {
public:
    CommandAction() = default;

    template <typename F>
    requires std::invocable<F&, std::ostream&, std::ostream&, texts::Language> CommandAction&
    operator=(F run) {
        run_ = std::move(run);
        return *this;
    }

    template <typename F>
    requires(std::invocable<F&, std::ostream&, std::ostream&> &&
             !std::invocable<F&, std::ostream&, std::ostream&, texts::Language>) CommandAction&
    operator=(F run) {
        run_ = [run = std::move(run)](std::ostream& out, std::ostream& err,
                                      texts::Language) mutable { return run(out, err); };
        return *this;
    }

    template <typename F>
    requires(std::invocable<F&, std::ostream&> &&
             !std::invocable<F&, std::ostream&, std::ostream&>) CommandAction&
    operator=(F run) {
        run_ = [run = std::move(run)](std::ostream& out, std::ostream&, texts::Language) mutable {
            return run(out);
        };
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(run_); }

    int operator()(std::ostream& out, std::ostream& err, texts::Language language) const {
        return run_(out, err, language);
    }

private:
    std::function<int(std::ostream& out, std::ostream& err, texts::Language language)> run_;
};

// Sets up the root command: its name and description, --version (with the
// licence), --lang, exactly one subcommand required, and argument errors reported
// with the usage of the subcommand concerned and, for a mistyped option or
// subcommand, the nearest valid one.
void ConfigureRootCommand(CLI::App& app);

// Parses the arguments and runs the action that the chosen subcommand has put
// into `action`. Help and version go to `out` with status 0; argument errors
// go to `err` with status 2; output that cannot be written gives status 3.
// An empty value written with "=" ("--u1=") is reported as empty. The action
// speaks the language of --lang, else `localeLanguage`.
int RunCommandLine(CLI::App& app, int argc, const char* const* argv, const CommandAction& action,
                   std::ostream& out, std::ostream& err, texts::Language localeLanguage);

} // namespace dravelin::cli
