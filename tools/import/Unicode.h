// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::import {

// A line of UTF-8 decoded: its characters, or where it stops being UTF-8.
struct DecodedLine {
    std::u32string text;
    // The byte (counted from 1) at which the line is not UTF-8, and that byte; 0 when it is.
    std::size_t badByte = 0;
    unsigned char bad = 0;
};

// Decodes a line of UTF-8; overlong forms, surrogates and code points above U+10FFFF are not
// UTF-8. A byte order mark is a character like any other here.
DecodedLine DecodeUtf8(std::string_view line);

// The UTF-8 bytes of one character.
std::string Utf8(char32_t c);

// What a long vowel written with a macron (ā) or a circumflex (â) becomes in the reader's files.
enum class LongVowels {
    Marks, // the notes, the lexicon, the headword list: "~a"; a capital as the code page's "Â"
    Plain, // the Latin text, which is looked up and shown as stored: "a" and "A"
    Shown, // the preface and the title, shown as they stand: "â" and "Â"
};

// A character that code page 1252 cannot hold, at its column (counted in characters from 1).
struct Refusal {
    std::size_t column = 0;
    char32_t character = 0;
};

// A line in code page 1252, and the characters that could not be put there.
struct EncodedLine {
    std::string bytes;
    std::vector<Refusal> refused;
};

// Encodes the characters in code page 1252 with the long vowels as asked. A macron or a
// circumflex may also follow its vowel as a combining mark (U+0304, U+0302); a long y (ȳ) is
// written as a plain y, as the marks stand before a e i o u only. Control characters other than
// the tab are refused, as the reader would show them as boxes or end the file at them.
EncodedLine EncodeCp1252(const std::u32string& text, LongVowels vowels);

// "U+014B" for a message.
std::string CodePoint(char32_t c);

} // namespace quarvel::import
