// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/dialog_units.h"

#include <QString>
#include <Qt>

class QDialog;
class QLabel;
class QPixmap;
class QPoint;
class QRect;

// A dialog's frame: title, close box and the window menu's hint, no
// maximise or minimise box.
inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

// Gives the dialog its font and its fixed size in dialog units; returns the
// units to place its controls with.
DialogBaseUnits UseDialogFont(QDialog& dialog, int cx, int cy);

// A static text shown as written (an ampersand is no access key), aligned at
// the top and wrapped.
QLabel* MakeLabel(QDialog& dialog, const QString& name, const QString& text,
                  Qt::Alignment horizontal, const QRect& area);

// An image at its own pixel size, with a sunken one-pixel edge if asked.
QLabel* MakePicture(QDialog& dialog, const QString& name, const QPixmap& image, bool sunken,
                    const QPoint& at);
