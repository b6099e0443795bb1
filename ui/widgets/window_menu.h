// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/language.h"

#include <QMenu>

class QDialog;

// The window menu a dialog carries itself: Linux window managers keep their
// title-bar menu to themselves. It opens with Alt+Space or a right click on
// the dialog's background (controls keep their own menus) and starts with
// "Schließen" (Alt+F4, also without the menu open), which closes the dialog
// as its close box does. A dialog appends its own entries.
class WindowMenu : public QMenu {
public:
    WindowMenu(QDialog& dialog, dravelin::texts::Language language);
};
