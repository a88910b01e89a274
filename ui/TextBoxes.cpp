// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBoxes.h"

#include "Cp1252.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>

namespace quarvel {

namespace {
constexpr int CarriageReturn = 13;
}

int CharacterCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return CarriageReturn;
    // X11 gives Delete the text of character 127, yet Delete is an editing key like the arrows.
    if (event.key() == Qt::Key_Delete || event.text().isEmpty())
        return 0;
    return static_cast<unsigned char>(EncodeCp1252(event.text().left(1)).front());
}

void CaptureTextBox::mousePressEvent(QMouseEvent* event) {
    // The toolkit would take a third click for a selection of the whole line, and its release
    // would look up the line run together; here the third click leaves the double-click's word
    // selected and looked up, and neither its press nor its release reaches the box.
    if (event->button() == Qt::LeftButton && continuesMultiClick(*event)) {
        sinceDoubleClick_.invalidate();
        thirdClickHeld_ = true;
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void CaptureTextBox::mouseMoveEvent(QMouseEvent* event) {
    if (thirdClickHeld_) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
}

void CaptureTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && thirdClickHeld_) {
        thirdClickHeld_ = false;
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (releaseEndsDoubleClick_) {
        releaseEndsDoubleClick_ = false;
        return;
    }
    emit clicked();
}

void CaptureTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class selects the word under the pointer first.
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    releaseEndsDoubleClick_ = true;
    sinceDoubleClick_.start();
    doubleClickPlace_ = event->position().toPoint();
    emit doubleClicked();
}

bool CaptureTextBox::continuesMultiClick(const QMouseEvent& event) const {
    return sinceDoubleClick_.isValid() &&
           sinceDoubleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
           (event.position().toPoint() - doubleClickPlace_).manhattanLength() <
               QGuiApplication::styleHints()->startDragDistance();
}

void CaptureTextBox::keyPressEvent(QKeyEvent* event) {
    int code = CharacterCode(*event);
    if (code != 0) {
        emit characterTyped(code);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ShowOnlyBox::showOnly() {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No text cursor over a text that cannot be selected.
    viewport()->setCursor(Qt::ArrowCursor);
}

void ShowOnlyBox::wheelEvent(QWheelEvent* event) {
    // Past the text box's own handler, which zooms a read-only text on Ctrl and the wheel; the
    // window's reading zoom takes Ctrl and the wheel before they come here.
    QAbstractScrollArea::wheelEvent(event);
}

KeyStrip::KeyStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void KeyStrip::keyPressEvent(QKeyEvent* event) {
    int code = CharacterCode(*event);
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit characterTyped(code);
}

} // namespace quarvel
