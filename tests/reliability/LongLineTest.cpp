// SPDX-License-Identifier: GPL-3.0-or-later
// A single line of 50 MB in each data file, and line ends that fall on the reader's block
// boundary: read whole, never cut, on disk as in memory.

#include "GoodData.h"
#include "Script.h"
#include "TempFolder.h"

#include "Folder.h"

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

std::string Pad(std::size_t n) {
    return std::string(n, 'p');
}

const Row Rows[] = {
    {"ParagraphFileOfOneLongLine", "quarvel.txt", [] { return LongLine(); }, "start",
     [] { return std::string(); },
     "quarvel.txt: the file ends after line 1, inside the notes of a paragraph. The notes must be "
     "followed by a line that begins with \"#\" and then the Latin text."},
    {"LongLatinLine", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 1\r", LongLine() + "\r"); }, "start",
     [] { return "1 | note 1\r\n | " + LongLine() + "\r\n"; }, ""},
    {"LongNotesLineWithMarks", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "note 2\r", LongLine() + "~a\r"); }, "start next",
     [] { return "2 | " + LongLine() + "\xE2\r\n | textus 2\r\n"; }, ""},
    {"LongLatinLinePassedOverByJumps", "quarvel.txt",
     [] { return Replace(GoodParagraphs(), "textus 1\r", LongLine() + "\r"); },
     "start jump:3 back jump:2", [] { return Shows(2); }, ""},
    {"LongFormList", "quahdwds.dat", [] { return "amor\r\n/" + LongLine() + "/amor/\r\n"; },
     "lookup:amor", [] { return GoodEntry; }, ""},
    {"LongLexiconLine", "qualex.txt", [] { return "amor " + LongLine(); }, "lookup:amor",
     [] { return "amor " + LongLine() + "\r\n"; }, ""},
    {"LongPrefaceLine", "preface.doc", [] { return LongLine() + "\n"; }, "preface",
     [] { return LongLine() + "\r\n"; }, ""},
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

TEST_P(LongLines, AreReadWholeFromMemory) {
    const Row& row = GetParam();
    MemoryFolder folder = GoodFolder();
    folder.Put(row.file, row.content());
    Check(folder, row);
}

TEST_P(LongLines, AreReadWholeFromDisk) {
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
            const std::string latin(mark - head.size() - end.size(), 'l');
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
