// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Layout.h"

class QWidget;

namespace quarvel {

// Moves a window beside the reading window, as the paradigm window is placed: to its right where
// the screen has room, else to its left, never over it where the screen allows.
void PlaceBesideReading(QWidget& window, QWidget& reading);

// Gives the control that the layout table's row places what the window has grown by beyond the
// client area of its table; never smaller than the row.
void GrowWithWindow(QWidget& control, const layout::Rect& row, const layout::Rect& client,
                    const QWidget& window);

} // namespace quarvel
