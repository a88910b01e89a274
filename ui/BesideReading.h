// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Layout.h"

class QWidget;

namespace quarvel {

// Moves a window beside the reading window, on the side of the screen that has room, narrowed or
// shortened to that room when the window is larger (PlaceBeside); the paradigm window is placed
// so too.
void PlaceBesideReading(QWidget& window, QWidget& reading);

// Gives the control that the layout table's row places what the window has grown by beyond the
// client area of its table; never smaller than the row.
void GrowWithWindow(QWidget& control, const layout::Rect& row, const layout::Rect& client,
                    const QWidget& window);

} // namespace quarvel
