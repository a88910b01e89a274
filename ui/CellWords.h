// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPair>
#include <QString>

#include <cstddef>
#include <optional>

class QAbstractItemView;
class QModelIndex;
class QPoint;

namespace quarvel {

// The word of a text at a distance in pixels from where the text begins, as measured by a
// width function of a prefix: the run of letters under it, else the first run of letters.
// Empty when the text holds no letter.
template <class Width> QString WordAtDistance(const QString& text, int x, Width width);

// The word of a table cell under a point of the view's viewport, its text drawn on one line from
// the left; for a cell whose text wraps or a point beside the words, its first word.
QString WordInCell(const QAbstractItemView& view, const QModelIndex& index, const QPoint& point);

// Where the word with that number (0 the first) of the text begins, and its length: the runs of
// letters, counted in order. None when the text has fewer words.
std::optional<QPair<int, int>> NthWord(const QString& text, std::size_t number);

template <class Width> QString WordAtDistance(const QString& text, int x, Width width) {
    QString first;
    for (qsizetype at = 0; at < text.size();) {
        if (!text[at].isLetter()) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && text[end].isLetter())
            ++end;
        const QString word = text.mid(at, end - at);
        if (first.isEmpty())
            first = word;
        if (x >= width(text.left(at)) && x < width(text.left(end)))
            return word;
        at = end;
    }
    return first;
}

} // namespace quarvel
