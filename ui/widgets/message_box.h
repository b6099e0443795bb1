// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

// A modal message with an OK button over the active window; its caption is
// the application's name.
void ShowMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);
