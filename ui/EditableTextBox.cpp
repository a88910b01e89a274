// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditableTextBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quarvel {

namespace {

bool EndsLine(QChar c) {
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator;
}

// The characters of a line (a block, less its end) before and after a position in it.
int Before(const QTextDocument& document, int position) {
    return position - document.findBlock(position).position();
}

int After(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    return block.position() + block.length() - 1 - position;
}

} // namespace

bool EditFits(const QTextDocument& document, int start, int end, QStringView text, int limit) {
    // The new line that begins the edit starts with what stood before it; the line that ends it
    // goes on with what stood after it; the lines in between are the text's own.
    qsizetype line = Before(document, start);
    for (QChar c : text) {
        if (EndsLine(c)) {
            if (line > limit)
                return false;
            line = 0;
        } else {
            ++line;
        }
    }
    return line + After(document, end) <= limit;
}

bool EditableTextBox::fits(QStringView text) const {
    const QTextCursor cursor = textCursor();
    return EditFits(*document(), cursor.selectionStart(), cursor.selectionEnd(), text);
}

bool EditableTextBox::keyFits(const QKeyEvent& key) const {
    if (isReadOnly())
        return true;
    const QTextCursor cursor = textCursor();
    const bool deletes = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
                         key.matches(QKeySequence::Cut);
    if (deletes && cursor.hasSelection())
        return fits(QStringView());
    if (key.key() == Qt::Key_Backspace && cursor.atBlockStart() && !cursor.atStart())
        return EditFits(*document(), cursor.position() - 1, cursor.position(), QStringView());
    if (key.key() == Qt::Key_Delete && cursor.atBlockEnd() && !cursor.atEnd())
        return EditFits(*document(), cursor.position(), cursor.position() + 1, QStringView());
    // Enter breaks the line; control characters (Ctrl with a letter) type nothing.
    const QString typed = key.text();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || typed.isEmpty() ||
        typed.front().unicode() < 0x20 || typed.front().unicode() == 0x7F)
        return true;
    return fits(typed);
}

bool EditableTextBox::event(QEvent* event) {
    bool refused = false;
    if (event->type() == QEvent::KeyPress)
        refused = !keyFits(*static_cast<QKeyEvent*>(event));
    else if (event->type() == QEvent::InputMethod && !isReadOnly())
        refused = !fits(static_cast<QInputMethodEvent*>(event)->commitString());
    if (refused) {
        QApplication::beep();
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void EditableTextBox::insertFromMimeData(const QMimeData* source) {
    // Paste, the middle button's paste and a drop all insert here.
    if (source != nullptr && source->hasText() && !fits(source->text())) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace quarvel
