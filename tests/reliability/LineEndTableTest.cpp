// SPDX-License-Identifier: GPL-3.0-or-later
// The same paragraph files written with CR LF, with bare LF, with bare CR and with the three
// mixed, each holding an end-of-notes line of 30,000 bytes and a byte 26 that ends the text: every
// script of moves shows the same text and ends with the same message whatever the line ends.

#include "GoodData.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::reliability {
namespace {

// The lines of a paragraph file: 21 paragraphs, long-vowel marks in the notes, paragraph 3's end
// of notes a line of 30,000 bytes, "*" and "#" inside lines; after the last, a byte 26 and lines
// that are not part of the text. A line that brings the notes over the limit when spoilt says so.
std::vector<std::string> Lines(bool longLatinLine) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 21; ++n) {
        lines.push_back("note " + std::to_string(n) + " v~id~i");
        lines.push_back("a second note * here");
        lines.push_back(n == 3 ? "#" + std::string(29999, '#') : "# end of notes");
        lines.push_back("textus " + std::to_string(n));
        lines.push_back(n == 4 && longLatinLine ? std::string(20001, 'l') : "#not an end");
        lines.push_back("*");
    }
    lines.push_back("\x1A" "after the text");
    lines.push_back("*");
    return lines;
}

// The lines joined by the ends given, taken in turn.
std::string Join(const std::vector<std::string>& lines, const std::vector<std::string>& ends) {
    std::string file;
    for (std::size_t i = 0; i < lines.size(); ++i)
        file += lines[i] + ends[i % ends.size()];
    return file;
}

struct Row {
    const char* name;
    std::vector<std::string> ends;
};

const Row Rows[] = {
    {"CrLf", {"\r\n"}},
    {"Lf", {"\n"}},
    {"Cr", {"\r"}},
    {"Mixed", {"\r\n", "\n", "\r"}},
    {"MixedTheOtherWay", {"\r", "\n", "\r\n"}},
};

const char* const Scripts[] = {
    "start next*20 next",
    "start jump:3 back next next toggle jump:21 back",
    "start next*2 jump:4",
    "start jump:22 jump:1 next*4 toggle back",
};

std::vector<Outcome> RunScripts(const std::string& file) {
    std::vector<Outcome> outcomes;
    for (const char* script : Scripts) {
        MemoryFolder folder = GoodFolder();
        folder.Put("quarvel.txt", file);
        outcomes.push_back(RunScript(folder, script));
        MemoryFolder inBlocks(5);
        inBlocks.Put("quarvel.txt", file);
        outcomes.push_back(RunScript(inBlocks, script));
    }
    return outcomes;
}

TEST(LineEnds, EveryKindShowsTheSameTextAndMessages) {
    for (const bool spoilt : {false, true}) {
        const std::vector<Outcome> expected = RunScripts(Join(Lines(spoilt), {"\r\n"}));
        // What the CR LF file itself shows: paragraph 3 behind its long end line, the marks
        // expanded, and on a spoilt file the message naming the long Latin line.
        const std::string tooLong =
            "quarvel.txt: line 23 is longer than the reader shows (at most 20000 bytes)";
        EXPECT_EQ(expected[0].error, spoilt ? tooLong : "");
        if (!spoilt) {
            EXPECT_EQ(expected[0].shown, "21 | note 21 v\xEE" "d\xEE\r\na second note * here\r\n | "
                                         "textus 21\r\n#not an end\r\n");
        }
        EXPECT_EQ(expected[4].error, spoilt ? tooLong : "");
        for (const Row& row : Rows) {
            const std::vector<Outcome> got = RunScripts(Join(Lines(spoilt), row.ends));
            for (std::size_t i = 0; i < got.size(); ++i) {
                const std::string which = std::string(row.name) + (spoilt ? ", spoilt" : "") +
                                          ", script \"" + Scripts[i / 2] + "\"" +
                                          (i % 2 ? " in reads of 5 bytes" : "");
                EXPECT_EQ(got[i].shown, expected[i].shown) << which;
                EXPECT_EQ(got[i].error, expected[i].error) << which;
            }
        }
    }
}

} // namespace
} // namespace quarvel::reliability
