// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/res/images.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// One device pixel per image pixel.
QPixmap Render(const QString& path, int width, int height) {
    QSvgRenderer renderer(path);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon ProgramIcon() {
    const QString drawing = QStringLiteral(":/dravelin/icon.svg");
    // The small image is drawn from the same drawing; it was designed for it.
    QIcon icon;
    icon.addPixmap(Render(drawing, 32, 32));
    icon.addPixmap(Render(drawing, 16, 16));
    return icon;
}

QPixmap CircuitPicture() {
    return Render(QStringLiteral(":/dravelin/circuit.svg"), 174, 142);
}
