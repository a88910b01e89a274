// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace quarvel {

// Key preview for a top-level window: every key-down, auto-repeats included, is reported before
// the control with the focus sees it, and then goes on to that control untouched.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    // Watches the native window of the top-level widget from the moment the toolkit makes it.
    explicit KeyPreview(QWidget& window);

signals:
    // The Windows virtual-key code of F5 (116), 0 for every other key, and the modifier state
    // (Shift 1, Ctrl 2, Alt 4).
    void keyDown(int keyCode, int modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchNativeWindow();

    QWidget& window_;
    QPointer<QWindow> watched_;
};

// The Windows virtual-key code of F5, the one key the windows act on: 116 for F5, 0 for any
// other key.
int VirtualKeyCode(int qtKey);
// Shift 1, Ctrl 2, Alt 4.
int ModifierState(Qt::KeyboardModifiers modifiers);

} // namespace quarvel
