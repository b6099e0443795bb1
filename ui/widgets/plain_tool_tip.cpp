// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/plain_tool_tip.h"

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    // Always marked up, so that Qt never takes the escaped text for plain
    // text and shows the entities themselves.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
