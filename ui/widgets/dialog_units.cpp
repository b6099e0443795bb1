// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/dialog_units.h"

#include <QFontMetrics>

namespace {

// du · base / divisor, rounded half away from zero.
int Scale(int du, int base, int divisor) {
    // Widened before the multiplication, so that the product of two ints cannot overflow.
    const long long product = static_cast<long long>(du) * base;
    const long long half = divisor / 2;
    // Integer division cuts toward zero, so half is added to the magnitude and the sign put back
    // afterwards: du 7 with base 6 and divisor 4 gives (42 + 2) / 4 = 11, and du -7 gives -11.
    return static_cast<int>(product >= 0 ? (product + half) / divisor
                                         : -((-product + half) / divisor));
}

} // namespace

DialogBaseUnits DialogBaseUnits::ForFont(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Adding 26, half of 52, rounds the average to the nearest pixel: a total of 338 gives 364 /
    // 52 = 7.
    return {(letters + 26) / 52, metrics.height()};
}

int DialogBaseUnits::ToPixelsX(int du) const {
    return Scale(du, x, 4);
}

int DialogBaseUnits::ToPixelsY(int du) const {
    return Scale(du, y, 8);
}

// Position and size are rounded separately. With x = 6, left 1 and width 1 become 2 pixels each
// and end at 4, while ToPixelsX(2) is 3, so neighbouring controls may be a pixel apart or overlap.
QRect DialogBaseUnits::ToPixels(int left, int top, int width, int height) const {
    return {ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height)};
}

QFont DialogFont(int pointSize) {
    QFont font(QStringLiteral("Sans Serif"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
