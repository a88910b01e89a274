// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace quarvel {

// The toolkit's own style, with two changes. The focused push button is framed in black, whether
// the focus came by the keyboard or not, so that it stands out on the teal and the white of the
// windows. The arrow of the menu bar's extension is
// drawn here rather than read from a file: the read, at the creation of every menu bar, would
// make Qt load every image plugin it has.
class ReaderStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace quarvel
