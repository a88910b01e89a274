// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "TextMap.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quarvel::datacheck {

// What the text with its long vowels marked shows of the long vowels that the form file gives the
// words of the Latin text, counted over every word of the text as often as it occurs.
struct LongVowelShare {
    std::size_t words = 0;      // words of the text
    std::size_t withLong = 0;   // of them, those with a long vowel in at least one reading
    std::size_t leftBare = 0;   // of those, the ones the marked text shows without any mark
    std::size_t longVowels = 0; // vowels long in at least one reading of their word
    std::size_t marked = 0;     // of them, those long in every reading, which the text marks
};

// Counts what the marked text shows of the map's long vowels.
LongVowelShare CountLongVowels(const TextMap& map);

// The distinct readings of a word under all its headwords, as the form file writes them.
std::vector<std::string> Readings(const MappedWord& word);

// Notes each word of the Latin text whose readings differ in their long vowels, which the marked
// text therefore leaves bare, at the line of its first occurrence, with how often it occurs and
// its readings; then, for the file as a whole, how many such words there are and the share of the
// long vowels that the marked text shows. Notes nothing when every word is settled.
void NoteUnsettledVowels(const TextMap& map, Findings& findings);

} // namespace quarvel::datacheck
