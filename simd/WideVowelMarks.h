// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace quarvel {

// The one part of the program written for the processor's vector instructions (SSSE3 and AVX2
// on x86-64), kept out of the core: the long-vowel marks of the core's ExpandVowelMarks sixteen or
// thirty-two bytes a step. The single steps of ExpandVowelMarksSteps (text/VowelMarks.h) are the
// rule it is checked against, in the tests and in the fuzz target vowel_marks, and what runs where
// the processor lacks the instructions. This header itself is plain C++.

// Whether this processor takes the wide steps.
bool HasWideVowelMarks();

// Rewrites the n bytes at d in place from in, which holds a mark: thirty-two (AVX2) or sixteen
// bytes a step, no more than widest, while a byte follows them, each mark as ExpandVowelMarks
// (lines: ExpandVowelMarksInLines) does, with the lengthened vowels of lengthened (0 for a byte
// that is no vowel). Returns where the writes end and moves in on to where the reading ends, for
// the caller's single steps to go on; returns in unmoved when the processor lacks the
// instructions or widest is below 16.
std::size_t ExpandVowelMarksWide(char* d, std::size_t n, std::size_t& in, bool lines,
                                 const std::array<char, 256>& lengthened, std::size_t widest);

} // namespace quarvel
