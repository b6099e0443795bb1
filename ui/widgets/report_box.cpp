// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/report_box.h"

#include <QKeyEvent>

// Sets up a plain text editor for use inside a dialog and sorts out its Enter keys. What the
// editor handles itself stays with the base class; an ignored event travels on to the parent
// widget.
ReportBox::ReportBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ReportBox::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key, Key_Enter the one on the keypad; both count.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter) {
        QPlainTextEdit::keyPressEvent(event);
    } else if ((event->modifiers() & Qt::ControlModifier) != 0) {
        insertPlainText(QStringLiteral("\n"));
        // Accepted, so that the key does not also reach the dialog and press its button.
        event->accept();
    } else {
        event->ignore(); // the dialog presses its default button
    }
}
