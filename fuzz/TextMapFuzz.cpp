// SPDX-License-Identifier: GPL-3.0-or-later
// The text map over any paragraph file, index, lexicon and form file: when it is built, every word
// of it must show the headwords, entries and analyses that its own lookup shows, no mark may
// stand where a reading of the word has the vowel short, and marking a text keeps its length and
// changes only plain vowels. A file that the map refuses must be refused with a DataFileError;
// any other exception or crash is a fault.
//
// Input: byte 0 the block size (0: unlimited), then the paragraph file, the index and the lexicon,
// each after two bytes (low, high) of its length, then the form file.

#include "DataFileError.h"
#include "LexiconLookup.h"
#include "MemoryFolder.h"
#include "Require.h"
#include "TextMap.h"
#include "VowelMarks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace quarvel;
using fuzzing::Require;

class Box : public DefinitionBox {
public:
    void Show(const DefinitionPage& shown) override { page = shown; }
    DefinitionPage page;
};

// Takes the next n bytes of the input, or what is left of it.
std::string Take(const std::uint8_t*& at, const std::uint8_t* end, std::size_t n) {
    n = std::min<std::size_t>(n, static_cast<std::size_t>(end - at));
    std::string s(reinterpret_cast<const char*>(at), n);
    at += n;
    return s;
}

// A file after two bytes of its length.
std::string TakeSized(const std::uint8_t*& at, const std::uint8_t* end) {
    const std::string size = Take(at, end, 2);
    std::size_t n = 0;
    for (std::size_t i = size.size(); i-- > 0;)
        n = n * 256 + static_cast<std::uint8_t>(size[i]);
    return Take(at, end, n);
}

// Requires the word's entries to be those the lookup shows: keys, expanded lexicon lines and
// Latin analyses.
void RequireTheLookupAgrees(Folder& folder, const TextMap& map, const MappedWord& word) {
    Box box;
    LexiconLookup lookup(folder, box);
    lookup.Word = word.word;
    lookup.LookUpWord();
    if (!box.page.note.empty() && box.page.entries.size() >= MostEntries)
        return; // the box's limits, which the map does not keep
    // A key of two pairs that both hold the word is shown twice by the lookup, once by the map.
    std::vector<std::size_t> firsts;
    const std::vector<std::string>& keys = lookup.ShownKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) ==
            keys.begin() + static_cast<std::ptrdiff_t>(i))
            firsts.push_back(i);
    Require(firsts.size() == word.entries.size(),
            "the map and the lookup show a different number of headwords");
    for (std::size_t i = 0; i < word.entries.size(); ++i) {
        const MappedHeadword& headword = map.Headwords()[word.entries[i].headword];
        const Definition& shown = box.page.entries[firsts[i]];
        Require(headword.key == keys[firsts[i]], "the map shows another headword");
        std::string line = headword.entry;
        ExpandVowelMarks(line);
        Require(line == shown.entry, "the map holds another lexicon line");
        Require(AnalysisText(word.entries[i].analyses, 0) == shown.analyses,
                "the map holds other analyses");
    }
}

void RequireNoWrongMark(const MappedWord& word) {
    for (const WordEntry& entry : word.entries)
        for (const std::string& form : entry.forms) {
            const std::vector<std::size_t> places = MarkedPlaces(form);
            for (std::size_t place : word.longVowels)
                Require(std::find(places.begin(), places.end(), place) != places.end(),
                        "a vowel is marked that a reading has short");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t* at = data + 1;
    const std::uint8_t* end = data + size;
    MemoryFolder folder(data[0] & 0x7F);
    const std::string text = TakeSized(at, end);
    folder.Put("quarvel.txt", text);
    folder.Put(LexiconLookup::IndexFile, TakeSized(at, end));
    folder.Put(LexiconLookup::LexiconFile, TakeSized(at, end));
    folder.Put("quaforms.dat", Take(at, end, static_cast<std::size_t>(end - at)));
    std::optional<TextMap> map;
    try {
        map.emplace(TextMap::Build(folder));
    } catch (const DataFileError&) {
        return 0;
    }
    for (const MappedWord& word : map->Words()) {
        RequireTheLookupAgrees(folder, *map, word);
        RequireNoWrongMark(word);
    }
    std::string marked = text;
    map->MarkLongVowels(marked);
    Require(marked.size() == text.size(), "marking changed the text's length");
    for (std::size_t i = 0; i < text.size(); ++i)
        Require(marked[i] == text[i] || std::string_view("aeiouAEIOU").find(text[i]) !=
                                            std::string_view::npos,
                "marking changed a byte that is no plain vowel");
    return 0;
}
