// SPDX-License-Identifier: GPL-3.0-or-later
#include "LexBox.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace quarvel {

namespace {

// The blank between the box's frame and its text at the left and the right, in pixels.
constexpr int SideMargin = 4;
// The least blank above and below the lines.
constexpr int LeastEndMargin = 1;
// The analyses and the note: the same font, slanted, and a grey that sets them back from the
// black of the entries without making them hard to read on the cyan.
const QColor QuietColour(64, 64, 64);
// The block state of the lines that are no entry.
constexpr int NoEntry = -1;

QTextCharFormat Quiet(const QTextCharFormat& plain) {
    QTextCharFormat quiet = plain;
    quiet.setFontItalic(true);
    quiet.setForeground(QuietColour);
    return quiet;
}

} // namespace

LexBox::LexBox(QWidget* parent) : ShowOnlyBox(parent) {
    document()->setDocumentMargin(0);
    // The blank around the lines is the box's own, in its own colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // The toolkit lets a box scroll one line past its last: no further than the last line here.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        const int total = document()->documentLayout()->documentSize().height();
        const int most = std::max(0, total - visibleLines());
        if (verticalScrollBar()->maximum() > most)
            verticalScrollBar()->setMaximum(most);
    });
    fitWholeLines();
}

int LexBox::visibleLines() const {
    const qreal line = std::ceil(QFontMetricsF(font()).height());
    return std::max(1, static_cast<int>((height() - 2 * frameWidth() - 2 * LeastEndMargin) / line));
}

void LexBox::fitWholeLines() {
    const int line = static_cast<int>(std::ceil(QFontMetricsF(font()).height()));
    // Never less than two whole lines, at any size of its font.
    setMinimumHeight(2 * line + 2 * frameWidth() + 2 * LeastEndMargin);
    const int inside = height() - 2 * frameWidth();
    const int blank = std::max(0, inside - visibleLines() * line);
    setViewportMargins(SideMargin, blank / 2, SideMargin, blank - blank / 2);
}

void LexBox::resizeEvent(QResizeEvent* event) {
    fitWholeLines();
    ShowOnlyBox::resizeEvent(event);
}

void LexBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        fitWholeLines();
    ShowOnlyBox::changeEvent(event);
}

void LexBox::showEntries(const QList<ShownEntry>& entries, const QString& note) {
    clear();
    QTextCursor cursor(document());
    const QTextCharFormat plain = cursor.charFormat();
    const QTextCharFormat quiet = Quiet(plain);
    bool first = true;
    auto newBlock = [&](int state) {
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.block().setUserState(state);
    };
    for (int i = 0; i < entries.size(); ++i) {
        newBlock(i);
        cursor.insertText(entries[i].entry, plain);
        if (!entries[i].analyses.isEmpty())
            cursor.insertText(QStringLiteral("  ") + entries[i].analyses, quiet);
    }
    if (!note.isEmpty()) {
        newBlock(NoEntry);
        cursor.insertText(note, quiet);
    }
    verticalScrollBar()->setValue(0);
}

int LexBox::entryAt(const QPoint& point) const {
    const QTextCursor at = cursorForPosition(point);
    const QTextBlock block = at.block();
    if (!block.isValid() || block.userState() < 0)
        return NoEntry;
    const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
    return shape.contains(point) ? block.userState() : NoEntry;
}

QList<QRectF> LexBox::lineRects() const {
    QList<QRectF> lines;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QPointF at = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            lines.push_back(block.layout()->lineAt(i).rect().translated(at));
    }
    return lines;
}

void LexBox::mouseDoubleClickEvent(QMouseEvent* event) {
    ShowOnlyBox::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int entry = entryAt(event->position().toPoint());
    if (entry >= 0)
        emit entryDoubleClicked(entry);
}

} // namespace quarvel
