// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

// A form of a headword as it stands in a paragraph.
struct VocabularyForm {
    std::size_t word;  // its place in TextMap::Words()
    std::size_t count; // how often it stands in the paragraph
    // How many headwords the form has in all: more than one when it is a form of others too.
    std::size_t headwords;
};

// One headword of a paragraph's vocabulary.
struct VocabularyRow {
    std::size_t headword; // its place in TextMap::Headwords()
    std::size_t order;    // 0 for the headword met first in the paragraph, then 1, ...
    std::vector<VocabularyForm> forms; // in the order of their first place in the paragraph
    std::size_t here = 0; // how often its forms stand in the paragraph
};

// The orders in which the vocabulary can be listed.
enum class VocabularyOrder {
    FirstAppearance, // as met in the paragraph
    Alphabet,        // by headword, long-vowel marks and capitals set aside
    Frequency,       // most frequent in the paragraph first, then in the text
};

// Each headword of the paragraph (1 the first) once, in the order of its first form in the paragraph;
// no rows for a paragraph the map does not hold.
std::vector<VocabularyRow> ParagraphVocabulary(const StudyMap& map, int paragraph);

// Puts the rows in the order; rows that the order does not tell apart keep the order of first
// appearance.
void SortVocabulary(const StudyMap& map, std::vector<VocabularyRow>& rows, VocabularyOrder order);

// The headword as the lists print it: long-vowel marks expanded, the comma and blanks that end
// the key dropped ("ros~a," is "rosâ" in code page 1252 bytes).
std::string HeadwordText(const std::string& key);
// The headword's lexicon line as the lists print it, long-vowel marks expanded.
std::string EntryText(const StudyMap& map, std::size_t headword);

// The forms of a row as the lists print them in the language (1 English, else Latin): each form
// with its long vowels as the form file spells it (its spellings joined by " / "; the word as the
// text has it when the file gives none), then its analyses in brackets and, for a form of several
// headwords, how many; "; " between them: "est (3rd sg. pres. act. ind.); rosa / ros\xE2 (...)".
std::string FormsText(const StudyMap& map, const VocabularyRow& row, std::int16_t language);

// The first place in the text of a form of the headword, which must be one of the map's.
Occurrence FirstOccurrence(const StudyMap& map, std::size_t headword);

} // namespace quarvel
