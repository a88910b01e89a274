// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMap.h"

#include "CleanWord.h"
#include "DataFileError.h"
#include "FirstLines.h"
#include "FormFile.h"
#include "IndexPairs.h"
#include "LexiconLookup.h"
#include "Limits.h"
#include "LineReader.h"
#include "ParagraphReader.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace quarvel {

namespace {

// The words of a text as a double-click selects them, each with the letters a lookup keeps of it
// and the places of those letters in the text.
class WordRuns {
public:
    explicit WordRuns(std::string_view text) : text_(text) {}

    // Moves to the next word that holds a letter; false when the text has no more.
    bool Next() {
        const std::size_t size = text_.size();
        while (pos_ < size) {
            while (pos_ < size && !InSelectedWord(text_[pos_]))
                ++pos_;
            word_.clear();
            letters_.clear();
            for (; pos_ < size && InSelectedWord(text_[pos_]); ++pos_)
                if (const char letter = LookupLetter(static_cast<unsigned char>(text_[pos_]))) {
                    word_ += letter;
                    letters_.push_back(pos_);
                }
            if (!word_.empty())
                return true;
        }
        return false;
    }
    // The word cleaned as a lookup cleans it.
    const std::string& Word() const { return word_; }
    // For each letter of Word, its place in the text.
    const std::vector<std::size_t>& Letters() const { return letters_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string word_;
    std::vector<std::size_t> letters_;
};

// The code page's circumflexed vowel for a plain vowel of either case; any other byte as it is.
char LongVowel(char c) {
    constexpr std::string_view Plain = "aeiouAEIOU";
    constexpr std::string_view Long = "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB";
    const std::size_t at = Plain.find(c);
    return at == std::string_view::npos ? c : Long[at];
}

// The places that all of sorted places and sorted common share, kept in common.
void Intersect(std::vector<std::size_t>& common, const std::vector<std::size_t>& places) {
    std::vector<std::size_t> both;
    std::set_intersection(common.begin(), common.end(), places.begin(), places.end(),
                          std::back_inserter(both));
    common = std::move(both);
}

// Sets the long vowels of a word from the forms of its entries: the places long in all of them,
// when every entry has a form.
void SettleLongVowels(MappedWord& word) {
    std::optional<std::vector<std::size_t>> common;
    bool agree = true;
    for (const WordEntry& entry : word.entries) {
        if (entry.forms.empty()) {
            word.longVowels.clear();
            word.settled = false;
            return;
        }
        for (const std::string& form : entry.forms) {
            const std::vector<std::size_t> places = MarkedPlaces(form);
            if (!common) {
                common = places;
                continue;
            }
            agree = agree && places == *common;
            Intersect(*common, places);
        }
    }
    word.settled = common.has_value() && agree;
    word.longVowels = common.value_or(std::vector<std::size_t>{});
}

} // namespace

// The files a map was built from, each with its source kept open for the change check; a file
// without a source was missing.
struct TextMap::Watched {
    struct File {
        std::string name;
        std::unique_ptr<ByteSource> source;
    };
    std::vector<File> files;
};

// Builds a map in the order of its files: the text's words, the index pairs that hold them, the
// lexicon lines that the lookup shows of those, the forms of the headwords shown.
class TextMap::Builder {
public:
    explicit Builder(Folder& folder) : folder_(folder), watched_(std::make_shared<Watched>()) {}

    TextMap Build() {
        ReadText();
        ReadIndex();
        ReadLexicon();
        ReadForms();
        for (MappedWord& word : map_.words_)
            SettleLongVowels(word);
        map_.watched_ = std::move(watched_);
        return std::move(map_);
    }

private:
    // A headword that the index gives for words of the text, before the lexicon is read.
    struct Candidate {
        std::string key;
        std::vector<std::size_t> words;
    };

