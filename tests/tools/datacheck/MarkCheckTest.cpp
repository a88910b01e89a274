// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// Tests the rules for the long-vowel mark "~" one line at a time. CheckVowelMarks() serves notes
// and lexicon lines: it wants a lower-case vowel after each mark and objects to a long vowel where
// the end of the word makes it short. CheckNoVowelMarks() serves Latin lines and objects to any
// mark. Both are handed a file name and a line number that they repeat in their findings, so the
// tests need no files, and the tables compare the whole sorted report.
struct MarkRow {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
};

TEST(MarkCheck, NotesAndLexiconMarksNeedALowerCaseVowel) {
    // Columns count from 1 and name the mark, not the byte after it. In "~a~" the first mark has
    // its vowel and the second, at column 3, ends the line, so there is one finding.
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
        // The name and the 7 only label the findings; the text is a single line, whatever its
        // number.
        CheckVowelMarks("qualex.txt", 7, row.text, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

// The rule looks at the last vowel of a word and what follows it to the end. In "col~eb~at" the
// mark at column 4 is good, while the one at column 7 stands before the final t. In "col~ebat" the
// last vowel is unmarked, and in "am~ant~is" the nt is not final, so neither is reported.
TEST(MarkCheck, NoMarkOnAVowelThatAFinalConsonantMakesShort) {
    // The closing words shared by the findings on m, t, nt and ntur. A std::string, as the rows
    // join it to a literal with +, which two literals would not allow.
    const std::string shortBefore = "; a vowel is short before a final m, t, nt or ntur";
    // Final r and l have a condition of their own: m~ai~or is a fault, but s~ol and v~er, with one
    // syllable, may keep the long vowel.
    const std::string polysyllable =
        "; in a word of more than one syllable a vowel is short before a final r or l";
    // The column is that of the line, not of the word: in "ita v~er~o am~at" the mark of the last
    // word is its third byte but column 14. The comma after m~ai~or is no part of the word, so the
    // r still counts as final.
    const std::vector<MarkRow> rows = {
        {"imperfect, final -t",
         "col~eb~at",
         {"qualex.txt:7: \"col~eb~at\": the \"~\" at column 7 marks a vowel long before the "
          "final \"t\"" +
          shortBefore}},
        {"imperfect, final -m",
         "iub~eb~am",
         {"qualex.txt:7: \"iub~eb~am\": the \"~\" at column 7 marks a vowel long before the "
          "final \"m\"" +
          shortBefore}},
        {"final -nt",
         "am~ant",
         {"qualex.txt:7: \"am~ant\": the \"~\" at column 3 marks a vowel "
          "long before the final \"nt\"" +
          shortBefore}},
        {"final -ntur",
         "audi~eb~antur",
         {"qualex.txt:7: \"audi~eb~antur\": the \"~\" at column 8 marks a vowel long before the "
          "final \"ntur\"" +
          shortBefore}},
        {"comparative in -or",
         "comparative m~ai~or,",
         {"qualex.txt:7: \"m~ai~or\": the \"~\" at column 17 marks a vowel long before the "
          "final \"r\"" +
          polysyllable}},
        {"word after a blank, column counted in the line",
         "ita v~er~o am~at",
         {"qualex.txt:7: \"am~at\": the \"~\" at column 14 marks a vowel long before the final "
          "\"t\"" +
          shortBefore}},
        {"long vowels before other endings", "col~ebat am~amus am~ant~is R~omam audi~ebantur", {}},
        {"monosyllables keep a long vowel before r or l", "s~ol v~er c~ur f~ur", {}},
        {"long vowel before -s", "v~ir~es d~ivit~es", {}},
        {"mark before a consonant is reported once, as a bad mark",
         "r~t",
         {"qualex.txt:7: \"~\" at column 2 is followed by \"t\", not by a lower-case vowel"}},
    };
    for (const MarkRow& row : rows) {
        SCOPED_TRACE(row.name);
        Findings findings;
        CheckVowelMarks("qualex.txt", 7, row.text, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

// Here a mark is a fault even before a vowel. "~a~" gives two findings, at columns 1 and 3, where
// the rule for notes gives one.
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
