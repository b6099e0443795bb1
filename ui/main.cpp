// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_program.h"
#include "ui/start_up.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Help and version need no display, so they are answered before Qt starts.
    if (const auto status = AnswerInformationOptions(argc, argv, stdout)) {
        return *status;
    }
    const auto language = ChooseLanguage(argc, argv, stderr);
    if (!language) {
        return kStartExitUsage;
    }
    if (!DisplayIsNamed()) {
        ReportNoDisplay(stderr);
        return kStartExitNoDisplay;
    }
    ReportFailedDisplayAtStart();
    return RunDesktopProgram(argc, argv, *language);
}
