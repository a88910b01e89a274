// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace quarvel {

// The toolkit's own style, less the extension arrow of the menu bar, which four items never
// need: its icon is read from a file at the creation of every menu bar, and that read makes Qt
// load every image plugin it has.
class ReaderStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace quarvel
