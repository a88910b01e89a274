// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedWordCheck.h"

#include "Letters.h"
#include "LexiconLookup.h"
#include "ParagraphReader.h"

#include <algorithm>
#include <unordered_map>

namespace quarvel::datacheck {

namespace {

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
    std::size_t last = out.find_last_of("aeiouy");
    if (last != std::string::npos && last > 0 && out[last - 1] == Mark)
        out.erase(last - 1, 1);
    return out;
}

// The first line of the lexicon on which each marked spelling (StemMarks) of a word stands.
struct Spelling {
    std::string marks;
    std::size_t line = 0;
    std::string_view written;
};
using Spellings = std::unordered_map<std::string, std::vector<Spelling>>;

// Whether one of the spellings of a word has the given marks.
bool HasMarks(const std::vector<Spelling>& spellings, std::string_view marks) {
    return std::any_of(spellings.begin(), spellings.end(),
                       [marks](const Spelling& spelling) { return spelling.marks == marks; });
}

Spellings LexiconSpellings(const std::vector<std::string>& lexicon) {
    Spellings spellings;
    for (std::size_t i = 0; i < lexicon.size(); ++i) {
        for (const MarkedWord& word : MarkedWords(lexicon[i])) {
            std::vector<Spelling>& known = spellings[Bare(word.text)];
            std::string marks = StemMarks(word.text);
            if (!HasMarks(known, marks))
                known.push_back({std::move(marks), i + 1, word.text});
        }
    }
    return spellings;
}

// Warns once per word of a file that no form list holds it.
class UnfindableWords {
public:
    UnfindableWords(const std::unordered_set<std::string_view>& forms, Findings& findings)
        : forms_(forms), findings_(findings) {}

    void Check(std::string_view file, std::size_t line, const MarkedWord& word) {
        std::string bare = Bare(word.text);
        if (forms_.count(bare) > 0 || !reported_.insert(std::string(file) + "/" + bare).second)
            return;
        findings_.Warn(file, line,
                       Quote(word.text) + " is in no form list of " + LexiconLookup::IndexFile +
                           "; a lookup of " + Quote(bare) + " finds nothing");
    }

private:
    const std::unordered_set<std::string_view>& forms_;
    Findings& findings_;
    std::unordered_set<std::string> reported_;
};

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

void CheckMarkedWords(const std::vector<TextLine>& notes, const std::vector<std::string>& lexicon,
                      const std::unordered_set<std::string_view>& forms, Findings& findings) {
    UnfindableWords unfindable(forms, findings);
    const Spellings spellings = LexiconSpellings(lexicon);
    for (const TextLine& line : notes) {
        for (const MarkedWord& word : MarkedWords(line.text)) {
            unfindable.Check(ParagraphReader::FileName, line.line, word);
            auto known = spellings.find(Bare(word.text));
            if (known == spellings.end())
                continue;
            if (!HasMarks(known->second, StemMarks(word.text))) {
                const Spelling& other = known->second.front();
                findings.Warn(ParagraphReader::FileName, line.line,
                              Quote(word.text) + " at column " + std::to_string(word.column) +
                                  " is marked otherwise than " + Quote(other.written) +
                                  " on line " + std::to_string(other.line) + " of " +
                                  LexiconLookup::LexiconFile);
            }
        }
    }
    for (std::size_t i = 0; i < lexicon.size(); ++i)
        for (const MarkedWord& word : MarkedWords(lexicon[i]))
            unfindable.Check(LexiconLookup::LexiconFile, i + 1, word);
}

} // namespace quarvel::datacheck
