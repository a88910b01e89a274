// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "Folder.h"
#include "IndexCheck.h"
#include "MarkedWordCheck.h"

#include <string_view>
#include <vector>

namespace quarvel::datacheck {

// Marked spellings of words that the forms of the form file are compared with, and the file
// they come from.
struct SpellingSource {
    const Spellings* spellings = nullptr;
    const char* file = "";
};

// Checks quaforms.dat of folder against the index, whose pairs are given in index order: its
// blocks must follow the index's headwords, each line of a block must be a form and the words of
// its analysis, every word of the analysis one of the closed vocabulary, every form a form of its
// headword's list (unmarked), and every form of a list must have an analysis in its headword's
// block, itself or (with -que, -ne or -ve joined) its base form. Each fault is reported at its
// line. A marked spelling of a word in one of sources whose marks none of the file's forms of the
// same word has (a mark on the last vowel aside) is a warning, at the word's first line; words the
// file does not hold are not compared. A missing file is a note: the reader runs without it.
// Throws DataFileError when the file cannot be read.
void CheckFormFile(Folder& folder, const std::vector<IndexPair>& index,
                   const std::vector<SpellingSource>& sources, Findings& findings);

} // namespace quarvel::datacheck
