// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::import {

// A Latin line of the reading made, with the line of the teacher's text it came from.
struct LatinSource {
    std::size_t line = 0;
    std::size_t paragraph = 0;
    std::string bytes; // in code page 1252, as in quarvel.txt
};

// What the import makes of a teacher's text: the bytes of quarvel.txt, or the faults that stop
// it ("LINE: message", the line of the teacher's text), and the Latin lines for the word list.
struct Imported {
    std::string text;
    std::size_t paragraphs = 0;
    std::vector<std::string> faults;
    std::vector<LatinSource> latin;
};

// Makes quarvel.txt from the lines of a teacher's text in UTF-8 (without their line ends):
//
//   ## heading of paragraph 1 (the rest of the line is for the teacher alone)
//   the Latin text, long vowels with macrons or not: they are dropped, as the text is looked up
//   ### heading of the notes
//   the notes, long vowels with macrons (ā) or circumflexes (â), written as marks (~a)
//   ## heading of paragraph 2 ...
//
// Blank lines at the start and the end of a section are left out; those inside it are kept. A
// paragraph without a notes heading has no notes. Only blank lines may stand before the first
// heading. A character that code page 1252 lacks, a Latin line that begins with "*", a notes line
// that begins with "#" or "*", and more paragraphs than the reader shows are faults.
Imported ImportText(const std::vector<std::string>& lines);

// Converts the lines of a data file written in UTF-8 into the bytes of that file in code page
// 1252 with CR LF, by the rules of the file named: quarvel.txt by its own markers (the notes' long
// vowels as marks, the Latin text's dropped), preface.doc and quatitle.txt with the code page's
// circumflexes (â), any other file (the lexicon, the headword list) with marks. Faults as
// ImportText gives them.
Imported ConvertFile(std::string_view name, const std::vector<std::string>& lines);

// The lines of a file's bytes, cut at CR LF, a bare LF or a bare CR; the last line counts without
// a line end. A byte order mark at the start is left out.
std::vector<std::string> SplitLines(std::string_view bytes);

} // namespace quarvel::import
