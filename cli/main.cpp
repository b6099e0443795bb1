// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/language_option.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace dravelin::cli;
    CLI::App app;
    CommandAction action;
    RegisterAllCommands(app, action);
    return RunCommandLine(app, argc, argv, action, std::cout, std::cerr, LocaleLanguage());
}
