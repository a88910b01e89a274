// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unicode.h"

#include "Cp1252Table.h"

#include <cstdio>

namespace quarvel::import {

namespace {

// The length of the sequence a lead byte begins, 0 for a byte that begins none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    // Left over are the continuation bytes 0x80 to 0xBF, 0xC0 and 0xC1, which could begin only
    // overlong forms, and 0xF5 upwards, which would lie beyond U+10FFFF.
    return 0;
}

// The lower-case vowel of a long vowel with a macron or circumflex, the capital as a capital;
// 0 for any other character.
char VowelOf(char32_t c) {
    // The four tables keep the order a e i o u, so an index picks the letter: 0x12B is at 2 and
    // gives "i".
    static const char32_t macrons[] = {0x101, 0x113, 0x12B, 0x14D, 0x16B};
    static const char32_t capitalMacrons[] = {0x100, 0x112, 0x12A, 0x14C, 0x16A};
    static const char32_t circumflexes[] = {0xE2, 0xEA, 0xEE, 0xF4, 0xFB};
    static const char32_t capitalCircumflexes[] = {0xC2, 0xCA, 0xCE, 0xD4, 0xDB};
    for (int i = 0; i < 5; ++i) {
        if (c == macrons[i] || c == circumflexes[i])
            return "aeiou"[i];
        if (c == capitalMacrons[i] || c == capitalCircumflexes[i])
            return "AEIOU"[i];
    }
    return 0;
}

bool IsPlainVowel(char32_t c) {
    // The range is tested before the cast, which would cut a larger character down to one byte:
    // U+0161 would pass for 0x61, "a".
    return c < 0x80 && c != 0 &&
           std::string_view("aeiouAEIOU").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsCombiningLength(char32_t c) {
    return c == 0x304 || c == 0x302;
}

// The vowel written as the style asks.
std::string LongVowel(char vowel, LongVowels vowels) {
    const bool capital = vowel >= 'A' && vowel <= 'Z';
    static const unsigned char lowerShown[] = {0xE2, 0xEA, 0xEE, 0xF4, 0xFB};
    static const unsigned char upperShown[] = {0xC2, 0xCA, 0xCE, 0xD4, 0xDB};
    // The vowel must be one of these ten letters, as the index is used below without a check.
    const auto at = std::string_view(capital ? "AEIOU" : "aeiou").find(vowel);
    if (vowels == LongVowels::Plain)
        return std::string(1, vowel);
    // A capital gets no mark and goes on to the circumflex table, as in the Shown style.
    if (vowels == LongVowels::Marks && !capital)
        return std::string("~") + vowel;
    return std::string(1, static_cast<char>(capital ? upperShown[at] : lowerShown[at]));
}

// The byte of code page 1252 for the character, or -1 when it has none.
int Cp1252Byte(char32_t c) {
    if ((c < 0x20 && c != '\t') || c == 0x7F)
        return -1;
    // In these two ranges the byte equals the code point; 0x80 to 0x9F need the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // The index in the table gives the byte, so an entry at 5 is 0x85. The test against 0x100
    // keeps the control characters U+0080 to U+009F refused, even if the table should list them.
    for (std::size_t i = 0; i < Cp1252HighControls.size(); ++i)
        if (Cp1252HighControls[i] == c && c >= 0x100)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

DecodedLine DecodeUtf8(std::string_view line) {
    DecodedLine result;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const int length = SequenceLength(lead);
        // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. The bytes C4 81 give 4, then 4 * 64 + 1 = 0x101, the long a.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // A sequence cut off by the end of the line is bad, and the loop below then reads nothing
        // past it.
        bool good = length > 0 && i + length <= line.size();
        for (int k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            good = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong three- and four-byte forms, surrogates, and beyond U+10FFFF.
        good = good && !(length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) &&
               !(length == 4 && (c < 0x10000 || c > 0x10FFFF));
        if (!good) {
            // The position is that of the lead byte, even when a later byte of the sequence is the
            // wrong one.
            result.badByte = i + 1;
            result.bad = lead;
            return result;
        }
        result.text += c;
        i += static_cast<std::size_t>(length);
    }
    return result;
}

// Example: U+014B takes the two-byte branch, 0x14B >> 6 = 5 giving C5 and the low six bits 0x0B
// giving 8B. The character is not checked, so it should be a valid one, as DecodeUtf8 yields.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

EncodedLine EncodeCp1252(const std::u32string& text, LongVowels vowels) {
    EncodedLine result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const bool combined =
            IsPlainVowel(c) && i + 1 < text.size() && IsCombiningLength(text[i + 1]);
        // Long vowels are tried before the code page, which has the circumflexes itself and would
        // let them through unchanged whatever the style. VowelOf's 0 counts as false here.
        if (const char vowel = combined ? static_cast<char>(c) : VowelOf(c)) {
            result.bytes += LongVowel(vowel, vowels);
            // Steps over the combining mark, which is already used; left to itself it would be
            // refused.
            i += combined ? 1 : 0;
        } else if (c == 0x233 || c == 0x232) { // ȳ, Ȳ
            result.bytes += c == 0x233 ? 'y' : 'Y';
        } else if (const int byte = Cp1252Byte(c); byte >= 0) {
            result.bytes += static_cast<char>(byte);
        } else {
            // Columns count characters of the decoded text, so a combining mark takes a column of
            // its own.
            result.refused.push_back({i + 1, c});
        }
    }
    return result;
}

std::string CodePoint(char32_t c) {
    char buf[16];
    // At least four digits, more for characters above U+FFFF; even eight fit the buffer.
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

} // namespace quarvel::import
