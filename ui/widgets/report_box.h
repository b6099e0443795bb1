// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// The main dialog's report: editable text without line wrap. Enter belongs
// to the dialog (its default button), Ctrl+Enter breaks the line, and Tab
// moves the focus on.
class ReportBox : public QPlainTextEdit {
public:
    explicit ReportBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
