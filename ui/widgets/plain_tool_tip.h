// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A tooltip that shows `text` literally. A tooltip has no text format of its
// own: Qt guesses HTML from the text, so a field value like "<img ...>" or
// "&lt;" would be drawn as markup. Here the text is escaped and wrapped in a
// paragraph that keeps its spaces and line breaks; an empty text stays empty
// (no tooltip).
QString PlainToolTip(const QString& text);
