// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "Folder.h"
#include "Limits.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::datacheck {

// The most paragraphs the reader steps through; a reading has 1 to this many.
constexpr std::size_t ParagraphCount = MostParagraphs;

// A Latin line of the paragraph file; text points into the lines ParagraphText holds.
struct LatinLine {
    std::size_t line = 0;
    std::size_t paragraph = 0;
    std::string_view text;
};

// A line of the paragraph file and its number; text points into the lines ParagraphText holds
// (or, for other callers, into lines of their own).
struct TextLine {
    std::size_t line = 0;
    std::string_view text;
};

// What the structure check leaves for the word and mark checks.
struct ParagraphText {
    std::size_t paragraphs = 0;   // complete paragraphs in the file, those after the last included
    std::vector<LatinLine> latin; // the Latin lines of the paragraphs the reader shows, in order
    std::vector<TextLine> notes;  // the notes lines of those paragraphs, in file order
    std::deque<std::string> held; // the bytes of those lines
};

// Reads the lines of quarvel.txt section by section as the reader reads forward and reports:
// a notes line that begins with "*"; a paragraph cut short by the end of the file; no complete
// paragraph, or more than ParagraphCount; lines after the end of paragraph ParagraphCount (once,
// at the first); the long-vowel marks of the notes and any "~" of the Latin text. An empty notes
// or Latin section is a warning. Lines after paragraph ParagraphCount are counted but not
// checked further. A line or a section of the paragraphs the reader shows that it refuses
// (longer than it shows) is reported in the reader's words, and the check of the file ends
// there, as the reading would.
ParagraphText CheckParagraphs(const std::vector<std::string>& lines, Findings& findings);

// Checks quarvel.txt of folder as CheckParagraphs does, reading it line by line with the reader's
// own line reading and limits; only the lines of the paragraphs the reader shows are held. Throws
// DataFileError when the file cannot be opened or read.
ParagraphText CheckParagraphFile(Folder& folder, Findings& findings);

} // namespace quarvel::datacheck
