#include "LineReader.h"
#include "DataFileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace quarvel {
namespace {

// Hands out one file's bytes at most `chunk` at a time, so that line ends fall across blocks.
class ChunkedFolder : public Folder {
public:
    ChunkedFolder(std::string content, std::size_t chunk)
        : content_(std::move(content)), chunk_(chunk) {}
    std::unique_ptr<ByteSource> Open(const std::string&) override {
        return std::make_unique<Source>(content_, chunk_);
    }

private:
    struct Source : ByteSource {
        Source(const std::string& c, std::size_t k) : content(c), chunk(k) {}
        std::size_t Read(char* buf, std::size_t size) override {
            std::size_t n = std::min({size, chunk, content.size() - pos});
            std::memcpy(buf, content.data() + pos, n);
            pos += n;
            return n;
        }
        const std::string& content;
        std::size_t chunk;
        std::size_t pos = 0;
    };
    std::string content_;
    std::size_t chunk_;
};

std::vector<std::string> AllLines(Folder& folder) {
    LineReader reader(folder, "f");
    std::vector<std::string> lines;
    while (!reader.AtEnd())
        lines.emplace_back(reader.NextLine());
    return lines;
}

struct Row {
    const char* name;
    std::string file;
    std::vector<std::string> lines;
};

TEST(LineReader, SplitsLinesByEveryRule) {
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
        for (std::size_t chunk : {1, 2, 3, 1 << 20}) {
            ChunkedFolder folder(row.file, chunk);
            EXPECT_EQ(AllLines(folder), row.lines) << row.name << ", blocks of " << chunk;
        }
    }
}

TEST(LineReader, SkipsPastTheNextLineBeginningWithAMark) {
    struct SkipRow {
        const char* name;
        std::string file;
        bool found;
        std::string next; // the line read after the skip, or "" at the end
    };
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
            ChunkedFolder folder(row.file, chunk);
            LineReader reader(folder, "f");
            EXPECT_EQ(reader.SkipPast('*'), row.found) << row.name << ", blocks of " << chunk;
            std::string next = reader.AtEnd() ? "" : std::string(reader.NextLine());
            EXPECT_EQ(next, row.next) << row.name << ", blocks of " << chunk;
            EXPECT_TRUE(reader.AtEnd()) << row.name << ", blocks of " << chunk;
        }
    }
}

TEST(LineReader, SkipsAcrossBlocksOfItsOwn) {
    std::string filler(600 * 1024, 'x');
    ChunkedFolder folder(filler + "\r\n" + filler + "*\r\n" + "#\r\n*\r\ntail", 1 << 20);
    LineReader reader(folder, "f");
    EXPECT_TRUE(reader.SkipPast('*'));
    EXPECT_EQ(reader.NextLine(), "tail");
}

TEST(LineReader, ReadsLinesLongerThanABlock) {
    std::string longLine(3'000'000, 'x');
    ChunkedFolder folder(longLine + "\r" + "\n" + "y", 1 << 20);
    EXPECT_EQ(AllLines(folder), (std::vector<std::string>{longLine, "y"}));
}

TEST(LineReader, ACrLfSplitAcrossTheBlockEdgeIsOneLineEnd) {
    // The reader's own blocks are 256 KiB: put the CR as the last byte of the first one.
    std::string first(256 * 1024 - 1, 'a');
    ChunkedFolder folder(first + "\r\nb", 1 << 20);
    EXPECT_EQ(AllLines(folder), (std::vector<std::string>{first, "b"}));
}

TEST(LineReader, AReadAtTheEndNamesTheFileAndTheLine) {
    ChunkedFolder folder("a\r\nb\r\n", 4);
    LineReader reader(folder, "quahdwds.dat");
    reader.NextLine();
    reader.NextLine();
    EXPECT_EQ(reader.LinesRead(), 2u);
    try {
        reader.NextLine();
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(), "quahdwds.dat: the file ends too early: it has only 2 lines, and "
                               "line 3 was needed");
    }
}

} // namespace
} // namespace quarvel
