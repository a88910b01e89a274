// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace quarvel {

// The text as a box shows it when some of its lines are too long for the box: the lines of each
// paragraph (a run of lines that are not blank) of which any one does not fit are joined by
// blanks in place of their line ends, so that the box wraps them as prose; other paragraphs and
// every blank line stay as they are. Each line end becomes one blank, so that a position in the
// text shown is the same position in the text given. A paragraph longer than the longest line
// stays as it is.
QString Reflowed(const QString& text, const std::function<bool(QStringView line)>& fits,
                 qsizetype longest);

} // namespace quarvel
