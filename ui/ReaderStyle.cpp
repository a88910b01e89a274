// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderStyle.h"

namespace quarvel {

QIcon ReaderStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon();
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace quarvel
