// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <QString>

class HelpPages;
class Profile;

// Gives Qt and the desktop the program's name "Dravelin" (its messages'
// caption and the folder of its profile) and the desktop entry it belongs to.
void NameTheProgram();

// The profile file: Dravelin.INI in the program's configuration folder.
QString ProfileFile();

// Runs the main dialog, a window of its own, in the language of the help;
// the program ends with it.
void RunMainDialog(const Profile& profile, const HelpPages& help);

// The desktop program once a display is known to be named, in `language`:
// Qt with its own dialogs' texts in that language (German where Qt has them),
// then the main dialog. Returns the exit status.
int RunDesktopProgram(int argc, char** argv, dravelin::texts::Language language);
