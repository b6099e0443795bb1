// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives modal dialogs from inside their own event loops: a script runs once
// the dialog is up, and message boxes are answered by a timer.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

#include "ui/help_pages.h"
#include "ui/profile/profile.h"

class QDialog;
class QTemporaryDir;
class QWidget;

// The program's names, profile and help pages as the program has them, with
// the profile and the help folder in a temporary directory and a help opener
// that only records.
struct TestApplication {
    TestApplication();
    ~TestApplication();

    QString ProfilePath() const;
    void WriteProfile(const QByteArray& content) const;
    QByteArray ReadProfile() const;

    std::unique_ptr<QTemporaryDir> dir;
    Profile profile;
    HelpPages help;
    QStringList openedHelpPages;
    bool helpOpenerSucceeds = true;
};

// Runs dialog.exec(); `script` gets the dialog once it is shown. If the
// script leaves the dialog open it is rejected, and that counts as a failure
// of the script. Returns what exec returned.
int RunModal(QDialog& dialog, const std::function<void(QDialog&)>& script,
             bool scriptEndsDialog = true);

// Runs `then` with the modal dialog named `name` once it is the active modal
// window (for dialogs that code under test opens itself).
void WhenModalAppears(const QString& name, const std::function<void(QDialog&)>& then);

// What a message box showed before it was answered with OK.
struct SeenMessageBox {
    bool shown = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText; // how the box reads its text
};

// Answers the next message box that appears with OK.
std::shared_ptr<SeenMessageBox> AnswerNextMessageBox();

// The widget named `name` inside `window`.
template <typename Widget> Widget* Find(const QWidget& window, const char* name) {
    return window.findChild<Widget*>(QString::fromUtf8(name));
}

// Types into a field as the user would: select everything, then type.
void TypeInto(QWidget* field, const QString& text);

// The widget with the keyboard focus in the active modal window.
QWidget* FocusedInModalWindow();

// Sends a key to the widget that has the keyboard focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
