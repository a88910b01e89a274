// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"
#include "Uncovered.h"
#include "Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::import {
namespace {

using Lines = std::vector<std::string>;

// Serves two tests. For ImportText the name is only a label; for ConvertFile it is the file name
// that chooses the rules.
struct ImportRow {
    const char* name;
    std::string text; // the teacher's text, in UTF-8
    std::string expected; // quarvel.txt, in code page 1252
};

TEST(ImportText, MakesTheReadersParagraphFile) {
    // Each paragraph comes out as notes, "#", Latin text, "*", with CR LF, though the source has
    // the Latin first. Long vowels become plain in the Latin, "salutem", and get a mark in the
    // notes, "sal~utem"; a long capital becomes the code page's circumflex, 0xD4. The literal is
    // split after \x93 because a hex escape would swallow the "fa" of "farewell" as further
    // digits.
    const ImportRow rows[] = {
        {"TwoParagraphsMacronsAndCurlyQuotes",
         "## 1\nLucius Vebrius Tasco filio suo sal\u016Btem d\u012Bcit.\n\n### Notae\n"
         "Tasco greets his son.\nsal\u016Btem d\u012Bcit: \u2018sends greeting\u2019.\n\n"
         "## 2\nVal\u0113!\n### Notae\nval\u0113: \u201Cfarewell\u201D \u2014 \u014Ctium.\n",
         "Tasco greets his son.\r\nsal~utem d~icit: \x91sends greeting\x92.\r\n#\r\n"
         "Lucius Vebrius Tasco filio suo salutem dicit.\r\n*\r\n"
         "val~e: \x93" "farewell\x94 \x97 \xD4tium.\r\n#\r\nVale!\r\n*\r\n"},
        {"CircumflexesAsTheCodePageHasThem", "## 1\nR\u00F4ma\n### n\nR\u00F4ma, \u00C2ra\n",
         "R~oma, \xC2ra\r\n#\r\nRoma\r\n*\r\n"},
        {"CombiningMacrons", "## 1\nro\u0304sa\n### n\nro\u0304sa\n",
         "r~osa\r\n#\r\nrosa\r\n*\r\n"},
        {"ABlankLineInsideASectionIsKept", "## 1\nA\n\nB\n\n\n### n\n\nx\n\ny\n\n",
         "x\r\n\r\ny\r\n#\r\nA\r\n\r\nB\r\n*\r\n"},
        {"NoNotesHeadingNoNotes", "\n\n## 1\nArma\n## 2\nvirumque\n",
         "#\r\nArma\r\n*\r\n#\r\nvirumque\r\n*\r\n"},
        {"CrLfAndAByteOrderMark", "\xEF\xBB\xBF## 1\r\nArma\r\n### n\r\nnota\r\n",
         "nota\r\n#\r\nArma\r\n*\r\n"},
        {"ALatinLineMayBeginWithAHash", "## 1\n# Arma\n### n\nnota\n",
         "nota\r\n#\r\n# Arma\r\n*\r\n"},
    };
    for (const ImportRow& row : rows) {
        const Imported made = ImportText(SplitLines(row.text));
        // The faults come first, since they explain a wrong text.
        EXPECT_EQ(made.faults, Lines{}) << row.name;
        EXPECT_EQ(made.text, row.expected) << row.name;
    }
}

struct FaultRow {
    const char* name;
    std::string text;
    // In the order of the source lines, each beginning with its line number.
    Lines faults;
};

TEST(ImportText, RefusesWhatTheReaderCannotHoldWithItsLine) {
    const FaultRow rows[] = {
        {"ACharacterTheCodePageLacks", "## 1\nArma\n### n\nnota \u014B and \u0101\u0434\n",
         {"4: \"\u014B\" (U+014B) at column 6 is not in code page 1252, which the reader reads; "
          "write it otherwise",
          "4: \"\u0434\" (U+0434) at column 13 is not in code page 1252, which the reader reads; "
          "write it otherwise"}},
        {"NotUtf8", "## 1\ncaf\xE9\n",
         {"2: byte 0xE9 at byte 4 is not UTF-8; save the text in UTF-8"}},
        {"AControlCharacter", "## 1\nA\x1A" "B\n",
         {"2: \"\x1A\" (U+001A) at column 2 is not in code page 1252, which the reader reads; "
          "write it otherwise"}},
        {"NoHeading", "Arma virumque\n",
         {"1: text before the first paragraph heading (a line that begins with \"##\")",
          "1: no paragraph heading (a line that begins with \"##\"); the reading needs at least "
          "one paragraph"}},
        {"AStarredLatinLine", "## 1\n* Arma\n",
         {"2: a Latin line that begins with \"*\" would end the paragraph; begin it otherwise"}},
        {"AStarredNotesLine", "## 1\nArma\n### n\n* nota\n",
         {"4: a notes line that begins with \"*\" would end the paragraph; begin it otherwise"}},
        {"AHashedNotesLine", "## 1\nArma\n### n\n### again\n",
         {"4: a notes line that begins with \"#\" would end the notes; begin it otherwise"}},
        {"AMarkInTheLatinText", "## 1\nArm~a\n",
         {"2: a \"~\" in the Latin text would show as it stands; write long vowels with "
          "macrons, or plain"}},
    };
    for (const FaultRow& row : rows)
        EXPECT_EQ(ImportText(SplitLines(row.text)).faults, row.faults) << row.name;
}

TEST(ImportText, RefusesWhatTheReaderWouldRefuseToShow) {
    // One byte over the limit of 20,000.
    const std::string longLine(20001, 'a');
    EXPECT_EQ(ImportText(SplitLines("## 1\n" + longLine + "\n")).faults,
              Lines{"2: the line is longer than the reader shows (at most 20000 bytes in code page "
                    "1252)"});
    // The limit is of the code page's bytes: 15,000 long vowels are 30,000 bytes of UTF-8, and
    // 15,000 bytes of the Latin text.
    std::string macrons;
    for (int i = 0; i < 15000; ++i)
        macrons += "\u0101";
    EXPECT_EQ(ImportText(SplitLines("## 1\n" + macrons + "\n")).faults, Lines{});
    std::string notes = "## 1\nArma\n### n\n";
    for (int line = 0; line < 60; ++line)
        notes += std::string(19998, 'x') + "\n";
    EXPECT_EQ(ImportText(SplitLines(notes)).faults,
              Lines{"56: line 56 makes the notes of its paragraph longer than the reader shows (at "
                    "most 1048576 bytes)"});
}

TEST(ImportText, RefusesOneParagraphOverTheMost) {
    std::string text;
    for (int n = 1; n <= 10000; ++n)
        text += "## " + std::to_string(n) + "\nArma\n";
    const Imported made = ImportText(SplitLines(text));
    EXPECT_EQ(made.faults, Lines{"19999: paragraph 10000; a reading has at most 9999"});
    // Cuts the text just before the last heading, which leaves exactly the most that is allowed.
    text.resize(text.rfind("## 10000"));
    EXPECT_EQ(ImportText(SplitLines(text)).paragraphs, 9999u);
}

TEST(ConvertFile, ConvertsEachFileByItsOwnRules) {
    // Long vowels show the difference between the files: the word lists mark them with "~", while
    // the preface and the title get circumflexes, as in "R\xF4ma". quarvel.txt is marked in its
    // notes and plain after the "#".
    const ImportRow rows[] = {
        {"quarvel.txt", "sal\u016Btem\n#\nsal\u016Btem \u2018x\u2019\n*\n",
         "sal~utem\r\n#\r\nsalutem \x91x\x92\r\n*\r\n"},
        {"qualex.txt", "f\u012Blius, f\u012Bli\u012B, m.: son\n", "f~ilius, f~ili~i, m.: son\r\n"},
        {"headwords.txt", "am\u014D, | v1 | am\u014D am\u0101re\n", "am~o, | v1 | am~o am~are\r\n"},
        {"preface.doc", "R\u014Dma \u0100ra\n", "R\xF4ma \xC2ra\r\n"},
        {"quatitle.txt", "EPISTULA\nT\u0101sc\u014D\n", "EPISTULA\r\nT\xE2sc\xF4\r\n"},
    };
    for (const ImportRow& row : rows) {
        const Imported made = ConvertFile(row.name, SplitLines(row.text));
        EXPECT_EQ(made.faults, Lines{}) << row.name;
        EXPECT_EQ(made.text, row.expected) << row.name;
    }
}

TEST(UncoveredWords, ListsEachWordNoFormListHoldsAtItsFirstLine) {
    // Each source has its line, its paragraph and its Latin text; the first two come back with
    // each word found.
    const std::vector<LatinSource> latin = {
        {2, 1, "Lucius filio suo salutem dicit."},
        {7, 2, "Vale, mi fili; vale, Luci!"},
    };
    // The forms between the slashes count as covered. "Vale" is found in spite of its capital, as
    // words are compared in lower case, but "luci" is reported although "lucius" already was: each
    // spelling needs its own entry.
    const std::string index = "f~ilius,\r\n/filius/filii/filio/fili/\r\nval~e\r\n/vale/\r\n";
    std::vector<std::string> words;
    // Joins line, paragraph and word into one string, so that a single comparison also checks the
    // order.
    for (const Uncovered& w : UncoveredWords(latin, index))
        words.push_back(std::to_string(w.line) + " " + std::to_string(w.paragraph) + " " + w.word);
    EXPECT_EQ(words, (Lines{"2 1 lucius", "2 1 suo", "2 1 salutem", "2 1 dicit", "7 2 mi",
                            "7 2 luci"}));
}

} // namespace
} // namespace quarvel::import
