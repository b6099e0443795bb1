// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

// The dialogs are laid out in dialog units, which grow with the dialog font:
// a horizontal unit is a quarter of the average letter width, a vertical unit
// an eighth of the font's height.
struct DialogBaseUnits {
    int x; // average width of the 52 letters A-Z a-z, rounded, in pixels
    int y; // the font's height in pixels

    static DialogBaseUnits ForFont(const QFont& font);

    int ToPixelsX(int du) const;
    int ToPixelsY(int du) const;
    QRect ToPixels(int left, int top, int width, int height) const;
};

// The desktop's sans-serif font at the given point size (DejaVu Sans on
// Debian, as fontconfig picks it).
QFont DialogFont(int pointSize);

// The point size of both dialogs' font.
inline constexpr int kDialogFontPoints = 8;
