#pragma once

#include "EditableTextBox.h"

#include <QWidget>

class QKeyEvent;

namespace quarvel {

// The character code of a key press as the core counts it: 13 for Enter (and any key that types
// a carriage return), the code page 1252 byte of the typed character otherwise, 0 when the key
// types no character.
int CharacterCode(const QKeyEvent& event);

// A multi-line text box that reports clicks, double-clicks and typed characters. A slot of
// characterTyped may set the code to 0 to swallow the key.
class CaptureTextBox : public EditableTextBox {
    Q_OBJECT

public:
    explicit CaptureTextBox(QWidget* parent) : EditableTextBox(parent) {}

signals:
    void clicked();
    void doubleClicked();
    void characterTyped(int& code);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The release that ends a double-click is not a click of its own.
    bool releaseEndsDoubleClick_ = false;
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
