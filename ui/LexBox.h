// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextBoxes.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace quarvel {

// One entry of the definition box as the window shows it.
struct ShownEntry {
    QString entry;
    QString analyses; // empty when none
};

// The definition box: the entries of a lookup, each on lines of its own, with what the word is
// under that headword after the entry in a quieter style, and a quiet note line when the core
// gives one. Its margins are such that a whole number of lines of its font fills it, so that no
// line is ever cut at its edge; it scrolls by whole lines, only as far as the last line of the
// last entry, and shows a scroll bar only while the entries need more lines than it shows.
class LexBox : public ShowOnlyBox {
    Q_OBJECT

public:
    explicit LexBox(QWidget* parent);

    // Shows the entries in order, then the note when it is not empty, in place of all else.
    void showEntries(const QList<ShownEntry>& entries, const QString& note);
    // The number of the entry shown at a point of the viewport, or -1 for none (the note, the
    // margins, below the last line).
    int entryAt(const QPoint& point) const;
    // Where each line of the text is, in the viewport's coordinates, from the first to the last.
    QList<QRectF> lineRects() const;
    // The number of whole lines the box shows at once.
    int visibleLines() const;

signals:
    // A double-click on an entry, by its number.
    void entryDoubleClicked(int entry);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Sets the margins so that the viewport holds a whole number of lines.
    void fitWholeLines();
};

} // namespace quarvel
