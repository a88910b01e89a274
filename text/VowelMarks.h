// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace quarvel {

// Rewrites s in place: a "~" followed by a lower-case vowel becomes that vowel with a circumflex
// (code page 1252 bytes 226, 234, 238, 244, 251); a "~" followed by any other byte is dropped
// together with that byte; a "~" that ends the string stays.
void ExpandVowelMarks(std::string& s);
// Writes the n bytes at text to out, which has room for n bytes and does not overlap them, with
// their marks expanded as above; returns how many bytes that is (never more than n).
std::size_t ExpandVowelMarks(const char* text, std::size_t n, char* out);

} // namespace quarvel
