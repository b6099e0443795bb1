// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window "Alternativen" opens beside the main dialog (its owner) so
// that it covers none of the dialog's fields and buttons: to the right of the
// dialog, else to its left; when neither side has room but the screen holds
// both side by side, the dialog moves over just as far as needed, to the side
// that needs the shorter move. Only a screen too narrow for both leaves them
// overlapping. All rectangles are frame geometries in screen coordinates.
struct Placement {
    QPoint owner; // the dialog's new top left (unchanged when it need not move)
    QRect window; // the window's frame, no larger than the screen
};

inline constexpr int kPlacementGap = 8;

Placement PlaceBesideOwner(const QRect& ownerFrame, const QSize& windowFrame, const QRect& screen);
