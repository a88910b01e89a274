// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace quarvel {

// Rewrites s in place: a "~" followed by a lower-case vowel becomes that vowel with a circumflex
// (code page 1252 bytes 226, 234, 238, 244, 251); a "~" followed by any other byte is dropped
// together with that byte; a "~" that ends the string stays.
void ExpandVowelMarks(std::string& s);

// The bytes that may be read behind a text, and written behind its expansion, by the
// ExpandVowelMarks below: the bytes between two marks are moved in pieces of this size.
constexpr std::size_t MarkPadding = 16;
// Writes the n bytes at text to out with their marks expanded as above and returns how many
// bytes that is (never more than n). MarkPadding bytes behind the n may be read, whatever they
// hold, and out must have room for n + MarkPadding bytes.
std::size_t ExpandVowelMarks(const char* text, std::size_t n, char* out);

} // namespace quarvel
