// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPreview.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace quarvel {

KeyPreview::KeyPreview(QWidget& window) : QObject(&window) {
    window.winId();
    window.windowHandle()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // The toolkit offers every key-down to the window as a shortcut override first, once per
    // key-down and before the focused control, shortcuts and access keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit keyDown(VirtualKeyCode(key->key()), ModifierState(key->modifiers()));
    }
    return QObject::eventFilter(watched, event);
}

int VirtualKeyCode(int qtKey) {
    // F5, the language key, is the one key the windows act on.
    constexpr int F5 = 116;
    return qtKey == Qt::Key_F5 ? F5 : 0;
}

int ModifierState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace quarvel
