// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reflow.h"

namespace quarvel {

QString Reflowed(const QString& text, const std::function<bool(QStringView line)>& fits,
                 qsizetype longest) {
    QString shown = text;
    qsizetype start = 0; // of the paragraph
    while (start < text.size()) {
        // The paragraph's lines: up to a blank line or the end.
        qsizetype end = start;
        bool allFit = true;
        while (end < text.size()) {
            qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), end);
            if (lineEnd < 0)
                lineEnd = text.size();
            const QStringView line = QStringView(text).mid(end, lineEnd - end);
            if (line.trimmed().isEmpty())
                break;
            // A paragraph already longer than the longest line stays as it is, so its lines need
            // no measuring.
            allFit = allFit && (end - start > longest || fits(line));
            end = lineEnd + 1;
        }
        // end is past the paragraph's last line end, or at a blank line's start.
        const qsizetype last = std::min(end, text.size()) - 1;
        if (!allFit && end - start <= longest)
            for (qsizetype i = start; i < last; ++i)
                if (shown[i] == QLatin1Char('\n'))
                    shown[i] = QLatin1Char(' ');
        if (end == start) { // a blank line
            const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), end);
            end = lineEnd < 0 ? text.size() : lineEnd + 1;
        }
        start = end;
    }
    return shown;
}

} // namespace quarvel
