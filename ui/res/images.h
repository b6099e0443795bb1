// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's drawings, rendered at their own pixel sizes so that they
// keep those sizes on any screen.

// The program icon: 32 x 32 pixels, and 16 x 16 drawn from the same drawing.
QIcon ProgramIcon();

// The circuit of the main dialog, 174 x 142 pixels.
QPixmap CircuitPicture();
