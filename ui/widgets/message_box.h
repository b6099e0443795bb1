// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A modal message with an OK button over the active window; its caption is
// the application's name. The text is shown as written, never as HTML: it
// may repeat a file's name or a line the user wrote.
void ShowMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// The same over `owner`, with the caption given.
void ShowMessage(QWidget* owner, const QString& caption, const QString& text,
                 QMessageBox::Icon icon);
