// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyMap.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace quarvel {

// The title of the shipped reading, which a reading of one's own replaces with its own.
inline constexpr const char* ShippedReadingTitle = "Quarvel Dravonis";

// The handout of a paragraph as a rich text page: the reading's title (code page 1252) with the
// paragraph's number, the Latin text as the reading shows it, the notes, and the vocabulary
// (headword, entry, forms here), headed in the language.
QString HandoutHtml(const StudyMap& map, int paragraph, const QString& latin,
                    const QString& notes, std::int16_t language,
                    const std::string& title = ShippedReadingTitle);

// Opens the toolkit's print dialog, which can also print to a PDF file, and prints the page on
// the paper chosen there; nothing when the dialog is cancelled.
void PrintHandout(QWidget* parent, const QString& html, const QString& documentName);

} // namespace quarvel
