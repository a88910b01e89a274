// SPDX-License-Identifier: GPL-3.0-or-later
#include "VowelMarks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace quarvel {
namespace {

struct Row {
    const char* name;
    std::string in;
    std::string out;
};

TEST(ExpandVowelMarks, RewritesEachMarkAsTheTableSays) {
    const Row rows[] = {
        {"empty", "", ""},
        {"no mark", "Roma est", "Roma est"},
        {"lone mark", "~", "~"},
        {"mark at the end", "x~", "x~"},
        {"a", "~a", "\xE2"},
        {"inside a word", "r~oma", "r\xF4ma"},
        {"two marks", "~e~i", "\xEA\xEE"},
        {"u", "~u", "\xFB"},
        {"upper-case vowel dropped", "~A", ""},
        {"consonant dropped", "~bc", "c"},
        {"blank dropped", "~ a", "a"},
        {"second mark taken by the first", "~~a", "a"},
        {"mark left at the end", "~a~", "\xE2~"},
        {"mark pair after a vowel", "~u~~", "\xFB"},
        {"byte above 127 dropped", "~\xE2", ""},
        {"text around marks kept", "am~o, am~are: love", "am\xF4, am\xE2re: love"},
        {"marks dropped, then text with marks", "~x~x~x~x~b~c Roma aeterna, ~u~~ n~on urbs",
         " Roma aeterna, \xFB n\xF4n urbs"},
        {"a vowel mark after dropped marks", "~b~b~b~b~b1234567~ab",
         "1234567\xE2"
         "b"},
        {"a vowel mark last but one", "~b~b~b~b~b12345678~a", "12345678\xE2"},
    };
    for (const Row& row : rows) {
        std::string s = row.in;
        ExpandVowelMarks(s);
        EXPECT_EQ(s, row.out) << row.name;
    }
}

// The rule written out plainly: a mark with a byte after it takes that byte along.
std::string Reference(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '~' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const std::string vowels = "aeiou", marked = "\xE2\xEA\xEE\xF4\xFB";
        if (std::size_t v = vowels.find(s[++i]); v != std::string::npos)
            out += marked[v];
    }
    return out;
}

TEST(ExpandVowelMarks, AgreesWithThePlainRuleOnLongLines) {
    std::mt19937 random(7);
    // Marks that often follow one another, and marks that mostly stand alone before every byte
    // near the vowels in value.
    const std::string alphabets[] = {"~~aebA x\xE2", "~aeioun`pqtvwxyz\x7F"
                                                     "\x61"
                                                     "AEIOU \xE2\xF5"};
    for (const std::string& alphabet : alphabets) {
        for (int round = 0; round < 20000; ++round) {
            std::string s(random() % 80, ' ');
            for (char& c : s)
                c = alphabet[random() % alphabet.size()];
            if (round % 2)
                s.insert(random() % (s.size() + 1), std::string(random() % 40, 'q'));
            std::string expanded = s;
            ExpandVowelMarks(expanded);
            ASSERT_EQ(expanded, Reference(s)) << '"' << s << '"';
        }
    }
}

// Long texts against the rule: marks alone, in a row, before bytes that are no vowel and at the
// ends of lines. The text of each row repeats shifted by one byte each time, so that every mark
// falls in every place of the text.
TEST(ExpandVowelMarks, LongTextsAgreeWithTheRule) {
    struct LongRow {
        const char* name;
        std::string text;
    };
    const LongRow rows[] = {
        {"no mark", "Gallia est omnis divisa in partes tres, quarum unam incolunt Belgae"},
        {"marks that stand alone", "n~on v~id~i litter~is mand~are petend~os R~oma qu~od e~t"},
        {"every byte a mark and a vowel", "~a~e~i~o~u~a~e~i~o~u~a~e~i~o~u~a~e~i~o~u~a~e~i~o~u"},
        {"marks in a row", "~~a~~~e~~~~i x~~~~~o~~u~ ~~~~~~~~~~~~~~~~~~ab~~"},
        {"marks before bytes that are no lower-case vowel",
         "~A~E~b~ ~\xE2~\x60~\x7F~\xFF~y~p~q~0~\x61~\x75~\x6F~v"},
        {"marks at the ends of lines", "mand~are~\r\nn~on~\r\n~\r\n~~\r\nv~id~i~\r\n\r\n~\r~\n"},
    };
    for (const LongRow& row : rows) {
        std::string text;
        for (std::size_t shift = 0; shift < 40; ++shift)
            text += row.text.substr(shift % row.text.size()) + row.text;
        std::string expanded = text;
        ExpandVowelMarks(expanded);
        EXPECT_EQ(expanded, Reference(text)) << row.name;
    }
}

} // namespace
} // namespace quarvel
