// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and sections up to the reader's limits are read whole, and one byte more is refused with a
// message naming the file, the line and the limit: a line of 50 MB in each data file, a file of NUL
// bytes, sections of many short lines, and line ends that fall on the reader's block boundary; on
// disk as in memory.

#include "GoodData.h"
#include "Script.h"
#include "TempFolder.h"

#include "DataFiles.h"
#include "Limits.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvel::reliability {
namespace {

using testing::Paragraphs;

constexpr std::size_t FiftyMegabytes = 50u << 20;
constexpr std::size_t Block = 256u << 10; // the size in which the reader takes in a file

const std::string& LongLine() {
    static const std::string line = [] {
        std::string s(FiftyMegabytes, 'x');
        for (std::size_t i = 0; i < s.size(); i += 997)
            s[i] = static_cast<char>('a' + i % 26);
        return s;
    }();
    return line;
}

// Compares without printing 50 MB when they differ.
::testing::AssertionResult Same(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                         << ", first difference at byte " << at;
}

using Text = std::function<std::string()>;

struct Row {
    const char* name;
    const char* file;
    Text content;
    const char* actions;
    Text shown;
    std::string error;
};

// Lines of 998 bytes with CR LF, n bytes in all, the last line cut to fit.
std::string Pad(std::size_t n) {
    std::string s;
    while (s.size() + 1000 <= n)
        s += std::string(998, 'p') + "\r\n";
    return s + std::string(n - s.size(), 'p');
}

// Short lines of 18 letters with CR LF, more of them than a section may hold.
std::string ShortLines() {
    std::string s;
    while (s.size() <= LargestSection + 40)
        s += "nota brevis nimis\r\n";
    return s;
}
// The line whose CR LF takes a section of ShortLines() past the limit, counted from first.
std::string PastTheLimit(std::size_t first) {
    return "line " + std::to_string(first + LargestSection / 19) + " makes the ";
}

std::string Letters(std::size_t n) {
    return LongLine().substr(0, n);
}

const std::string Shows20000 = "line 3 is longer than the reader shows (at most 20000 bytes)";

// A block of "amor" of n copies of line, after a block that no lookup of "amor" wants.
std::string FormBlock(const std::string& line, std::size_t n) {
    std::string file = "@amo\r\nam~o 1 sg pres act ind\r\n@amor\r\n";
    file.reserve(file.size() + n * (line.size() + 2));
    for (std::size_t i = 0; i < n; ++i)
        file += line + "\r\n";
    return file;
}
// The entry of "amor" with n analyses "gen. sing.".
std::string EntryWithGenitives(std::size_t n) {
    std::string analyses;
    for (std::size_t i = 0; i < n; ++i)
        analyses += (i == 0 ? "" : "; ") + std::string("gen. sing.");
    return GoodEntryWith(analyses);
}
const std::string PastTheBlock =
    " makes the block of its headword longer than the reader reads (at most ";

const Row Rows[] = {
    {"ParagraphFileOfOneLongLine", "quarvel.txt", [] { return LongLine(); }, "start",
     [] { return std::string(); },
     "quarvel.txt: line 1 is longer than the reader shows (at most 20000 bytes)"},
    {"LatinLineAtTheLimit", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 1\r", Letters(20000) + "\r"); }, "start",
     [] { return "1 | note 1\r\n | " + Letters(20000) + "\r\n"; }, ""},
    {"LatinLineOverTheLimit", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 1\r", Letters(20001) + "\r"); }, "start",
     [] { return std::string(); }, "quarvel.txt: " + Shows20000},
    {"LatinLineOfFiftyMegabytes", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 1\r", LongLine() + "\r"); }, "start",
     [] { return std::string(); }, "quarvel.txt: " + Shows20000},
    {"NotesLineAtTheLimitWithMarks", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "note 2\r", Letters(19998) + "~a\r"); }, "start next",
     [] { return "2 | " + Letters(19998) + "\xE2\r\n | textus 2\r\n"; }, ""},
    {"LongLatinLinePassedOverByJumps", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 2\r", LongLine() + "\r"); },
     "start jump:3 jump:4 back", [] { return Shows(3); }, ""},
    {"LongLatinLineReachedByAStepBack", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 2\r", LongLine() + "\r"); },
     "start jump:3 back", [] { return Shows(3); },
     "quarvel.txt: line 7 is longer than the reader shows (at most 20000 bytes)"},
    {"NotesOfShortLinesWithoutMarkers", "quarvel.txt", [] { return ShortLines(); }, "start",
     [] { return std::string(); },
     "quarvel.txt: " + PastTheLimit(1) +
         "notes of its paragraph longer than the reader shows (at most 1048576 bytes)"},
    {"LatinTextOfShortLines", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 1\r\n", ShortLines()); }, "start",
     [] { return std::string(); },
     "quarvel.txt: " + PastTheLimit(3) +
         "Latin text of its paragraph longer than the reader shows (at most 1048576 bytes)"},
    {"FormListAtItsLimit", "quahdwds.dat",
     [] { return "amor\r\n/amor/" + Letters((1 << 20) - 7) + "/\r\n"; }, "lookup:amor",
     [] { return GoodEntry; }, ""},
    {"LongFormList", "quahdwds.dat", [] { return "amor\r\n/" + LongLine() + "/amor/\r\n"; },
     "lookup:amor", [] { return std::string(); },
     "quahdwds.dat: line 2 is longer than the reader reads (at most 1048576 bytes)"},
    {"IndexOfNulBytes", "quahdwds.dat", [] { return std::string(3 << 20, '\0'); }, "lookup:amor",
     [] { return std::string(); },
     "quahdwds.dat: line 1 is longer than the reader reads (at most 1048576 bytes)"},
    {"LexiconLineAtTheLimit", "qualex.txt", [] { return "amor " + Letters(19995); },
     "lookup:amor", [] { return "amor " + Letters(19995) + "\r\n"; }, ""},
    {"LongLexiconLine", "qualex.txt", [] { return "amor " + LongLine(); }, "lookup:amor",
     [] { return std::string(); },
     "qualex.txt: line 1 is longer than the reader shows (at most 20000 bytes)"},
    {"LongPrefaceLine", "preface.doc", [] { return LongLine() + "\n"; }, "preface",
     [] { return std::string(); },
     "preface.doc: line 1 is longer than the reader shows (at most 20000 bytes)"},
    {"PrefaceOfShortLines", "preface.doc", [] { return ShortLines(); }, "preface",
     [] { return std::string(); },
     "preface.doc: " + PastTheLimit(1) +
         "preface longer than the reader shows (at most 1048576 bytes)"},
    {"FormBlockAtItsLimit", "quaforms.dat",
     [] { return FormBlock("am~oris gen sg", MostBlockLines); }, "lookup:amoris",
     [] { return EntryWithGenitives(MostBlockLines); }, ""},
    {"FormBlockOfAMillionRepeats", "quaforms.dat",
     [] { return FormBlock("am~oris gen sg", 1'000'000); }, "lookup:amoris",
     [] { return std::string(); }, "quaforms.dat: line 4004" + PastTheBlock + "4000 lines)"},
    {"FormBlockOfLongLines", "quaforms.dat",
     [] { return FormBlock("am~oris gen" + std::string(19988 - 11, 's'), 30); }, "lookup:amoris",
     [] { return std::string(); }, "quaforms.dat: line 17" + PastTheBlock + "262144 bytes)"},
    {"FormLineOverTheLimit", "quaforms.dat",
     [] { return FormBlock("am~oris gen" + std::string(20000 - 11, 's') + "x", 1); },
     "lookup:amoris", [] { return std::string(); },
     "quaforms.dat: line 4 is longer than the reader shows (at most 20000 bytes)"},
    {"FormLinePassedOver", "quaforms.dat",
     [] { return "@x\r\nx " + LongLine() + "\r\n" + GoodForms; }, "lookup:amoris",
     [] { return GoodEntryWith("gen. sing."); }, ""},
    {"CrLfAcrossTheBlockBoundary", "preface.doc", [] { return Pad(Block - 1) + "\r\nq\r\n"; },
     "preface", [] { return Pad(Block - 1) + "\r\nq\r\n"; }, ""},
    {"CrAloneAtTheBlockBoundary", "preface.doc", [] { return Pad(Block - 1) + "\rq\r"; }, "preface",
     [] { return Pad(Block - 1) + "\r\nq\r\n"; }, ""},
    {"Byte26AtTheBlockBoundary", "preface.doc", [] { return Pad(Block - 2) + "\r\n\x1Aq\r\n"; },
     "preface", [] { return Pad(Block - 2) + "\r\n"; }, ""},
};

