// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderStyle.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QStyleOption>

namespace quarvel {

namespace {

// Alters the base style at two points and leaves the rest to it. Requests for the two menu
// extension icons are answered with a picture painted on the spot in the palette's button text
// colour. Controls are painted by the base style first, and a focused push button then gets its
// frame on top, so the base painting can't cover it.
constexpr int FrameWidth = 2;
constexpr int ArrowSize = 16;

// Two chevrons pointing the way the bar's hidden items lie.
QIcon ExtensionArrow(const QPalette& palette, bool horizontal) {
    QPixmap picture(ArrowSize, ArrowSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 1.5));
    // The turn takes (x, y) to (16 - y, x): the tip at (7.5, 8) lands on (8, 7.5), so the chevrons
    // point down and stay inside the picture.
    if (!horizontal) {
        painter.translate(ArrowSize, 0);
        painter.rotate(90);
    }
    for (int x : {4, 9}) {
        const QPointF tip[] = {{x * 1.0, 4.0}, {x + 3.5, 8.0}, {x * 1.0, 12.0}};
        painter.drawPolyline(tip, 3);
    }
    return QIcon(picture);
}

} // namespace

QIcon ReaderStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
        return ExtensionArrow(palette, which == SP_ToolBarHorizontalExtensionButton);
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

void ReaderStyle::drawControl(ControlElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(Qt::black, FrameWidth));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so with a width of 2 the rectangle moves in by 1 to keep
    // the whole frame inside the button.
    const int inset = FrameWidth / 2;
    painter->drawRect(option->rect.adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

} // namespace quarvel
