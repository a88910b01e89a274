// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanWord.h"

#include <array>
#include <string_view>

namespace quarvel {

namespace {

// The marked vowels of code page 1252, by the letter each one folds to.
struct MarkedVowels {
    char letter;
    std::string_view bytes;
};
constexpr MarkedVowels Folds[] = {
    {'a', "\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5"},
    {'e', "\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB"},
    {'i', "\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF"},
    {'o', "\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6"},
    {'u', "\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC"},
    {'y', "\x9F\xDD\xFD\xFF"},
};

constexpr std::array<char, 256> LetterTable() {
    std::array<char, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<char>(c);
        table[static_cast<std::size_t>(c - 'a' + 'A')] = static_cast<char>(c);
    }
    for (const MarkedVowels& fold : Folds)
        for (char byte : fold.bytes)
            table[static_cast<unsigned char>(byte)] = fold.letter;
    return table;
}

constexpr std::array<char, 256> Letters = LetterTable();

} // namespace

char LookupLetter(unsigned char byte) {
    return Letters[byte];
}

void CleanWord(std::string& w) {
    // Every byte is written at the end of the word so far and kept when it stands for a letter:
    // the loop has no branch to mispredict.
    char* d = w.data();
    std::size_t out = 0;
    for (std::size_t in = 0; in < w.size(); ++in) {
        const char letter = Letters[static_cast<unsigned char>(d[in])];
        d[out] = letter;
        out += letter != 0;
    }
    w.resize(out);
}

bool InSelectedWord(char c) {
    auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '\'' || b == '-')
        return true;
    // The letters of code page 1252 above 127: S, OE, Z with caron and the like, and the accented
    // letters from 0xC0 on, but for the multiplication and division signs.
    switch (b) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
        return true;
    default:
        return b >= 0xC0 && b != 0xD7 && b != 0xF7;
    }
}

} // namespace quarvel
