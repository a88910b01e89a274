// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditableTextBox.h"

#include "Reflow.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include <QTextCursor>
#include <cmath>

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

void EditableTextBox::setReadingText(const QString& text) {
    readingText_ = text.isNull() ? QString(QLatin1String("")) : text;
    shownText_ = QString();
    reflow();
}

void EditableTextBox::reflow() {
    // An edit of the student's is kept: the box no longer shows the text given.
    if (document()->isModified() && !shownText_.isNull())
        return;
    const QFontMetrics metrics(font());
    // The width the lines have: the box's, less its frame, its scroll bar and the document's
    // margins (the viewport has its size only once the box has been laid out on screen).
    const int barWidth = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                             ? 0
                             : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int room = width() - 2 * frameWidth() - barWidth -
                     2 * static_cast<int>(std::ceil(document()->documentMargin())) - cursorWidth();
    QString shown = Reflowed(
        readingText_,
        [&metrics, room](QStringView line) {
            return metrics.horizontalAdvance(line.toString()) <= room;
        },
        LongestLine);
    if (!shownText_.isNull() && shown == shownText_)
        return;
    const QTextCursor before = textCursor();
    const int anchor = before.anchor(), position = before.position();
    QScrollBar* bar = verticalScrollBar();
    const double scrolled = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0;
    shownText_ = std::move(shown);
    setPlainText(shownText_);
    QTextCursor after(document());
    after.setPosition(std::min(anchor, static_cast<int>(shownText_.size())));
    after.setPosition(std::min(position, static_cast<int>(shownText_.size())),
                      QTextCursor::KeepAnchor);
    setTextCursor(after);
    bar->setValue(static_cast<int>(scrolled * bar->maximum() + 0.5));
}

QString EditableTextBox::selectedReadingText() const {
    const QTextCursor cursor = textCursor();
    QString selected = cursor.selectedText();
    if (document()->isModified() || shownText_.size() != readingText_.size())
        return selected;
    const int start = cursor.selectionStart();
    for (qsizetype i = 0; i < selected.size() && start + i < readingText_.size(); ++i)
        if (readingText_[start + i] == QLatin1Char('\n'))
            selected[i] = QChar::ParagraphSeparator;
    return selected;
}

void EditableTextBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    if (!readingText_.isNull())
        reflow();
}

void EditableTextBox::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !readingText_.isNull())
        reflow();
}

} // namespace quarvel
