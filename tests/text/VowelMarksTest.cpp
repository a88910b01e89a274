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
    const std::string alphabet = "~~aebA x\xE2";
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

} // namespace
} // namespace quarvel
