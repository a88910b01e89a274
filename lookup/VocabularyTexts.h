// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quarvel {

// The texts of the vocabulary window, the occurrences, the lookup field, the list and the
// handout in one language, code page 1252 bytes.
struct VocabularyTexts {
    const char* VocabularyTitle;  // followed by the paragraph's number
    const char* OccurrencesTitle; // followed by the headword
    const char* LookupTitle;
    const char* Preparing;        // while the map of the reading is built
    const char* OrderCaption;
    const char* ByFirstAppearance;
    const char* ByAlphabet;
    const char* ByFrequency;
    // The table's and the list's columns.
    const char* Headword;
    const char* Entry;
    const char* FormsHere;
    const char* Here;
    const char* InText;
    const char* FirstParagraph;
    const char* FirstSentence;
    const char* Paragraph;
    const char* Line;
    const char* Form;
    const char* Text;
    // The context menus.
    const char* ShowOccurrences;
    const char* LookUp;
    // The saving of the list.
    const char* SaveTitle;
    const char* SaveFilter;
    const char* SaveFailed; // followed by the reason
    // The handout's headings: the reading's title, then this and the paragraph's number.
    const char* HandoutParagraph;
    const char* Notes;
    const char* Vocabulary;
};

// The texts for a Language value: 1 English, anything else Latin.
const VocabularyTexts& VocabularyTextsFor(std::int16_t language);

// What the lists say of a form of several headwords: "one of 2 headwords".
std::string OneOfHeadwords(std::size_t headwords, std::int16_t language);

} // namespace quarvel
