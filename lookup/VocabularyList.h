// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VocabularyRows.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// A field of a tab-separated list: as it is, or, when it holds a tab, a line end or a double
// quote, enclosed in double quotes with each double quote inside doubled, as spreadsheets and
// flashcard programs read it.
std::string ListField(std::string_view text);

// The rows as a tab-separated list in code page 1252 bytes, each line ending with CR LF: a header
// row in the language (1 English, else Latin), then one line per row in the rows' order:
// headword, entry, the forms here with their analyses, the sentence of the headword's first
// place in the text, and that place's paragraph.
std::string VocabularyList(const StudyMap& map, const std::vector<VocabularyRow>& rows,
                           std::int16_t language);

} // namespace quarvel