void Check(Folder& folder, const Row& row) {
    const Outcome outcome = RunScript(folder, row.actions);
    EXPECT_TRUE(Same(outcome.shown, row.shown())) << "row " << row.name;
    EXPECT_EQ(outcome.error, row.error) << "row " << row.name;
}

class LongLines : public ::testing::TestWithParam<Row> {};

TEST_P(LongLines, AreReadWholeOrRefusedFromMemory) {
    const Row& row = GetParam();
    MemoryFolder folder = GoodFolder();
    folder.Put(row.file, row.content());
    Check(folder, row);
}

TEST_P(LongLines, AreReadWholeOrRefusedFromDisk) {
    const Row& row = GetParam();
    TempFolder dir;
    TempFolder::Write("quarvel.txt", GoodParagraphs());
    TempFolder::Write("quahdwds.dat", GoodIndex);
    TempFolder::Write("qualex.txt", GoodLexicon);
    TempFolder::Write("preface.doc", GoodPreface);
    TempFolder::Write(row.file, row.content());
    WorkingFolder folder;
    Check(folder, row);
}

// The end-of-paragraph line of paragraph 1 begins at each place around the end of the first block,
// so that its mark, or the line end before it, is the last or the first byte of a block when a
// jump passes over paragraph 1.
TEST(BlockBoundary, AJumpFindsTheEndOfParagraphWhereverTheBlockEnds) {
    const std::string head = "note 1\r\n#\r\n";
    const std::string rest = GoodParagraphs().substr(Paragraphs(1).size());
    for (std::size_t mark = Block - 40; mark <= Block + 40; ++mark) {
        for (const std::string end : {"\r\n", "\n", "\r"}) {
            const std::string latin = WithLineEnds(Pad(mark - head.size() - end.size()), end);
            MemoryFolder folder;
            folder.Put("quarvel.txt", head + latin + end + "*" + end + rest);
            const Outcome outcome = RunScript(folder, "start jump:2 back jump:3");
            EXPECT_EQ(outcome.shown, Shows(3))
                << "mark at byte " << mark << ", line end " << Visible(end);
            EXPECT_EQ(outcome.error, "")
                << "mark at byte " << mark << ", line end " << Visible(end);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BadFiles, LongLines, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::reliability
