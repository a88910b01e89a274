#include "VowelMarks.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace quarvel
