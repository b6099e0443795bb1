// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/dialog_parts.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>

// Gives a dialog its font and fixed size and makes the labels and pictures that stand on it. The
// font is set before the units are measured, so the size and every control placed with the
// returned units follow the same font. Both makers parent the label to the dialog, which then owns
// and deletes it, and keep it out of the keyboard focus.
DialogBaseUnits UseDialogFont(QDialog& dialog, int cx, int cy) {
    dialog.setFont(DialogFont(kDialogFontPoints));
    const DialogBaseUnits units = DialogBaseUnits::ForFont(dialog.font());
    dialog.setFixedSize(units.ToPixelsX(cx), units.ToPixelsY(cy));
    return units;
}

QLabel* MakeLabel(QDialog& dialog, const QString& name, const QString& text,
                  Qt::Alignment horizontal, const QRect& area) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->setGeometry(area);
    return label;
}

QLabel* MakePicture(QDialog& dialog, const QString& name, const QPixmap& image, bool sunken,
                    const QPoint& at) {
    auto* label = new QLabel(&dialog);
    label->setObjectName(name);
    label->setPixmap(image);
    if (sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    label->setFocusPolicy(Qt::NoFocus);
    // The picture's own size, plus its edge.
    const int edge = label->frameWidth();
    // frameWidth is read after the frame is set: a sunken 32 by 32 image gets 34 by 34 pixels, an
    // unframed one stays at 32 by 32.
    label->setGeometry(at.x(), at.y(), image.width() + 2 * edge, image.height() + 2 * edge);
    return label;
}
