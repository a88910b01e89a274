// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"
#include "MemoryFolder.h"
#include "DataFiles.h"
#include "DataFileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace quarvel {
namespace {

// The one file "f" in memory, handed out at most chunk bytes a read, so that line ends fall
// across blocks.
MemoryFolder OneFile(std::string content, std::size_t chunk) {
    MemoryFolder folder(chunk);
    folder.Put("f", std::move(content));
    return folder;
}

// No limit that the tests' lines reach.
constexpr LineLimit Unlimited{std::size_t{1} << 30, "reads"};

// Asks AtEnd before each NextLine, because NextLine throws at the end of the text. An empty file
// therefore gives an empty vector, not one empty line.
std::vector<std::string> AllLines(Folder& folder) {
    LineReader reader(folder, "f", Unlimited);
    std::vector<std::string> lines;
    while (!reader.AtEnd())
        lines.emplace_back(reader.NextLine());
    return lines;
}

// One file and the lines it must split into; name only labels the failure message.
struct Row {
    const char* name;
    std::string file;
    std::vector<std::string> lines;
};

// A line end closes a line and does not open another, so "a\r\n" is one line, while "a\r\n\r\n"
// adds an empty one. CR LF counts once, but LF CR counts twice: "a\n\rb" gives "a", "" and "b".
// Byte 26 ends the text even in mid-line, and what stood before it on that line is kept.
TEST(LineReader, SplitsLinesByEveryRule) {
    // The literals with byte 26 are split after \x1A because a hex escape would take in the "c" or
    // "a" that follows. The NUL row gives its lengths, 6 and 4, since a plain literal would stop
    // at the NUL.
    const Row rows[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"bare LF", "a\nb\n", {"a", "b"}},
        {"bare CR", "a\rb\r", {"a", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"a trailing empty line", "a\r\n\r\n", {"a", ""}},
        {"byte 26 ends the text",
         "a\r\nb\x1A"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"byte 26 first",
         "\x1A"
         "a\r\n",
         {}},
        {"NUL and high bytes kept", std::string("a\0b\xE2\r\n", 6), {std::string("a\0b\xE2", 4)}},
    };
    for (const Row& row : rows) {
        // Blocks of 1 byte part each CR from its LF, 2 and 3 shift where the cuts fall, and 1 <<
        // 20 hands over any of these files whole. The result must not depend on the choice.
        for (std::size_t chunk : {1, 2, 3, 1 << 20}) {
            MemoryFolder folder = OneFile(row.file, chunk);
            EXPECT_EQ(AllLines(folder), row.lines) << row.name << ", blocks of " << chunk;
        }
    }
}

// SkipPast consumes the mark line too, so reading goes on with the line after it. When no line
// begins with the mark, it returns false and leaves the reader at the end.
TEST(LineReader, SkipsPastTheNextLineBeginningWithAMark) {
    struct SkipRow {
        const char* name;
        std::string file;
        bool found;
        std::string next; // the line read after the skip, or "" at the end
    };
    // The mark counts only as the first byte of a line. In "a*\r\n *\r\n*\r\nc" the first two
    // lines are passed over, the third is the mark line, and "c" is read next. Byte 26 hides a
    // mark behind it, but a mark just before it is still found.
    const SkipRow rows[] = {
        {"the current line", "*a\r\nb\r\n", true, "b"},
        {"after CR LF", "a\r\n*\r\nb", true, "b"},
        {"after a bare LF", "a\n*x\nb", true, "b"},
        {"after a bare CR", "a\r*x\rb", true, "b"},
        {"not inside a line", "a*\r\n *\r\n*\r\nc", true, "c"},
        {"empty lines before", "\r\n\r\n*\r\nd", true, "d"},
        {"the last line, no end", "a\r\n*", true, ""},
        {"none", "a\r\nb*\r\n", false, ""},
        {"empty file", "", false, ""},
        {"byte 26 before the mark", "a\r\n\x1A*\r\nb", false, ""},
        {"byte 26 inside a line before", "a\x1A\r\n*\r\nb", false, ""},
        {"byte 26 after the mark", "a\r\n*\x1A\r\nb", true, ""},
    };
    for (const SkipRow& row : rows) {
        for (std::size_t chunk : {1, 2, 3, 1 << 20}) {
            MemoryFolder folder = OneFile(row.file, chunk);
            LineReader reader(folder, "f", Unlimited);
            const std::string how = std::string(row.name) + ", blocks of " + std::to_string(chunk);
            EXPECT_EQ(reader.SkipPast('*'), row.found) << how;
            // NextLine would throw at the end, so the end is turned into "" here, which is what
            // the rows expect there.
            std::string next = reader.AtEnd() ? "" : std::string(reader.NextLine());
            EXPECT_EQ(next, row.next) << how;
            // No row has more than one line after its mark, so one NextLine must exhaust the file;
            // a failed skip must have done so already.
            EXPECT_TRUE(reader.AtEnd()) << how;
        }
    }
}

// SkipTo differs from SkipPast in that it stops before the mark line. That line is still to be
// read, and it must carry its number in the file, not a count from the skip.
TEST(LineReader, SkipsToTheNextLineBeginningWithAMarkAndLeavesItToBeRead) {
    struct SkipRow {
        const char* name;
        std::string file;
        bool found;
        std::string next;   // the line read after the skip, or "" at the end
        std::size_t number; // its number in the file
    };
    const SkipRow rows[] = {
        {"the current line", "@a\r\nb\r\n", true, "@a", 1},
        {"after CR LF", "a\r\n@\r\nb", true, "@", 2},
        {"after a bare LF", "a\nb\n@x\nb", true, "@x", 3},
        {"after a bare CR", "a\r\r@x\rb", true, "@x", 3},
        {"not inside a line", "a@\r\n @\r\n@c\r\n", true, "@c", 3},
        {"the last line, no end", "a\r\nb\r\n@", true, "@", 3},
        {"none", "a\r\nb@\r\n", false, "", 0},
        {"byte 26 before the mark", "a\r\n\x1A@\r\nb", false, "", 0},
    };
    for (const SkipRow& row : rows) {
        for (std::size_t chunk : {1, 2, 3, 1 << 20}) {
            MemoryFolder folder = OneFile(row.file, chunk);
            LineReader reader(folder, "f", Unlimited);
            const std::string how = std::string(row.name) + ", blocks of " + std::to_string(chunk);
            EXPECT_EQ(reader.SkipTo('@'), row.found) << how;
            // The reader already stands on a mark line, or at the end, so repeating the skip must
            // not move on to a later mark.
            EXPECT_EQ(reader.SkipTo('@'), row.found) << how << ": a second skip stays";
            if (!row.found) {
                EXPECT_TRUE(reader.AtEnd()) << how;
                continue;
            }
            EXPECT_EQ(reader.NextLine(), row.next) << how;
            EXPECT_EQ(reader.LineNumber(), row.number) << how;
        }
    }
}

TEST(LineReader, CountsTheLinesOfTheFileAfterSkipsToAMark) {
    // Lines read, passed over to a mark and read again, in turn, with every kind of line end and
    // across the reader's blocks; each line read has its number in the file, and so does a line
    // that is refused as too long.
    std::string file;
    // Holds two entries per block, the mark line and the "wanted" line after it; lines that are
    // passed over go into the file and the count but not in here.
    std::vector<std::pair<std::string, std::size_t>> read; // each line read, and its number
    const char* ends[] = {"\r\n", "\n", "\r"};
    std::size_t number = 0;
    for (int block = 0; block < 40; ++block) {
        const std::string end = ends[block % 3];
        file += "@" + std::to_string(block) + end;
        read.emplace_back("@" + std::to_string(block), ++number);
        file += "wanted " + std::to_string(block) + end;
        read.emplace_back("wanted " + std::to_string(block), ++number);
        for (int i = 0; i < block * 997 % 5000; ++i, ++number)
            file += "passed over" + end;
    }
    // One byte over the limit of 100 given to the reader below, so it must be refused when read.
    const std::string tooLong(101, 'x');
    file += "@last\r\n" + tooLong + "\r\n";
    for (std::size_t chunk : {std::size_t{7}, std::size_t{1} << 20}) {
        MemoryFolder folder = OneFile(file, chunk);
        LineReader reader(folder, "f", LineLimit{100, "shows"});
        // Steps by two because one SkipTo serves a pair: the mark line at i and the wanted line at
        // i + 1. The next SkipTo then has to pass over the block's remaining lines.
        for (std::size_t i = 0; i < read.size(); i += 2) {
            ASSERT_TRUE(reader.SkipTo('@')) << read[i].first;
            EXPECT_EQ(reader.NextLine(), read[i].first) << chunk;
            EXPECT_EQ(reader.LineNumber(), read[i].second) << read[i].first << ", " << chunk;
            EXPECT_EQ(reader.NextLine(), read[i + 1].first) << chunk;
            EXPECT_EQ(reader.LineNumber(), read[i + 1].second) << read[i + 1].first << ", " << chunk;
        }
        ASSERT_TRUE(reader.SkipTo('@'));
        EXPECT_EQ(reader.NextLine(), "@last");
        try {
            reader.NextLine();
            ADD_FAILURE() << "no error, blocks of " << chunk;
        } catch (const DataFileError& e) {
            // After the loop that built the file, number is the count of lines before "@last".
            // That line is number + 1, and the long one number + 2.
            EXPECT_EQ(std::string(e.what()), "f: line " + std::to_string(number + 2) +
                                                 " is longer than the reader shows (at most 100 "
                                                 "bytes)")
                << chunk;
        }
    }
}

TEST(LineReader, SkipsTwiceAndReadsOnWhereTheSecondMarkLineEnds) {
    // After the first line read, a skip starts with bytes buffered, and what follows the line
    // found must still be read in order.
    const std::string filler(300 * 1024, 'x');
    const std::string file = "first\r\n" + filler + "\r\n#a\r\n" + filler + "\r\n*b\rc\r\nd\n";
    for (std::size_t chunk : {std::size_t{7}, std::size_t{1} << 20}) {
        MemoryFolder folder = OneFile(file, chunk);
        LineReader reader(folder, "f", Unlimited);
        EXPECT_EQ(reader.NextLine(), "first");
        EXPECT_TRUE(reader.SkipPast('#'));
        EXPECT_TRUE(reader.SkipPast('*'));
        EXPECT_EQ(reader.NextLine(), "c") << chunk;
        EXPECT_EQ(reader.LineNumber(), 6u) << chunk;
        EXPECT_EQ(reader.NextLine(), "d") << chunk;
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(LineReader, SkipsAcrossBlocksOfItsOwn) {
    std::string filler(600 * 1024, 'x');
    // Both fillers of 600 KiB span more than two of the reader's blocks. The second line ends in
    // "*" and the third is "#", and neither may satisfy the skip; the lone "*" before "tail" is
    // the one to find.
    MemoryFolder folder = OneFile(filler + "\r\n" + filler + "*\r\n" + "#\r\n*\r\ntail", 1 << 20);
    LineReader reader(folder, "f", Unlimited);
    EXPECT_TRUE(reader.SkipPast('*'));
    EXPECT_EQ(reader.NextLine(), "tail");
}

// What two skips and the rest of the lines give, read from the given folder.
std::vector<std::string> SkipTwiceThenAllLines(Folder& folder) {
    // The outcome of both skips goes into the same list as the remaining lines, so that comparing
    // two lists also catches a skip that reports wrongly but leaves the same text to read.
    LineReader reader(folder, "quarvel.txt", Unlimited);
    std::vector<std::string> seen;
    // The order matters: a "*" line before the "#" line is lost to the first skip, and if "#" is
    // missing the second skip starts at the end and fails as well.
    for (char mark : {'#', '*'})
        seen.push_back(reader.SkipPast(mark) ? "found" : "not found");
    while (!reader.AtEnd())
        seen.emplace_back(reader.NextLine());
    return seen;
}

TEST(LineReader, SkipsThroughAFileOnDiskAsThroughOneReadInSmallBlocks) {
    // The mark lines fall on page and block edges, a line end just before one, the text ending
    // right after them, with a bare CR or with byte 26.
    const std::size_t page = 4096, block = 256 * 1024;
    struct DiskRow {
        const char* name;
        std::size_t at; // where the "#" line begins
        std::string after;
    };
    const DiskRow rows[] = {
        {"mark first on a page", page, "\r\n*\r\nend\r\n"},
        {"mark on the second block's edge", block, "\r\nx\r\n*z\r\nend"},
        {"mark after the first block", block + 1, "\r\n*\r\nend\r\n"},
        {"mark lines end the file", 3 * page + 17, "\r\n*"},
        {"bare CR ends the file", 2 * page - 1, "\r\n*\r"},
        {"CR then one byte", 5 * page + 3, "\r\n*\ry"},
        {"byte 26 before the second mark", page + 1, "\r\n\x1A*\r\nlost"},
        {"byte 26 right after the mark", 600 * 1024, "\r\n*\x1A\r\nlost"},
        {"no second mark", 2 * block + 5, "\r\nno mark here\r\n"},
        {"far into a long file", (1 << 20) + 3 * page + 1, "\r\n*\r\nend"},
    };
    // The file is written under a relative name, so the current folder is changed for the length
    // of the test and has to be put back afterwards.
    const auto before = std::filesystem::current_path();
    const auto dir = std::filesystem::temp_directory_path() / "quarvel-linereader-disk";
    // Clears what an earlier run that broke off may have left, since the folder's name is fixed.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    for (const DiskRow& row : rows) {
        std::string file;
        // Fills up to two bytes before row.at, leaving room for the CR LF that puts "#" exactly
        // there. For 4096, 66 lines of 62 bytes make 4092, then "qq\n" overshoots to 4095, and the
        // resize cuts it back to 4094.
        while (file.size() + 2 < row.at)
            file += std::string(std::min<std::size_t>(61, row.at - 2 - file.size()), 'q') + "\n";
        file.resize(row.at - 2, 'q');
        // "#\r\n" and the run of "w" together take one page, so row.after begins exactly 4096
        // bytes after the "#".
        file += "\r\n#\r\n" + std::string(page - 3, 'w') + row.after;
        std::ofstream("quarvel.txt", std::ios::binary) << file;
        WorkingFolder disk;
        // The same bytes in reads of at most 1000 give the expected result, so the test compares
        // two ways of reading and needs no list of lines per row.
        MemoryFolder small(1000);
        small.Put("quarvel.txt", file);
        const auto expected = SkipTwiceThenAllLines(small);
        EXPECT_EQ(SkipTwiceThenAllLines(disk), expected) << row.name;
    }
    // Leaves the folder before removing it, so that the process is not left in a folder that no
    // longer exists.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(dir);
}

TEST(LineReader, ReadsOneLargeReadAsManySmallOnes) {
    // Line ends of every kind, and mark lines, fall every 16 KiB, on the edge of the reader's
    // block of 256 KiB among them, when the whole file comes in one read.
    const std::size_t piece = 16 * 1024;
    struct EdgeRow {
        const char* name;
        std::string end; // the line end just before a piece's edge
    };
    const EdgeRow rows[] = {
        {"CR LF across the edge", "\r\n"}, {"bare LF", "\n"}, {"bare CR", "\r"},
        {"LF CR", "\n\r"},                 {"mark line after the edge", "\r\n#"},
    };
    for (const EdgeRow& row : rows) {
        std::string file;
        // Covers the edges from 16 KiB to 304 KiB; the sixteenth, 16 * 16 KiB, is the edge of the
        // reader's 256 KiB block.
        for (std::size_t edge = piece; edge < 20 * piece; edge += piece) {
            while (file.size() + 70 < edge - 1)
                file += std::string(60, 'q') + "\r\n";
            // The loop stops short of the edge, so this resize only pads. The line end then starts
            // on the last byte before the edge: with "\r\n" the CR is at 16383 and the LF at
            // 16384, while a bare "\n" makes the next line begin exactly on the edge.
            file.resize(edge - 1, 'q');
            file += row.end;
        }
        file += "\r\n*\r\nend";
        MemoryFolder whole = OneFile(file, 0);
        MemoryFolder small = OneFile(file, 7);
        // The same content is also needed under this name, because SkipTwiceThenAllLines opens
        // "quarvel.txt" while AllLines opens "f".
        whole.Put("quarvel.txt", file);
        small.Put("quarvel.txt", file);
        EXPECT_EQ(AllLines(whole), AllLines(small)) << row.name;
        // Without a "#" in the file, the first skip runs through everything and both lists are
        // just "not found" twice. The last row has mark lines, so there the skips land and "end"
        // is read.
        EXPECT_EQ(SkipTwiceThenAllLines(whole), SkipTwiceThenAllLines(small)) << row.name;
    }
}

TEST(LineReader, ReadsLinesLongerThanABlock) {
    // Three million bytes fill more than eleven blocks of 256 KiB, so the line must be put
    // together from many refills.
    std::string longLine(3'000'000, 'x');
    MemoryFolder folder = OneFile(longLine + "\r" + "\n" + "y", 1 << 20);
    EXPECT_EQ(AllLines(folder), (std::vector<std::string>{longLine, "y"}));
}

TEST(LineReader, ACrLfSplitAcrossTheBlockEdgeIsOneLineEnd) {
    // The reader's own blocks are 256 KiB: put the CR as the last byte of the first one.
    std::string first(256 * 1024 - 1, 'a');
    // The CR is at offset 262143 and the LF at 262144. Taking them for two line ends would put an
    // empty line between first and "b".
    MemoryFolder folder = OneFile(first + "\r\nb", 1 << 20);
    EXPECT_EQ(AllLines(folder), (std::vector<std::string>{first, "b"}));
}

TEST(LineReader, AReadAtTheEndNamesTheFileAndTheLine) {
    MemoryFolder folder(4);
    folder.Put("quahdwds.dat", "a\r\nb\r\n");
    LineReader reader(folder, "quahdwds.dat", Unlimited);
    reader.NextLine();
    reader.NextLine();
    EXPECT_EQ(reader.LineNumber(), 2u);
    try {
        reader.NextLine();
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(), "quahdwds.dat: the file ends too early: it has only 2 lines, and "
                               "line 3 was needed");
    }
}

TEST(LineReader, RefusesALineLongerThanItsLimitNamingTheLine) {
    struct LimitRow {
        const char* name;
        std::string file;
        bool skipFirst; // a skip past '#' before the lines are read
        std::string message; // "" when every line is read
    };
    const std::string limit(100, 'x');
    const LimitRow rows[] = {
        {"exactly the limit, CR LF", "a\r\n" + limit + "\r\nb", false, ""},
        {"exactly the limit, last line", "a\r\n" + limit, false, ""},
        {"one byte over, CR LF", "a\r\n" + limit + "x\r\nb", false,
         "f: line 2 is longer than the reader shows (at most 100 bytes)"},
        {"one byte over, bare CR", "a\r" + limit + "x\rb", false,
         "f: line 2 is longer than the reader shows (at most 100 bytes)"},
        {"one byte over, last line", "a\n\n" + limit + "x", false,
         "f: line 3 is longer than the reader shows (at most 100 bytes)"},
        {"far over, no line end at all", std::string(1 << 20, '\0'), false,
         "f: line 1 is longer than the reader shows (at most 100 bytes)"},
        {"a long line passed over by a skip is not refused",
         "a\r\n" + limit + limit + "\r\n#\r\nb\r\nc\r", true, ""},
        {"after a skip, the line is counted in the file",
         "a\r\n" + limit + limit + "\r\nx\n#\r\nb\r" + limit + "x\r\n", true,
         "f: line 6 is longer than the reader shows (at most 100 bytes)"},
    };
    for (const LimitRow& row : rows) {
        for (std::size_t chunk : {std::size_t{3}, std::size_t{0}}) {
            MemoryFolder folder = OneFile(row.file, chunk);
            LineReader reader(folder, "f", LineLimit{100, "shows"});
            // Stays empty when no error is thrown, which is how the rows write success.
            std::string message;
            try {
                if (row.skipFirst)
                    reader.SkipPast('#');
                while (!reader.AtEnd())
                    reader.NextLine();
            } catch (const DataFileError& e) {
                message = e.what();
            }
            EXPECT_EQ(message, row.message) << row.name << ", blocks of " << chunk;
        }
    }
}

TEST(CountLines, CountsByTheReadersRules) {
    // In "\r\r\n\n" the line ends are CR, CR LF and LF, so it has 3 lines. A last line without an
    // end counts, and nothing after byte 26 does.
    const std::pair<std::string, std::size_t> rows[] = {
        {"", 0},          {"a", 1},           {"a\r\n", 1},    {"a\r\nb", 2},
        {"\r\r\n\n", 3}, {"a\n\rb", 3},        {"a\x1A\r\nb", 1}, {"\x1A\r\n", 0},
        {"a\r", 1},       {std::string(300 * 1024, 'x') + "\r\ny", 2},
    };
    for (const auto& [file, lines] : rows) {
        MemoryFolder folder = OneFile(file, 0);
        // Converting -1 gives the largest size_t, a bound no file here reaches, so the whole file
        // is counted. The check after it holds the count against what LineReader really returns.
        EXPECT_EQ(CountLines(folder, "f", static_cast<std::size_t>(-1)), lines) << file.size();
        EXPECT_EQ(CountLines(folder, "f", static_cast<std::size_t>(-1)), AllLines(folder).size())
            << file.size();
    }
    MemoryFolder folder = OneFile("a\r\nb\r\nc", 0);
    // The first 3 bytes are "a\r\n" and the first 6 also take in "b\r\n". The unfinished "c" lies
    // beyond both bounds.
    EXPECT_EQ(CountLines(folder, "f", 3), 1u) << "the lines that end in the first bytes";
    EXPECT_EQ(CountLines(folder, "f", 6), 2u);
}

} // namespace
} // namespace quarvel
