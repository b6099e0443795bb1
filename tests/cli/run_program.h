// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace dravelin::cli::testing {

// What a run of a program left behind.
struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1; // the exit status; -1 if the program did not exit normally
};

// Runs `program` with `arguments` (without argv[0]), capturing stdout and
// stderr. With `stdoutPath` set, stdout goes to that file instead. The
// program gets this process' environment without its locale variables
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), so that its language does not
// depend on whoever runs the tests, and with `locale` ("LANG=en_US.UTF-8")
// added.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const char* stdoutPath = nullptr,
                      const std::vector<std::string>& locale = {});

// RunProgram for the dravelin-cli of this build.
ProgramRun RunCli(const std::vector<std::string>& arguments, const char* stdoutPath = nullptr);

// RunCli in a locale: `locale` as "LANG=en_US.UTF-8" entries.
ProgramRun RunCliInLocale(const std::vector<std::string>& locale,
                          const std::vector<std::string>& arguments);

} // namespace dravelin::cli::testing