    // Opens a source of the file to tell later whether it has changed, before it is read; a
    // missing file is watched for when it may be missing.
    void Watch(const std::string& name, bool mayBeMissing) {
        try {
            watched_->files.push_back({name, folder_.Open(name)});
        } catch (const MissingFileError&) {
            if (!mayBeMissing)
                throw;
            watched_->files.push_back({name, nullptr});
        }
    }

    void ReadText();
    void AddWords(std::string_view line, const Occurrence& place);
    void ReadIndex();
    void AddCandidate(const std::string& key, std::size_t word);
    void ReadLexicon();
    void ReadForms();

    Folder& folder_;
    std::shared_ptr<Watched> watched_;
    TextMap map_;
    std::vector<Candidate> candidates_;
    std::unordered_map<std::string, std::size_t> candidatePlaces_;
};

void TextMap::Builder::ReadText() {
    Watch(ParagraphReader::FileName, false);
    LineReader file(folder_, ParagraphReader::FileName, ShownLine);
    // The paragraphs that the reader shows, by the marks that end its sections: each that ends
    // with its "*" line, and one more when lines follow the last of them.
    bool inLatin = false;
    bool linesAfterEnd = false;
    std::int16_t ended = 0;
    Occurrence place;
    while (!file.AtEnd() && ended < MostParagraphs) {
        const std::string_view line = file.NextLine();
        const char first = line.empty() ? '\0' : line[0];
        linesAfterEnd = true;
        if (!inLatin) {
            if (first == ParagraphReader::NotesEndMark) {
                inLatin = true;
                place = {static_cast<std::int16_t>(ended + 1), 0, 0, 0, 0, 0};
            }
            continue;
        }
        if (first == ParagraphReader::ParaEndMark) {
            inLatin = false;
            linesAfterEnd = false;
            ++ended;
            continue;
        }
        ++place.line;
        place.fileLine = file.LineNumber();
        AddWords(line, place);
        place.offset += line.size() + 2;
    }
    map_.paragraphs_ = static_cast<std::int16_t>(ended + (linesAfterEnd ? 1 : 0));
}

void TextMap::Builder::AddWords(std::string_view line, const Occurrence& place) {
    WordRuns runs(line);
    while (runs.Next()) {
        const auto [at, added] = map_.places_.try_emplace(runs.Word(), map_.words_.size());
        if (added)
            map_.words_.push_back({runs.Word(), {}, {}, {}, false});
        Occurrence occurrence = place;
        occurrence.column = runs.Letters().front();
        occurrence.offset += occurrence.column;
        occurrence.length = runs.Letters().back() - occurrence.column + 1;
        map_.words_[at->second].occurrences.push_back(occurrence);
    }
}

void TextMap::Builder::ReadIndex() {
    Watch(LexiconLookup::IndexFile, false);
    IndexPairs index(folder_);
    while (index.Next())
        ForEachForm(index.Forms(), [&](std::string_view form) {
            const auto word = map_.places_.find(form);
            if (word != map_.places_.end())
                AddCandidate(index.Key(), word->second);
        });
}

void TextMap::Builder::AddCandidate(const std::string& key, std::size_t word) {
    const auto [at, added] = candidatePlaces_.try_emplace(key, candidates_.size());
    if (added)
        candidates_.push_back({key, {}});
    std::vector<std::size_t>& words = candidates_[at->second].words;
    // A form listed twice, or a key of two pairs, shows the word once.
    if (std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(word);
}

void TextMap::Builder::ReadLexicon() {
    std::vector<std::string> keys;
    for (const Candidate& candidate : candidates_)
        keys.push_back(candidate.key);
    if (!keys.empty())
        Watch(LexiconLookup::LexiconFile, false);
    const std::vector<std::optional<std::string>> lines =
        FirstLinesOf(folder_, LexiconLookup::LexiconFile, keys);
    // The lookup shows a headword only when the lexicon has its line.
    for (std::size_t c = 0; c < candidates_.size(); ++c) {
        if (!lines[c])
            continue;
        Candidate& candidate = candidates_[c];
        std::sort(candidate.words.begin(), candidate.words.end());
        const std::size_t headword = map_.headwords_.size();
        for (std::size_t word : candidate.words)
            map_.words_[word].entries.push_back({headword, {}, {}});
        map_.headwords_.push_back({std::move(candidate.key), *lines[c], candidate.words});
    }
}

void TextMap::Builder::ReadForms() {
    Watch(FormFile, true);
    std::vector<std::string> keys;
    for (const MappedHeadword& headword : map_.headwords_)
        keys.push_back(headword.key);
    // One block at a time: the form file is the largest of the files, and most of a block is
    // forms that the text lacks.
    ReadFormBlocks(folder_, keys, [this](std::size_t h, const FormBlock& block) {
        const BlockForms forms(block);
        for (std::size_t w : map_.headwords_[h].words) {
            MappedWord& word = map_.words_[w];
            const auto entry = std::find_if(word.entries.begin(), word.entries.end(),
                                            [h](const WordEntry& e) { return e.headword == h; });
            entry->forms = forms.MarkedForms(word.word);
            entry->analyses = forms.Analyses(word.word);
        }
    });
}

TextMap TextMap::Build(Folder& folder) {
    return Builder(folder).Build();
}

const MappedWord* TextMap::Find(std::string_view word) const {
    const auto at = places_.find(word);
    return at == places_.end() ? nullptr : &words_[at->second];
}

std::vector<Occurrence> TextMap::OccurrencesOf(std::size_t headword) const {
    std::vector<Occurrence> all;
    for (std::size_t w : headwords_.at(headword).words)
        all.insert(all.end(), words_[w].occurrences.begin(), words_[w].occurrences.end());
    std::sort(all.begin(), all.end(), [](const Occurrence& a, const Occurrence& b) {
        return a.paragraph != b.paragraph ? a.paragraph < b.paragraph : a.offset < b.offset;
    });
    return all;
}

std::vector<std::size_t> TextMap::CountsByParagraph(std::size_t headword) const {
    std::vector<std::size_t> counts(static_cast<std::size_t>(paragraphs_));
    for (std::size_t w : headwords_.at(headword).words)
        for (const Occurrence& occurrence : words_[w].occurrences)
            ++counts[static_cast<std::size_t>(occurrence.paragraph - 1)];
    return counts;
}

std::size_t TextMap::Count(std::size_t headword) const {
    std::size_t count = 0;
    for (std::size_t w : headwords_.at(headword).words)
        count += words_[w].occurrences.size();
    return count;
}

std::int16_t TextMap::FirstParagraph(std::size_t headword) const {
    std::int16_t first = paragraphs_;
    for (std::size_t w : headwords_.at(headword).words)
        first = std::min(first, words_[w].occurrences.front().paragraph);
    return first;
}

void TextMap::MarkLongVowels(std::string& text) const {
    WordRuns runs(text);
    while (runs.Next()) {
        const MappedWord* word = Find(runs.Word());
        if (word == nullptr)
            continue;
        for (std::size_t place : word->longVowels)
            if (place < runs.Letters().size()) {
                char& c = text[runs.Letters()[place]];
                c = LongVowel(c);
            }
    }
}

bool TextMap::Changed(Folder& folder) const {
    if (!watched_)
        return false;
    for (Watched::File& file : watched_->files) {
        if (file.source) {
            if (file.source->Changed())
                return true;
            continue;
        }
        try {
            folder.Open(file.name);
            return true;
        } catch (const MissingFileError&) {
        } catch (const DataFileError&) {
            // Something is in the missing file's place: the lookup will read it.
            return true;
        }
    }
    return false;
}

std::vector<std::size_t> MarkedPlaces(std::string_view marked) {
    std::vector<std::size_t> places;
    std::size_t letter = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] != '~')
            ++letter;
        else if (i + 1 < marked.size() && marked[i + 1] != '~')
            places.push_back(letter);
    }
    return places;
}

} // namespace quarvel
