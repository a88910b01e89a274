// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quarvel {

// The letter a to z that a byte of code page 1252 stands for in a lookup word, or 0 for a byte
// that is none: A to Z are lowered, a to z stay, and every vowel of the code page that carries a
// mark (grave, acute, circumflex, tilde, diaeresis, ring: "\xC0" to "\xC5", "\xE0" to "\xE5" and
// the like for e, i, o, u and y) is its plain letter in lower case. No locale is consulted.
char LookupLetter(unsigned char byte);

// Rewrites w in place as a lookup word: each byte that stands for a letter (LookupLetter) becomes
// that letter, and every other byte is dropped.
void CleanWord(std::string& w);

// Whether a byte is part of the word that a double-click selects: a letter A to Z or a to z, a
// letter of code page 1252 above 127 (but for the multiplication and division signs), an
// apostrophe or a hyphen.
bool InSelectedWord(char c);

} // namespace quarvel
