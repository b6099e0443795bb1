// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <cstdio>
#include <optional>

// What the desktop program settles before Qt starts, so that it answers
// without a display and never ends in an abort.

// Exit statuses of the desktop program before its window opens.
inline constexpr int kStartExitSuccess = 0;
inline constexpr int kStartExitNoDisplay = 1;
inline constexpr int kStartExitUsage = 2;       // a command line option it does not accept
inline constexpr int kStartExitOutputError = 3; // stdout could not be written

// --help (or -h) and --version are answered on `out`: the status to end
// with, or nothing when the program is to start its window.
std::optional<int> AnswerInformationOptions(int argc, char** argv, std::FILE* out);

// The language of the window: `--lang de|en` (also `--lang=en`), else the
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). A value that names no
// language gives nothing, and one line on `err` that says so.
std::optional<dravelin::texts::Language> ChooseLanguage(int argc, char** argv, std::FILE* err);

// The one sentence that says no window can be opened and what to do instead.
void ReportNoDisplay(std::FILE* err);

// Whether a display is named at all: DISPLAY, WAYLAND_DISPLAY, or a Qt
// platform chosen with QT_QPA_PLATFORM (such as offscreen).
bool DisplayIsNamed();

// From here until the application object is fully made, Qt's fatal error
// about a display it could not open ends the program with ReportNoDisplay
// and kStartExitNoDisplay instead of an abort.
void ReportFailedDisplayAtStart();
