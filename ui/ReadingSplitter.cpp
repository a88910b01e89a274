// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingSplitter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace quarvel {

namespace {

// The bar's height, and what one key moves it by, in pixels.
constexpr int HandleHeight = 6;
constexpr int KeyStep = 8;
// Page Up and Page Down move the bar by 8 * 5 = 40 pixels.
constexpr int PageSteps = 5;

} // namespace

ReadingSplitterHandle::ReadingSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent) {
    // The focus comes by Tab alone: a click or a drag on the bar leaves it where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Divider"));
    setAccessibleDescription(
        QStringLiteral("The bar between the text and the dictionary entries. Up and Down move it"));
}

void ReadingSplitterHandle::keyPressEvent(QKeyEvent* event) {
    int by = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        by = -KeyStep;
        break;
    case Qt::Key_Down:
        by = KeyStep;
        break;
    case Qt::Key_PageUp:
        by = -KeyStep * PageSteps;
        break;
    case Qt::Key_PageDown:
        by = KeyStep * PageSteps;
        break;
    default:
        // Other keys go to the base class, which leaves them unaccepted, so that the parent
        // widgets still get them.
        QSplitterHandle::keyPressEvent(event);
        return;
    }
    // The bar's place in the splitter; the splitter keeps it within both sides' least heights.
    moveSplitter(y() + by);
    event->accept();
}

void ReadingSplitterHandle::paintEvent(QPaintEvent* event) {
    QSplitterHandle::paintEvent(event);
    // The frame is painted after the base class has drawn the bar, or the bar would cover it.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

ReadingSplitter::ReadingSplitter(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
    setHandleWidth(HandleHeight);
    // A side stops at its least height; a collapsible one would snap shut when the bar is pushed
    // further.
    setChildrenCollapsible(false);
    setOpaqueResize(true);
}

// QSplitter calls this for each widget added to it and owns the handle through its parent.
QSplitterHandle* ReadingSplitter::createHandle() {
    return new ReadingSplitterHandle(orientation(), this);
}

} // namespace quarvel
