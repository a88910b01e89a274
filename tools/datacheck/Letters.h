// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::datacheck {

// The long-vowel mark of the notes, the lexicon and the keys.
constexpr char Mark = '~';

// One of the lower-case vowels a long-vowel mark stands before.
bool IsVowel(char c);

// A letter (A to Z, a to z) or a long-vowel mark: what a marked word is made of.
bool InMarkedWord(char c);

// A to Z lower-cased; every other byte as it is.
char Lower(char c);

// A word of letters and marks as a lookup has it: lower-case, without marks (CleanWord).
std::string Bare(std::string_view word);

// A piece of a line and the byte it starts at (from 0).
struct Run {
    std::size_t start = 0;
    std::string_view text;
};

// The longest runs of bytes of line that in takes, in order.
std::vector<Run> Runs(std::string_view line, bool (*in)(char));

} // namespace quarvel::datacheck
