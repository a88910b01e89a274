#include "VowelMarks.h"

#include <gtest/gtest.h>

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
        {"words of eight bytes once eight have gone", "~x~x~x~x~b~c Roma aeterna, ~u~~ n~on urbs",
         " Roma aeterna, \xFB n\xF4n urbs"},
        {"mark as the eighth byte of a word", "~b~b~b~b~b1234567~ab", "1234567\xE2" "b"},
        {"mark as the ninth byte, near the end", "~b~b~b~b~b12345678~a", "12345678\xE2"},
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

TEST(ExpandVowelMarksInLines, ExpandsEachLineAsItsOwnString) {
    std::mt19937 random(11);
    const std::string alphabet = "~~aeiouxA \xE2";
    for (int round = 0; round < 5000; ++round) {
        std::string joined, expected;
        for (int lines = random() % 6; lines > 0; --lines) {
            std::string line(random() % 50, ' ');
            for (char& c : line)
                c = alphabet[random() % alphabet.size()];
            if (random() % 3 == 0)
                line += '~'; // a mark that ends its line stays
            joined += line + "\r\n";
            ExpandVowelMarks(line);
            expected += line + "\r\n";
        }
        std::string expanded = joined;
        ExpandVowelMarksInLines(expanded);
        ASSERT_EQ(expanded, expected) << '"' << joined << '"';
    }
}

} // namespace
} // namespace quarvel
