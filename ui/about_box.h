// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <QDialog>

class HelpPages;

// "Info über Dravelin": the program's name and version and three credit
// lines, with the icon; modal over the main dialog.
class AboutBox : public QDialog {
public:
    AboutBox(const HelpPages& help, dravelin::texts::Language language, QWidget* owner);
};
