// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "ParagraphCheck.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quarvel::datacheck {

// The Latin words of a notes or lexicon line that carry a long-vowel mark, as written: runs of
// letters and "~" holding a "~" before a vowel, each with its column (from 1). A run right after
// a hyphen is an ending (Ath~enae, -~arum) and is left out.
struct MarkedWord {
    std::size_t column = 0;
    std::string_view text;
};
std::vector<MarkedWord> MarkedWords(std::string_view line);

// The marked spellings of words met in the lines of a file, each with the first line it stands
// on. Two spellings of a word are the same when they differ only by a mark on the last vowel,
// where case endings differ (n~at~ura, n~at~ur~a).
class Spellings {
public:
    struct Spelling {
        std::string marks; // lower-case, marks kept but for one on the last vowel
        std::size_t line = 0;
        std::string written;
    };

    // Gathers the marked words of a line of the file, counted from 1.
    void Gather(std::size_t line, std::string_view text);
    // Gathers the marked words of a line, already cut out of it.
    void Gather(std::size_t line, const std::vector<MarkedWord>& words);
    // A spelling of the same word whose marks word does not have, when it has those of none of
    // them; nothing when it has the marks of one, or the word has no marked spelling here.
    const Spelling* Disagreeing(std::string_view word) const;
    // The marked spellings of a word (lower-case, without marks), or nothing.
    const std::vector<Spelling>* Of(const std::string& bare) const;
    // The word's marks as Spelling::marks holds them.
    static std::string MarksOf(std::string_view word);

private:
    std::unordered_map<std::string, std::vector<Spelling>> words_;
};

// Warns of each marked word of the notes and the lexicon that no form list holds (a lookup of it
// finds nothing, though the notes or the dictionary name it), once per file at its first line;
// and of each marked word of the notes whose marks, but for one on its last vowel (where case
// endings differ: n~at~ura, n~at~ur~a), match none of the marked spellings of the same word in
// the lexicon. Both are warnings: a note may name Latin of another text, and a homograph may be
// marked otherwise (cecid~i, cec~id~i).
void CheckMarkedWords(const std::vector<TextLine>& notes, const std::vector<std::string>& lexicon,
                      const std::unordered_set<std::string_view>& forms, Findings& findings);

// CheckMarkedWords for a lexicon read line by line: its lines are given one by one, then the
// notes. What it gathers of the lexicon is only its marked spellings.
class MarkedWordCheck {
public:
    // forms must outlive the check.
    MarkedWordCheck(const std::unordered_set<std::string_view>& forms, Findings& findings)
        : forms_(forms), findings_(findings) {}

    // Takes the next lexicon line, counted from 1.
    void LexiconLine(std::size_t number, std::string_view line);
    // Checks the notes against what the lexicon lines gave.
    void CheckNotes(const std::vector<TextLine>& notes);
    // The marked spellings of the lexicon.
    const Spellings& LexiconSpellings() const { return lexicon_; }

private:
    // Warns once per word of a file that no form list holds it.
    void CheckFindable(std::string_view file, std::size_t line, const MarkedWord& word);

    const std::unordered_set<std::string_view>& forms_;
    Findings& findings_;
    Spellings lexicon_;
    // For each file, the words already reported.
    std::unordered_map<std::string, std::unordered_set<std::string>> reported_;
};

} // namespace quarvel::datacheck
