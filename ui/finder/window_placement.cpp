// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finder/window_placement.h"

#include <algorithm>

Placement PlaceBesideOwner(const QRect& ownerFrame, const QSize& windowFrame, const QRect& screen) {
    const QSize size = windowFrame.boundedTo(screen.size());
    const int screenEnd = screen.left() + screen.width(); // one past the last column
    const int ownerEnd = ownerFrame.left() + ownerFrame.width();
    Placement placement{ownerFrame.topLeft(), QRect(QPoint(), size)};
    // How far the dialog must move for the window to fit on either side;
    // 0 when it fits where the dialog is.
    const int rightShortfall = std::max(0, ownerEnd + kPlacementGap + size.width() - screenEnd);
    const int leftShortfall =
        std::max(0, screen.left() + size.width() + kPlacementGap - ownerFrame.left());
    const bool bothFit = ownerFrame.width() + kPlacementGap + size.width() <= screen.width();
    int ownerX = ownerFrame.left();
    bool right = true;
    if (rightShortfall == 0) {
        right = true;
    } else if (leftShortfall == 0) {
        right = false;
    } else if (bothFit) {
        right = rightShortfall <= leftShortfall;
        ownerX = right ? ownerFrame.left() - rightShortfall : ownerFrame.left() + leftShortfall;
    } else {
        ownerX = screen.left(); // too narrow: the window covers the dialog's right part
    }
    placement.owner.setX(ownerX);
    const int x =
        right ? ownerX + ownerFrame.width() + kPlacementGap : ownerX - kPlacementGap - size.width();
    const int y =
        std::clamp(ownerFrame.top(), screen.top(),
                   std::max(screen.top(), screen.top() + screen.height() - size.height()));
    placement.window.moveTo(std::clamp(x, screen.left(), screenEnd - size.width()), y);
    return placement;
}
