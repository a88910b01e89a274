// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcutEvent>

namespace quarvel {

namespace {

// The toolkit hands a control the access key of its caption as a shortcut event.
const QShortcutEvent* UnambiguousAccessKey(QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return nullptr;
    const auto* shortcut = static_cast<const QShortcutEvent*>(event);
    // An ambiguous event gets the same null as an event of another type, so both filters let it
    // through and the toolkit settles it.
    return shortcut->isAmbiguous() ? nullptr : shortcut;
}

// The filter is a child of the button it watches, so it is destroyed with the button and nobody
// else has to delete it.
class ButtonAccessKey : public QObject {
public:
    explicit ButtonAccessKey(QAbstractButton& button) : QObject(&button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &button_ || UnambiguousAccessKey(event) == nullptr)
            return false;
        if (button_.isEnabled())
            button_.click();
        // True keeps the event from the button even when it is disabled and nothing was clicked.
        // After a click it also stops the toolkit from pressing the button a second time.
        return true;
    }

private:
    QAbstractButton& button_;
};

class MenuBarAccessKeys : public QObject {
public:
    explicit MenuBarAccessKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QShortcutEvent* shortcut = UnambiguousAccessKey(event);
        if (watched != &bar_ || shortcut == nullptr)
            return false;
        for (QAction* item : bar_.actions()) {
            // An item with a submenu is passed over, so its key still opens the menu in the
            // toolkit's way. The mnemonic of "&Exit" is Alt+E, which is compared with the whole
            // key sequence of the event.
            if (item->menu() != nullptr || !item->isVisible() ||
                QKeySequence::mnemonic(item->text()) != shortcut->key())
                continue;
            if (item->isEnabled())
                item->trigger();
            return true;
        }
        // No item of the bar has this key, so the event goes on to the menu bar itself.
        return false;
    }

private:
    QMenuBar& bar_;
};

} // namespace

void ClickAtOnceOnAccessKey(QAbstractButton& button) {
    button.installEventFilter(new ButtonAccessKey(button));
}

void TriggerAtOnceOnAccessKey(QMenuBar& bar) {
    bar.installEventFilter(new MenuBarAccessKeys(bar));
}

} // namespace quarvel
