// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPreview.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace quarvel {

KeyPreview::KeyPreview(QWidget& window) : QObject(&window), window_(window) {
    // The toolkit makes a window's native window when the window is first shown, or its handle
    // first asked for; a window made hidden at start-up costs none until then. The preview goes
    // on the native window when it is made, and again should it ever be made anew.
    window.installEventFilter(this);
    watchNativeWindow();
}

void KeyPreview::watchNativeWindow() {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr || handle == watched_)
        return;
    handle->installEventFilter(this);
    watched_ = handle;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::WinIdChange)
            watchNativeWindow();
        return false;
    }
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
