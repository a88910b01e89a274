// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "WordAnalyses.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarvel {

// Where a word of the Latin text stands. The text with its long vowels marked has the same bytes
// in the same places, so a place holds in both views.
struct Occurrence {
    std::int16_t paragraph = 0; // 1 for the first paragraph of the file
    std::size_t line = 0;       // 1 for the first line of the paragraph's Latin text
    std::size_t column = 0;     // bytes before the word in its line
    std::size_t offset = 0;     // bytes before the word in the paragraph's Latin text as the box
                                // holds it, each line ended by CR LF
    std::size_t length = 0;     // bytes of the word as the text writes it
    std::size_t fileLine = 0;   // the number of its line in the paragraph file (1 the first)

    bool operator==(const Occurrence&) const = default;
};

// One headword under which the lookup shows a word, and what the word is under it.
struct WordEntry {
    std::size_t headword = 0;       // its place in TextMap::Headwords()
    std::vector<std::string> forms; // the word's marked spellings under it as the form file
                                    // writes them, an enclitic joined ("popul~usque"); distinct,
                                    // in the file's order; empty when the file has none
    WordAnalyses analyses;          // as the definition box shows them under this headword
};

// A distinct word of the Latin text, cleaned as a lookup cleans it.
struct MappedWord {
    std::string word;                    // lower-case letters a to z
    std::vector<WordEntry> entries;      // the headwords the lookup shows for it, in index order,
                                         // each once (the lookup shows a key of two pairs twice)
    std::vector<Occurrence> occurrences; // in the order of the text
    std::vector<std::size_t> longVowels; // places in word (0 the first letter) that are long in
                                         // every form of every entry; empty when an entry has
                                         // no form or there is no entry
    bool settled = false;                // there is an entry, every entry has a form, and all
                                         // the forms mark the same places
};

// A headword under which the lookup shows one or more words of the text.
struct MappedHeadword {
    std::string key;                // exactly as the index's key line: "ros~a,"
    std::string entry;              // its first lexicon line, long-vowel marks not expanded
    std::vector<std::size_t> words; // the places in TextMap::Words() of the words shown under
                                    // it, in the order of the text
};

// What the reader knows of every word of its Latin text at once: the headwords the lookup would
// show for it, their forms and analyses, and where it occurs. Built in one pass over each data
// file; the lookups themselves go on reading the files afresh.
class TextMap {
public:

    // Reads quarvel.txt, then quahdwds.dat, qualex.txt and quaforms.dat, each once from its start
    // to its end (the lexicon until every headword has its line). A missing form file leaves every
    // word without forms; any other fault throws DataFileError naming the file and the line.
    static TextMap Build(Folder& folder);

    // The distinct words, in the order of their first occurrence.
    const std::vector<MappedWord>& Words() const { return words_; }
    // The headwords that show at least one word, in the order of the index.
    const std::vector<MappedHeadword>& Headwords() const { return headwords_; }
    // The word (lower-case letters, as a lookup cleans it), or null when the text lacks it.
    const MappedWord* Find(std::string_view word) const;
    // The number of paragraphs of the reading, as the reader counts them: each that ends with its
    // "*" line, and one more when lines follow the last (at most MostParagraphs of Limits.h).
    std::int16_t ParagraphCount() const { return paragraphs_; }

    // The occurrences of every word shown under the headword, in the order of the text.
    std::vector<Occurrence> OccurrencesOf(std::size_t headword) const;
    // How often the headword's words occur in each paragraph: element 0 is paragraph 1, and there
    // are ParagraphCount() elements.
    std::vector<std::size_t> CountsByParagraph(std::size_t headword) const;
    // How often the headword's words occur in the whole text.
    std::size_t Count(std::size_t headword) const;
    // The first paragraph in which one of the headword's words occurs (1 the first).
    std::int16_t FirstParagraph(std::size_t headword) const;

    // Rewrites text in place as the text with its long vowels marked: in each word of the map,
    // each plain vowel at one of its longVowels places becomes the code page's circumflexed
    // vowel of the same case ("Roma" gives "R\xF4ma"). Nothing else changes, the length neither.
    void MarkLongVowels(std::string& text) const;

    // True when a file the map was built from has changed since it was read (its size or its
    // last-write time), or a form file that was missing is there now.
    bool Changed(Folder& folder) const;

private:
    class Builder;
    struct Watched;
    // Finds a word by a view of its letters, without a copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::vector<MappedWord> words_;
    std::vector<MappedHeadword> headwords_;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> places_;
    std::int16_t paragraphs_ = 0;
    std::shared_ptr<Watched> watched_;
};

// The places of a plain word (0 the first letter) that carry a long-vowel mark ("~") in a marked
// form of it: "R~om~a" gives 1 and 3.
std::vector<std::size_t> MarkedPlaces(std::string_view marked);

} // namespace quarvel
