// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EditableTextBox.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

class QKeyEvent;

namespace quarvel {

// The character code of a key press as the core counts it: 13 for Enter (and any key that types
// a carriage return), the code page 1252 byte of the typed character otherwise, 0 when the key
// types no character (Delete included, whatever text the system gives it).
int CharacterCode(const QKeyEvent& event);

// A multi-line text box that reports clicks, double-clicks and typed characters. A slot of
// characterTyped may set the code to 0 to swallow the key. A third click right after a
// double-click, at its place, does nothing: the double-click's word stays selected.
class CaptureTextBox : public EditableTextBox {
    Q_OBJECT

public:
    explicit CaptureTextBox(QWidget* parent) : EditableTextBox(parent) {}

signals:
    void clicked();
    void doubleClicked();
    void characterTyped(int& code);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A press soon after a double-click and at its place: the third click of a multi-click.
    bool continuesMultiClick(const QMouseEvent& event) const;

    // The release that ends a double-click is not a click of its own.
    bool releaseEndsDoubleClick_ = false;
    // The press of a third click was passed over; so is its release.
    bool thirdClickHeld_ = false;
    // When and where the last double-click was.
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickPlace_;
};

// A multi-line box that only shows its text: it never takes the focus and the user can neither
// select nor edit its text, but can scroll it with the wheel or the vertical scroll bar, which
// appears only while the text needs more lines than the box shows.
class ShowOnlyBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ShowOnlyBox(QWidget* parent) : QPlainTextEdit(parent) {}
    // Makes the box as told above; called once the layout has given it its place and colours.
    void showOnly();

protected:
    // The wheel scrolls; the toolkit's zoom of this box alone on Ctrl and the wheel is left out,
    // as the window zooms its reading boxes together (ReadingZoom).
    void wheelEvent(QWheelEvent* event) override;
};

// An empty area that can take the focus and reports the keys that type a character. Other keys
// do nothing here; Tab moves the focus as usual.
class KeyStrip : public QWidget {
    Q_OBJECT

public:
    explicit KeyStrip(QWidget* parent);

signals:
    void characterTyped(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quarvel
