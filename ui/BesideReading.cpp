// SPDX-License-Identifier: GPL-3.0-or-later
#include "BesideReading.h"

#include "Paradigm.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quarvel {

void PlaceBesideReading(QWidget& window, QWidget& reading) {
    const QScreen* screen = reading.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    // What the frame adds to the client area. Before the window is first mapped the system has
    // not said; the reading window's frame, from the same window manager, stands in for it.
    QSize decoration = window.frameGeometry().size() - window.size();
    if (decoration.isNull())
        decoration = reading.frameGeometry().size() - reading.geometry().size();
    const QRect place =
        PlaceBeside(reading.frameGeometry(), window.size() + decoration, available);
    window.move(place.topLeft());
    window.resize(place.size() - decoration);
}

void GrowWithWindow(QWidget& control, const layout::Rect& row, const layout::Rect& client,
                    const QWidget& window) {
    const QRect place = layout::Pixels(row);
    const QSize table = layout::Pixels(client).size();
    control.resize(std::max(place.width(), place.width() + window.width() - table.width()),
                   std::max(place.height(), place.height() + window.height() - table.height()));
}

} // namespace quarvel
