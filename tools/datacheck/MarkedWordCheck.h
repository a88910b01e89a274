// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "ParagraphCheck.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarvel::datacheck {

// The Latin words of a notes or lexicon line that carry a long-vowel mark, as written: runs of
// letters and "~" holding a "~" before a vowel, each with its column (from 1). A run right after
// a hyphen is an ending (Ath~enae, -~arum) and is left out.
struct MarkedWord {
    std::size_t column = 0;
    std::string_view text;
};
std::vector<MarkedWord> MarkedWords(std::string_view line);

// Warns of each marked word of the notes and the lexicon that no form list holds (a lookup of it
// finds nothing, though the notes or the dictionary name it), once per file at its first line;
// and of each marked word of the notes whose marks, but for one on its last vowel (where case
// endings differ: n~at~ura, n~at~ur~a), match none of the marked spellings of the same word in
// the lexicon. Both are warnings: a note may name Latin of another text, and a homograph may be
// marked otherwise (cecid~i, cec~id~i).
void CheckMarkedWords(const std::vector<TextLine>& notes, const std::vector<std::string>& lexicon,
                      const std::unordered_set<std::string_view>& forms, Findings& findings);

} // namespace quarvel::datacheck
