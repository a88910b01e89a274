// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassageMap.h"

#include "DataFileError.h"
#include "FormFile.h"
#include "LexiconLookup.h"
#include "LineReader.h"
#include "VowelMarks.h"

#include <algorithm>
#include <map>

namespace quarvel {

namespace {

// Every word of the paragraphs, in the order of the text.
void MapWords(PassageMap& map) {
    // Sized once, so that paragraphWords and paragraphs share their index even where a paragraph
    // has no words.
    map.paragraphWords.resize(map.paragraphs.size());
    for (std::size_t p = 0; p < map.paragraphs.size(); ++p) {
        const std::string& text = map.paragraphs[p].latin;
        // From a word's index to its place in this paragraph's list. For the text "et arma et" the
        // list gets "et" with count 2, then "arma" with count 1.
        std::unordered_map<std::uint32_t, std::size_t> inParagraph;
        for (const TextWord& w : WordsOf(text)) {
            std::string word = LowerWord(std::string_view(text).substr(w.offset, w.length));
            // The number offered is the index the word will have if it is new; a word already
            // known keeps its old one.
            const auto [at, added] =
                map.wordPlaces.try_emplace(std::move(word), static_cast<std::uint32_t>(map.words.size()));
            if (added)
                map.words.push_back({at->first, {}, {}, {}});
            // Paragraphs are numbered from 1, which leaves 0 free to mean "none yet" in
            // CountHeadwords.
            map.words[at->second].places.push_back({static_cast<std::int16_t>(p + 1), w.offset});
            const auto [here, first] = inParagraph.try_emplace(at->second, map.paragraphWords[p].size());
            if (first)
                map.paragraphWords[p].push_back({at->second, 0});
            ++map.paragraphWords[p][here->second].count;
        }
    }
}

// Gives each word of the text the headwords of the index whose form list holds it.
void ReadIndex(Folder& folder, PassageMap& map) {
    LineReader index(folder, LexiconLookup::IndexFile, IndexLine);
    std::string key;
    std::vector<std::uint32_t> met;
    while (!index.AtEnd()) {
        // Copied, because the next line is read before the key is used.
        key.assign(index.NextLine());
        if (index.AtEnd())
            throw DataFileError(LexiconLookup::IndexFile,
                                "the file ends after line " + std::to_string(index.LineNumber()) +
                                    ", a headword key without its list of forms");
        const std::string_view forms = index.NextLine();
        met.clear();
        for (std::size_t from = 0; from < forms.size();) {
            // In "/amo/amas/" the slashes at 0, 4 and 9 give "amo" and "amas". Text after the last
            // slash ends the loop uncounted.
            std::size_t to = forms.find('/', from);
            if (to == std::string_view::npos)
                break;
            // Only forms with a "/" on both sides count, as for the lookup.
            if (to > from && from > 0) {
                const auto word = map.wordPlaces.find(forms.substr(from, to - from));
                if (word != map.wordPlaces.end())
                    met.push_back(word->second);
            }
            from = to + 1;
        }
        // A headword with no word in the text is left out of the map.
        if (met.empty())
            continue;
        std::sort(met.begin(), met.end());
        // A form listed twice under one key must link its word only once.
        met.erase(std::unique(met.begin(), met.end()), met.end());
        // A key that comes again in the index adds to the headword already there; the search below
        // keeps its words from being linked twice.
        const auto [at, added] =
            map.headwordPlaces.try_emplace(key, static_cast<std::uint32_t>(map.headwords.size()));
        if (added)
            map.headwords.push_back({key, {}, {}, 0, 0});
        MappedHeadword& headword = map.headwords[at->second];
        for (std::uint32_t w : met) {
            std::vector<std::uint32_t>& of = map.words[w].headwords;
            if (std::find(of.begin(), of.end(), at->second) == of.end()) {
                of.push_back(at->second);
                // The two lists are filled together, so each link can be followed from either
                // side; ReadAnalyses relies on it.
                headword.words.push_back(w);
            }
        }
    }
}

// What each word is under each of its headwords.
void ReadAnalyses(Folder& folder, PassageMap& map) {
    // Keeps analyses in step with headwords, so this must run after ReadIndex has made all links.
    // A headword without a form block leaves its place empty.
    for (MappedWord& word : map.words)
        word.analyses.resize(word.headwords.size());
    std::vector<std::string> keys;
    // The keys go in the order of the headwords, so a place in this list is also the headword's
    // index.
    for (const MappedHeadword& headword : map.headwords)
        keys.push_back(headword.key);
    ForEachFormBlock(folder, keys, [&map](const std::vector<std::size_t>& places,
                                          const FormBlock& block) {
        const std::uint32_t h = static_cast<std::uint32_t>(places.front());
        for (std::uint32_t w : map.headwords[h].words) {
            MappedWord& word = map.words[w];
            const auto at = std::find(word.headwords.begin(), word.headwords.end(), h);
            word.analyses[static_cast<std::size_t>(at - word.headwords.begin())] =
                AnalysesOf(block, word.word);
        }
    });
}

// The first lexicon line of each headword, in one pass over the lexicon.
void ReadEntries(Folder& folder, PassageMap& map) {
    // The keys not yet met, by length, each by its text.
    std::map<std::size_t, std::unordered_map<std::string_view, std::uint32_t>> pending;
    std::size_t left = 0;
    // Adds 1 for each key put in. The keys are views of the headwords' own strings, so the
    // headwords must not move while pending is in use.
    for (std::uint32_t h = 0; h < map.headwords.size(); ++h)
        left += pending[map.headwords[h].key.size()].try_emplace(map.headwords[h].key, h).second;
    LineReader lexicon(folder, LexiconLookup::LexiconFile, ShownLine);
    while (left > 0 && !lexicon.AtEnd()) {
        const std::string_view line = lexicon.NextLine();
        for (auto& [length, keys] : pending) {
            // The lengths rise, so once one is longer than the line the rest are too.
            if (length > line.size())
                break;
            const auto found = keys.find(line.substr(0, length));
            if (found == keys.end())
                continue;
            std::string& entry = map.headwords[found->second].entry;
            entry.assign(line);
            ExpandVowelMarks(entry);
            // Removing the key makes the first matching line the one that counts. The other
            // lengths are still tried, since one line can begin with several keys.
            keys.erase(found);
            --left;
        }
    }
}

// The counts and the first paragraph of every headword, its words in the order of the text.
void CountHeadwords(PassageMap& map) {
    for (MappedHeadword& headword : map.headwords) {
        // Word indexes were given at first appearance, so sorting them gives the order of the
        // text.
        std::sort(headword.words.begin(), headword.words.end());
        for (std::uint32_t w : headword.words) {
            const MappedWord& word = map.words[w];
            // A word with several headwords counts in full for each of them.
            headword.count += word.places.size();
            // Places were added in reading order, and each word has at least one, so the front is
            // the earliest.
            const std::int16_t first = word.places.front().paragraph;
            if (headword.firstParagraph == 0 || first < headword.firstParagraph)
                headword.firstParagraph = first;
        }
    }
}

} // namespace

// Compares with the lowered spelling from MapWords. The pointer leads into the map's own list and
// is good only while that stands unchanged.
const MappedWord* PassageMap::Find(std::string_view word) const {
    const auto at = wordPlaces.find(word);
    return at == wordPlaces.end() ? nullptr : &words[at->second];
}

const MappedHeadword* PassageMap::FindHeadword(std::string_view key) const {
    const auto at = headwordPlaces.find(key);
    return at == headwordPlaces.end() ? nullptr : &headwords[at->second];
}

// Each step needs the ones before: the index is matched against the words, the analyses and
// entries against the headwords found, and the counts use the finished links.
PassageMap BuildPassageMap(Folder& folder) {
    PassageMap map;
    map.paragraphs = ReadPassage(folder);
    MapWords(map);
    ReadIndex(folder, map);
    ReadAnalyses(folder, map);
    ReadEntries(folder, map);
    CountHeadwords(map);
    return map;
}

} // namespace quarvel
