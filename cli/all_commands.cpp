// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/commands.h"

namespace dravelin::cli {

void RegisterAllCommands(CLI::App& app, CommandAction& action) {
    ConfigureRootCommand(app);
    RegisterCalcCommand(app, action);
    RegisterSeriesCommand(app, action);
    RegisterNearestCommand(app, action);
    RegisterApproxCommand(app, action);
    RegisterFindCommand(app, action);
}

} // namespace dravelin::cli
