// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

using Lines = std::vector<std::string>;

// Checks the division of a text file into paragraphs: notes up to a line beginning with "#", then
// Latin up to a line beginning with "*". CheckParagraphs is called directly on lines without their
// line ends, so no other check adds to the findings. The first test edits 21 good paragraphs and
// compares the report; the other two look at the Latin lines handed back and at what follows the
// last paragraph shown.
struct ParagraphRow {
    const char* name;
    std::function<void(Lines&)> edit; // turns the 21 good paragraphs into the row's file
    std::vector<std::string> expected;
};

TEST(ParagraphCheck, ReportsEachFaultOfTheStructure) {
    const std::vector<ParagraphRow> rows = {
        {"21 good paragraphs", [](Lines&) {}, {}},
        {"notes line beginning with a star",
         [](Lines& l) { l[4] = "*Nota"; },
         {"quarvel.txt:5: notes line of paragraph 2 begins with \"*\", the end-of-paragraph "
          "mark"}},
        {"cut short inside the notes",
         [](Lines& l) { l.resize(81); },
         {"quarvel.txt:81: paragraph 21, which begins here, is cut short: the file "
          "ends inside its notes (no line begins with \"#\")"}},
        {"cut short inside the Latin text",
         [](Lines& l) { l.pop_back(); },
         {"quarvel.txt:81: paragraph 21, which begins here, is cut short: the file "
          "ends inside its Latin text (no line begins with \"*\")"}},
        {"one paragraph", [](Lines& l) { l.resize(4); }, {}},
        {"two paragraphs", [](Lines& l) { l.resize(8); }, {}},
        {"20 paragraphs", [](Lines& l) { l.resize(80); }, {}},
        {"empty file",
         [](Lines& l) { l.clear(); },
         {"quarvel.txt: holds 0 paragraphs; a reading has 1 to 9999"}},
        {"one line after paragraph 21",
         [](Lines& l) { l.push_back("Finis."); },
         {"quarvel.txt:85: paragraph 22, which begins here, is cut short: the file ends inside "
          "its notes (no line begins with \"#\")"}},
        {"a 22nd paragraph",
         [](Lines& l) {
             Lines more = testing::TextLines(1);
             l.insert(l.end(), more.begin(), more.end());
         },
         {}},
        {"the most paragraphs",
         [](Lines& l) {
             // The paragraph is copied first because a vector cannot insert a range of its own
             // elements. The loop stops at 4 * 9999 = 39996 lines, the largest text without a
             // finding.
             const Lines first(l.begin(), l.begin() + 4);
             while (l.size() < 4 * ParagraphCount)
                 l.insert(l.end(), first.begin(), first.end());
         },
         {}},
        {"one paragraph over the most",
         [](Lines& l) {
             const Lines first(l.begin(), l.begin() + 4);
             // One more paragraph gives 40000 lines. The surplus is reported twice, by the count
             // of paragraphs and by the 4 lines from 39997 on.
             while (l.size() < 4 * (ParagraphCount + 1))
                 l.insert(l.end(), first.begin(), first.end());
         },
         {"quarvel.txt: holds 10000 paragraphs; a reading has 1 to 9999",
          "quarvel.txt:39997: 4 lines after the end of paragraph 9999; the reader never shows "
          "them"}},
        {"a paragraph without notes",
         [](Lines& l) { l.erase(l.begin()); },
         {"quarvel.txt:1: warning: paragraph 1 has no notes"}},
        {"a paragraph without Latin text",
         [](Lines& l) { l.erase(l.begin() + 82); },
         {"quarvel.txt:83: warning: paragraph 21 has no Latin text"}},
        {"bad mark in the notes",
         [](Lines& l) { l[8] = "Nota ~b"; },
         {"quarvel.txt:9: \"~\" at column 6 is followed by \"b\", not by a lower-case vowel"}},
        {"mark in the Latin text",
         [](Lines& l) { l[2] = "Arma vir~umque"; },
         {"quarvel.txt:3: \"~\" at column 9 of a Latin line; Latin lines are shown as stored, so "
          "it would show"}},
        {"markers that are ordinary text",
         [](Lines& l) {
             l[0] = " # not the end of the notes";
             // This insertion comes first, while index 2 is still just behind the "#" line that
             // ends the notes. After the next one, index 2 would lie within the notes, and this
             // line would end them.
             l.insert(l.begin() + 2, "# a Latin line may begin so");
             l.insert(l.begin() + 1, "a * inside a notes line");
         },
         {}},
        {"empty lines are ordinary lines",
         [](Lines& l) {
             // An empty line still counts as notes or as Latin text, so neither warning about a
             // missing part is given.
             l[0] = "";
             l[2] = "";
         },
         {}},
    };
    for (const ParagraphRow& row : rows) {
        SCOPED_TRACE(row.name);
        Lines lines = testing::TextLines();
        row.edit(lines);
        Findings findings;
        CheckParagraphs(lines, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

TEST(ParagraphCheck, HandsOnTheLatinLinesOfEachParagraph) {
    Lines lines = testing::TextLines();
    lines.insert(lines.begin() + 2, "Troiae qui primus");
    Findings findings;
    ParagraphText text = CheckParagraphs(lines, findings);
    EXPECT_EQ(text.paragraphs, 21u);
    // The test has to stop here on a wrong size, since the lines below index up to 21.
    ASSERT_EQ(text.latin.size(), 22u);
    EXPECT_EQ(text.latin[0].line, 3u);
    EXPECT_EQ(text.latin[0].text, "Troiae qui primus");
    EXPECT_EQ(text.latin[1].line, 4u);
    EXPECT_EQ(text.latin[1].paragraph, 1u);
    EXPECT_EQ(text.latin[21].line, 84u);
    EXPECT_EQ(text.latin[21].paragraph, 21u);
}

TEST(ParagraphCheck, LeavesTheLinesAfterTheLastParagraphShownUnchecked) {
    Lines lines;
    while (lines.size() < 4 * ParagraphCount)
        lines.insert(lines.end(), {"Nota", "#", "Arma", "*"});
    // In a paragraph that is shown, the star, the "~b" and the mark in the Latin line would each
    // be a fault. Here the three lines give a single finding, that they are never shown.
    lines.push_back("*Nota ~b");
    lines.push_back("#");
    lines.push_back("Latina ~");
    Findings findings;
    ParagraphText text = CheckParagraphs(lines, findings);
    // One Latin line for each paragraph shown, and none from the lines after them.
    EXPECT_EQ(text.latin.size(), ParagraphCount);
    EXPECT_EQ(testing::ReportLines(findings),
              std::vector<std::string>{"quarvel.txt:39997: 3 lines after the end of paragraph "
                                       "9999; the reader never shows them"});
}

} // namespace
} // namespace quarvel::datacheck
