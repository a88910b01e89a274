// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCheck.h"

#include "CleanWord.h"
#include "Letters.h"
#include "LexiconLookup.h"
#include "ParagraphReader.h"

namespace quarvel::datacheck {

// Cuts Latin lines into lookup words and looks each different one up among the known forms.
// Cleaning may leave a piece empty, and CheckWords compares what remains byte for byte, so the
// forms must be given in the same cleaned shape.
std::vector<std::string> LookupWords(std::string_view line) {
    std::vector<std::string> words;
    for (const Run& run : Runs(line, InSelectedWord)) {
        std::string word(run.text);
        CleanWord(word);
        if (!word.empty())
            words.push_back(std::move(word));
    }
    return words;
}

std::size_t CheckWords(const std::vector<LatinLine>& latin,
                       const std::unordered_set<std::string_view>& forms, Findings& findings) {
    std::unordered_set<std::string> seen;
    for (const LatinLine& line : latin) {
        for (std::string& word : LookupWords(line.text)) {
            // The insert tells whether the word is new, so a missing word that recurs is reported
            // once; known words go in too, for the count returned.
            bool first = seen.insert(word).second;
            if (first && forms.count(word) == 0)
                findings.Fault(ParagraphReader::FileName, line.line,
                               "word " + Quote(word) + " of paragraph " +
                                   std::to_string(line.paragraph) + " is in no form list of " +
                                   LexiconLookup::IndexFile);
        }
    }
    return seen.size();
}

} // namespace quarvel::datacheck
