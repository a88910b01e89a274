// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain, slow restatements of the reading rules, written apart from the core so that the fuzz
// targets can hold the core's answers against them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::reference {

// The long-vowel marks step by step: find the first "~", replace it and the byte after it, and
// search again from the start, until no "~" is left or the first one ends the string.
std::string ExpandVowelMarks(std::string s);

// The lookup word: each marked vowel of code page 1252 made its plain letter, A to Z lowered by
// 32, a to z kept, every other byte dropped.
std::string CleanWord(std::string_view w);

// The lines of a data file: the text stops at the first byte 26; a line ends at CR LF, a bare LF
// or a bare CR; the last line counts without a line end; an empty text has no lines.
std::vector<std::string> Lines(std::string_view content);

// One paragraph as the two boxes show it: every line followed by CR LF.
struct Paragraph {
    std::string notes;
    std::string latin;
};

// The paragraphs that reading from the start reaches, in order. Reading stops at the first
// paragraph that cannot be read whole (the file ends before its notes, or inside them); a file
// that ends inside a Latin section still gives that paragraph, its last line included.
std::vector<Paragraph> Paragraphs(const std::vector<std::string>& lines);

// The paragraphs the reading counts: each that begins, by the rules of the skip (its notes up to
// a "#" line, its Latin text up to a "*" line), the last one also when the file cuts it short.
std::size_t ParagraphStarts(const std::vector<std::string>& lines);

// The paragraph that a typed answer of the given value names in a reading of last paragraphs:
// rounded halves upwards, 0 (none) above last or below 0.5.
int AnsweredParagraph(double value, std::size_t last);

// What a lookup of word shows: the first lexicon line that begins with the key of each index
// pair whose form list holds "/" + word + "/", expanded, each followed by CR LF. incomplete is
// set when the index ends after a key line; text then holds what was shown before that.
struct LookupResult {
    std::string text;
    bool incomplete = false;
};
LookupResult LookUp(const std::vector<std::string>& index, const std::vector<std::string>& lexicon,
                    const std::string& word);

// The blocks of a form file of lines for the keys, as a plain walk from its first line gives them:
// each key the lines of the first block "@" + key, each split into its form and its words; or
// the message of the first fault met on the way ("quaforms.dat: line N ..."), reading as far as
// the keys need: every line up to the key line after the last block wanted, but the lines of the
// blocks no key wants and of an offset table at the head (its first line begins with "%").
struct FormAnalysisLine {
    std::string form;
    std::vector<std::string> words;
};
struct FormReading {
    std::vector<std::vector<FormAnalysisLine>> blocks;
    std::string error;
};
FormReading FormBlocks(const std::vector<std::string>& lines, const std::vector<std::string>& keys);

} // namespace quarvel::reference
