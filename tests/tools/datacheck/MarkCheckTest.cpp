// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

struct MarkRow {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
};

TEST(MarkCheck, NotesAndLexiconMarksNeedALowerCaseVowel) {
    const std::vector<MarkRow> rows = {
        {"every vowel", "~a~e~i~o~u", {}},
        {"no mark", "arma virumque", {}},
        {"consonant",
         "r~bma",
         {"qualex.txt:7: \"~\" at column 2 is followed by \"b\", not by a lower-case vowel"}},
        {"upper-case vowel",
         "~A",
         {"qualex.txt:7: \"~\" at column 1 is followed by \"A\", not by a lower-case vowel"}},
        {"blank",
         "~ a",
         {"qualex.txt:7: \"~\" at column 1 is followed by \" \", not by a lower-case vowel"}},
        {"circumflexed byte",
         "r~\xF4ma",
         {"qualex.txt:7: \"~\" at column 2 is followed by \"\\xF4\", not by a lower-case vowel"}},
        {"mark ends the line",
         "ab~",
         {"qualex.txt:7: \"~\" at column 3 ends the line; a long-vowel mark needs a lower-case "
          "vowel after it"}},
        // The reader drops the second mark together with the first, so only one fault is there.
        {"doubled mark",
         "~~b",
         {"qualex.txt:7: \"~\" at column 1 is followed by \"~\", not by a lower-case vowel"}},
        {"good mark then a last one",
         "~a~",
         {"qualex.txt:7: \"~\" at column 3 ends the line; a long-vowel mark needs a lower-case "
          "vowel after it"}},
        {"two faults",
         "~x ~y",
         {"qualex.txt:7: \"~\" at column 1 is followed by \"x\", not by a lower-case vowel",
          "qualex.txt:7: \"~\" at column 4 is followed by \"y\", not by a lower-case vowel"}},
    };
    for (const MarkRow& row : rows) {
        SCOPED_TRACE(row.name);
        Findings findings;
        CheckVowelMarks("qualex.txt", 7, row.text, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

TEST(MarkCheck, LatinLinesCarryNoMarkAtAll) {
    const std::vector<MarkRow> rows = {
        {"no mark", "Arma virumque cano.", {}},
        {"good-looking mark",
         "R~oma",
         {"quarvel.txt:3: \"~\" at column 2 of a Latin line; Latin lines are shown as stored, so "
          "it would show"}},
        {"two marks",
         "~a~",
         {"quarvel.txt:3: \"~\" at column 1 of a Latin line; Latin lines are shown as stored, so "
          "it would show",
          "quarvel.txt:3: \"~\" at column 3 of a Latin line; Latin lines are shown as stored, so "
          "it would show"}},
    };
    for (const MarkRow& row : rows) {
        SCOPED_TRACE(row.name);
        Findings findings;
        CheckNoVowelMarks("quarvel.txt", 3, row.text, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

} // namespace
} // namespace quarvel::datacheck
