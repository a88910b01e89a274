// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "PassageText.h"
#include "WordAnalyses.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarvel {

// Hashes text of any kind, so that a map keyed by strings can be asked with a string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};
template <class Value>
using TextKeyed = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Where a word of the text stands: its paragraph (1 to 21) and the offset of its first letter in
// that paragraph's Latin text.
struct WordPlace {
    std::int16_t paragraph;
    std::uint32_t offset;

    bool operator==(const WordPlace&) const = default;
};

// A distinct word of the text (lower case), its headwords and every place where it stands.
struct MappedWord {
    std::string word;
    // Places in the map's headwords, in the order of the index; with each, what the word is
    // under that headword.
    std::vector<std::uint32_t> headwords;
    std::vector<WordAnalyses> analyses;
    std::vector<WordPlace> places;
};

// A headword of which some word of the text is a form.
struct MappedHeadword {
    std::string key;   // as the index's key line
    std::string entry; // its first lexicon line, long-vowel marks expanded; empty when none
    // Its words, places in the map's words, in the order of the text.
    std::vector<std::uint32_t> words;
    std::size_t count = 0;            // how often its words stand in the whole text
    std::int16_t firstParagraph = 0; // the paragraph of its first word
};

// A distinct word of one paragraph and how often it stands there, in the order of its first
// place.
struct ParagraphWord {
    std::uint32_t word;
    std::uint32_t count;
};

// The reading at a glance: every paragraph, every distinct word of its Latin texts with its
// headwords and analyses and places, every headword met. Built once from the paragraph file,
// one pass over the headword index, one over the form file and one over the lexicon.
struct PassageMap {
    std::vector<PassageParagraph> paragraphs;
    std::vector<MappedWord> words;
    std::vector<MappedHeadword> headwords;
    // For each paragraph, its distinct words in the order of their first place.
    std::vector<std::vector<ParagraphWord>> paragraphWords;

    // The word, or null when the text does not hold it.
    const MappedWord* Find(std::string_view word) const;
    // The headword of the key, or null when no word of the text is a form of it.
    const MappedHeadword* FindHeadword(std::string_view key) const;

    // The words' places in words by their text, and the headwords' by their key.
    TextKeyed<std::uint32_t> wordPlaces;
    TextKeyed<std::uint32_t> headwordPlaces;
};

// Builds the map of the reading in the folder. The form file may be missing (no analyses); the
// other files' faults are DataFileError, as for the reading and the lookup.
PassageMap BuildPassageMap(Folder& folder);

} // namespace quarvel
