// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCheck.h"

#include "CleanWord.h"
#include "Letters.h"
#include "LexiconLookup.h"
#include "ParagraphReader.h"

namespace quarvel::datacheck {

namespace {

// A byte that a double-click selects as part of a word.
bool InWord(char c) {
    auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '\'' || b == '-')
        return true;
    // The letters of code page 1252 above 127: S, OE, Z with caron and the like, and the accented
    // letters from 0xC0 on, but for the multiplication and division signs.
    switch (b) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
        return true;
    default:
        return b >= 0xC0 && b != 0xD7 && b != 0xF7;
    }
}

} // namespace

std::vector<std::string> LookupWords(std::string_view line) {
    std::vector<std::string> words;
    for (const Run& run : Runs(line, InWord)) {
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
