// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedWordCheck.h"

#include "Letters.h"
#include "LexiconLookup.h"
#include "ParagraphReader.h"

#include <algorithm>

namespace quarvel::datacheck {

namespace {

// Finds words with long-vowel marks and compares their spellings across files. Words are grouped
// by their bare form, and within a group two spellings agree when their stem marks are equal. The
// lexicon's lines are gathered first and the notes are then held against them, while words of both
// are looked up among the findable forms.
bool HasMark(std::string_view word) {
    for (std::size_t at = word.find(Mark); at != std::string_view::npos;
         at = word.find(Mark, at + 1))
        if (at + 1 < word.size() && IsVowel(word[at + 1]))
            return true;
    return false;
}

// The word lower-cased with its marks, but for a mark on its last vowel.
std::string StemMarks(std::string_view word) {
    std::string out;
    for (char c : word)
        out += Lower(c);
    // For "n~at~ur~a" the last vowel is the final a, so the mark before it goes and "n~at~ura" is
    // left, equal to the result for "n~at~ura" itself. A word whose last vowel is unmarked keeps
    // all its marks.
    std::size_t last = out.find_last_of("aeiouy");
    if (last != std::string::npos && last > 0 && out[last - 1] == Mark)
        out.erase(last - 1, 1);
    return out;
}

} // namespace

std::vector<MarkedWord> MarkedWords(std::string_view line) {
    std::vector<MarkedWord> words;
    for (const Run& run : Runs(line, InMarkedWord)) {
        bool ending = run.start > 0 && line[run.start - 1] == '-';
        if (!ending && HasMark(run.text))
            words.push_back({run.start + 1, run.text});
    }
    return words;
}

void Spellings::Gather(std::size_t line, std::string_view text) {
    Gather(line, MarkedWords(text));
}

void Spellings::Gather(std::size_t line, const std::vector<MarkedWord>& words) {
    for (const MarkedWord& word : words) {
        std::vector<Spelling>& known = words_[Bare(word.text)];
        std::string marks = StemMarks(word.text);
        // Only marks not yet known are added, so each spelling keeps the line it was first met on,
        // and the list stays in the order of the lines gathered.
        if (std::none_of(known.begin(), known.end(),
                         [&marks](const Spelling& spelling) { return spelling.marks == marks; }))
            known.push_back({std::move(marks), line, std::string(word.text)});
    }
}

const std::vector<Spellings::Spelling>* Spellings::Of(const std::string& bare) const {
    auto known = words_.find(bare);
    return known == words_.end() ? nullptr : &known->second;
}

std::string Spellings::MarksOf(std::string_view word) {
    return StemMarks(word);
}

const Spellings::Spelling* Spellings::Disagreeing(std::string_view word) const {
    auto known = words_.find(Bare(word));
    if (known == words_.end())
        return nullptr;
    const std::string marks = StemMarks(word);
    for (const Spelling& spelling : known->second)
        if (spelling.marks == marks)
            return nullptr;
    // The list has at least one entry, as Gather adds a spelling whenever it creates one. The
    // pointer is to the earliest spelling and may dangle once more words are gathered.
    return &known->second.front();
}

void MarkedWordCheck::CheckFindable(std::string_view file, std::size_t line,
                                    const MarkedWord& word) {
    std::string bare = Bare(word.text);
    // Keyed by the bare word, so "n~atura" and "n~at~ura" share one warning per file, while the
    // notes and the lexicon can each report the word.
    std::unordered_set<std::string>& reported = reported_[std::string(file)];
    if (forms_.count(bare) > 0 || reported.contains(bare))
        return;
    reported.insert(bare);
    findings_.Warn(file, line,
                   Quote(word.text) + " is in no form list of " + LexiconLookup::IndexFile +
                       "; a lookup of " + Quote(bare) + " finds nothing");
}

void MarkedWordCheck::LexiconLine(std::size_t number, std::string_view line) {
    const std::vector<MarkedWord> words = MarkedWords(line);
    lexicon_.Gather(number, words);
    for (const MarkedWord& word : words)
        CheckFindable(LexiconLookup::LexiconFile, number, word);
}

void MarkedWordCheck::CheckNotes(const std::vector<TextLine>& notes) {
    for (const TextLine& line : notes) {
        for (const MarkedWord& word : MarkedWords(line.text)) {
            CheckFindable(ParagraphReader::FileName, line.line, word);
            // Unlike the check above, this one keeps no record of words reported, so each
            // differing occurrence in the notes gets its own warning.
            if (const Spellings::Spelling* other = lexicon_.Disagreeing(word.text))
                findings_.Warn(ParagraphReader::FileName, line.line,
                               Quote(word.text) + " at column " + std::to_string(word.column) +
                                   " is marked otherwise than " + Quote(other->written) +
                                   " on line " + std::to_string(other->line) + " of " +
                                   LexiconLookup::LexiconFile);
        }
    }
}

void CheckMarkedWords(const std::vector<TextLine>& notes, const std::vector<std::string>& lexicon,
                      const std::unordered_set<std::string_view>& forms, Findings& findings) {
    MarkedWordCheck check(forms, findings);
    // All of the lexicon must go in before the notes; otherwise a note could be warned about
    // although a later lexicon line has its marks.
    for (std::size_t i = 0; i < lexicon.size(); ++i)
        check.LexiconLine(i + 1, lexicon[i]);
    check.CheckNotes(notes);
}

} // namespace quarvel::datacheck
