// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace quarvel {

// Rewrites s in place: a "~" followed by a lower-case vowel becomes that vowel with a circumflex
// (code page 1252 bytes 226, 234, 238, 244, 251); a "~" followed by any other byte is dropped
// together with that byte; a "~" that ends the string stays.
void ExpandVowelMarks(std::string& s);

// ExpandVowelMarks for each line of s, where every line ends with CR LF and holds no CR or LF of
// its own: a mark that ends a line stays.
void ExpandVowelMarksInLines(std::string& s);

// ExpandVowelMarks (lines: ExpandVowelMarksInLines) with wide steps of at most widest bytes: 32,
// 16, or 0 for the single steps alone, as on a processor without the wide ones. The single steps
// are the rule that the wide steps of simd/WideVowelMarks are checked against.
void ExpandVowelMarksSteps(std::string& s, bool lines, std::size_t widest);

} // namespace quarvel
