// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyMap.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace quarvel {

// The handout of a paragraph as a rich text page: its title, the Latin text as the reading shows
// it, the notes, and the vocabulary (headword, entry, forms here), headed in the language.
QString HandoutHtml(const StudyMap& map, int paragraph, const QString& latin,
                    const QString& notes, std::int16_t language);

// Opens the toolkit's print dialog, which can also print to a PDF file, and prints the page on
// the paper chosen there; nothing when the dialog is cancelled.
void PrintHandout(QWidget* parent, const QString& html, const QString& documentName);

} // namespace quarvel
