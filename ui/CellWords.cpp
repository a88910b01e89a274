// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellWords.h"

#include <QAbstractItemView>
#include <QStyle>

namespace quarvel {

std::optional<QPair<int, int>> NthWord(const QString& text, std::size_t number) {
    std::size_t seen = 0;
    for (int at = 0; at < text.size();) {
        if (!text[at].isLetter()) {
            ++at;
            continue;
        }
        int end = at;
        while (end < text.size() && text[end].isLetter())
            ++end;
        // Compares before counting. For "amo, amas" and number 1, the run at 0 compares 0 and
        // raises seen to 1; the run at 5 then matches and gives (5, 4).
        if (seen++ == number)
            return QPair<int, int>(at, end - at);
        at = end;
    }
    return std::nullopt;
}

QString WordInCell(const QAbstractItemView& view, const QModelIndex& index, const QPoint& point) {
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = view.visualRect(index);
    // The item delegate draws the text a focus frame's margin and one pixel in from the cell.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QFontMetrics metrics = view.fontMetrics();
    // The point and the cell are both in viewport coordinates, so the difference is the distance
    // from the start of the text. It is negative left of the text, where no word matches and the
    // first one is returned.
    return WordAtDistance(text, point.x() - cell.left() - margin,
                          [&metrics](const QString& prefix) {
                              return metrics.horizontalAdvance(prefix);
                          });
}

} // namespace quarvel
