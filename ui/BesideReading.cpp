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
    window.move(PlaceBeside(reading.frameGeometry(), window.frameGeometry().size(), available));
}

void GrowWithWindow(QWidget& control, const layout::Rect& row, const layout::Rect& client,
                    const QWidget& window) {
    const QRect place = layout::Pixels(row);
    const QSize table = layout::Pixels(client).size();
    control.resize(std::max(place.width(), place.width() + window.width() - table.width()),
                   std::max(place.height(), place.height() + window.height() - table.height()));
}

} // namespace quarvel
