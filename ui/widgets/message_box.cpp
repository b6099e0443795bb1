// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/message_box.h"

#include <QApplication>

// Shows a modal message and returns once the user has closed it. The short form fills in the
// active window and the application's name and passes on to the full form, which builds the box on
// the stack and runs it.
void ShowMessage(const QString& text, QMessageBox::Icon icon) {
    ShowMessage(QApplication::activeWindow(), QCoreApplication::applicationName(), text, icon);
}

void ShowMessage(QWidget* owner, const QString& caption, const QString& text,
                 QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("message"));
    box.setTextFormat(Qt::PlainText); // else Qt guesses HTML from the text
    box.exec();
}
