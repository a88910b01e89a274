// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanWord.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(CleanWord, KeepsOnlyLettersInLowerCase) {
    struct Row {
        const char* name;
        std::string in;
        std::string out;
    } rows[] = {
        {"empty", "", ""},
        {"plain", "roma", "roma"},
        {"capital, comma and blank", "Romam, ", "romam"},
        {"both ends of the alphabet", "AZaz", "azaz"},
        {"the neighbours of A-Z and a-z", "@[`{", ""},
        {"two words run together", "populus Romanus", "populusromanus"},
        {"a line break", "arma\r\nvirumque", "armavirumque"},
        {"digits and punctuation", "1234 .,;:!?'-", ""},
        {"the file's mark", "r~oma", "roma"},
        {"circumflexed vowels", "R\xF4m\xE2 \xC9t\xE2", "romaeta"},
        {"ligatures and other signs dropped", "c\xE6sar \xD7\xF7\xA9\xF1\xD8", "csar"},
        {"a zero byte", std::string("a\0b", 3), "ab"},
        {"tabs", "\tQuid?\t", "quid"},
    };
    for (Row& row : rows) {
        CleanWord(row.in);
        EXPECT_EQ(row.in, row.out) << row.name;
    }
}

TEST(CleanWord, FoldsEveryMarkedVowelOfTheCodePage) {
    struct Row {
        char letter;
        std::string_view marked;
    } rows[] = {
        {'a', "\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5"}, // À Á Â Ã Ä Å à á â ã ä å
        {'e', "\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB"},                 // È É Ê Ë è é ê ë
        {'i', "\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF"},                 // Ì Í Î Ï ì í î ï
        {'o', "\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6"},         // Ò Ó Ô Õ Ö ò ó ô õ ö
        {'u', "\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC"},                 // Ù Ú Û Ü ù ú û ü
        {'y', "\x9F\xDD\xFD\xFF"},                                 // Ÿ Ý ý ÿ
    };
    int folded = 0;
    for (const Row& row : rows)
        for (char byte : row.marked) {
            std::string w = std::string("r") + byte + "x";
            CleanWord(w);
            EXPECT_EQ(w, std::string("r") + row.letter + "x") << "byte " << int(byte & 0xFF);
            EXPECT_EQ(LookupLetter(static_cast<unsigned char>(byte)), row.letter);
            ++folded;
        }
    // Every other byte above 127 is dropped.
    for (int byte = 128; byte < 256; ++byte) {
        std::string w(1, static_cast<char>(byte));
        CleanWord(w);
        folded -= !w.empty();
    }
    EXPECT_EQ(folded, 0) << "a byte above 127 that is no marked vowel gave a letter";
}

} // namespace
} // namespace quarvel
