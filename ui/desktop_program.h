// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class HelpPages;
class Profile;

// Gives Qt and the desktop the program's name "Dravelin" (its messages'
// caption and the folder of its profile) and the desktop entry it belongs to.
void NameTheProgram();

// The profile file: Dravelin.INI in the program's configuration folder.
QString ProfileFile();

// Runs the main dialog, a window of its own; the program ends with it.
void RunMainDialog(const Profile& profile, const HelpPages& help);

// The desktop program once a display is known to be named: Qt with the
// German texts of its own dialogs, then the main dialog. Returns the exit status.
int RunDesktopProgram(int argc, char** argv);
