// SPDX-License-Identifier: GPL-3.0-or-later
// The source list read as the reader reads its files, and the bounds of what a list may give.
#include "DataFileError.h"
#include "MemoryFolder.h"
#include "SourceParser.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvel::hdwgen {
namespace {

// Checks ReadSource, which fetches a list from a folder and cuts it into lines ended by LF, and
// then ParseSource on what a list as a whole may hold. The files live in a MemoryFolder, so exact
// bytes, line ends and sizes can be set up. Some tests chain the two calls, since the line numbers
// in messages rely on ReadSource keeping blank lines.
struct ReadRow {
    const char* name;
    std::string bytes;
    std::string text; // the lines with LF, or the error message
};

// The line limit leaves out the line end: 20000 bytes pass, 20001 fail. The size limit counts it:
// 262144 LFs, an "a" and 262144 more LFs make 524289 bytes in 524288 lines, so the last line is
// the one that goes over 524288.
const ReadRow kReadRows[] = {
    {"CR LF", "a, | forms | a\r\nb, | forms | b\r\n", "a, | forms | a\nb, | forms | b\n"},
    {"LF", "a, | forms | a\nb, | forms | b\n", "a, | forms | a\nb, | forms | b\n"},
    {"CR only", "a, | forms | a\rb, | forms | b\r", "a, | forms | a\nb, | forms | b\n"},
    {"mixed, last line without an end", "a\r\n\rb\nc", "a\n\nb\nc\n"},
    {"byte 26 ends the text", "a\r\nb\x1a\r\nc\r\n", "a\nb\n"},
    {"a line at the limit", std::string(20000, 'x') + "\r\n", std::string(20000, 'x') + "\n"},
    {"a line over the limit", "a\r\n" + std::string(20001, 'x') + "\r\n",
     "f.txt: line 2 is longer than the reader shows (at most 20000 bytes)"},
    {"a list over the largest", std::string(LargestSource / 2, '\n') + "a" +
                                    std::string(LargestSource / 2, '\n'),
     "f.txt: line 524288 makes the source list longer than the generator reads (at most 524288 "
     "bytes)"},
};

TEST(SourceReading, CutsLinesAsTheReaderDoes) {
    for (const ReadRow& row : kReadRows) {
        // Small reads put line ends across the reader's blocks.
        MemoryFolder folder(7);
        folder.Put("f.txt", row.bytes);
        std::string got;
        try {
            got = ReadSource(folder, "f.txt");
        } catch (const DataFileError& e) {
            got = e.what();
        }
        // Text and error message share one variable, so a row expecting text also fails, showing
        // the message, if the read throws.
        EXPECT_EQ(got, row.text) << row.name;
    }
}

TEST(SourceReading, AMissingListIsAnError) {
    MemoryFolder folder;
    EXPECT_THROW(ReadSource(folder, "f.txt"), DataFileError);
}

TEST(SourceReading, LineNumbersAreThoseOfTheFile) {
    MemoryFolder folder;
    folder.Put("f.txt", "et, | forms | et\r\rbad\rin, | forms | in\r");
    const ParsedSource parsed = ParseSource(ReadSource(folder, "f.txt"), "f.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].message, "f.txt:3: expected KEY | CLASS | PARTS");
    ASSERT_EQ(parsed.lines.size(), 2u);
    EXPECT_EQ(parsed.lines[1].number, 4u);
}

struct NoHeadwordRow {
    const char* name;
    const char* text;
};

const NoHeadwordRow kNoHeadwordRows[] = {
    {"empty", ""},
    {"blank lines", "\n  \n\t\n"},
    {"comments only", "# a list\n  # to come\n"},
};

// Such a list has no faulty line, so the one error names the file without a line number.
TEST(SourceReading, AListWithoutAHeadwordIsAnError) {
    for (const NoHeadwordRow& row : kNoHeadwordRows) {
        const ParsedSource parsed = ParseSource(row.text, "f.txt");
        ASSERT_EQ(parsed.errors.size(), 1u) << row.name;
        EXPECT_EQ(parsed.errors[0].message,
                  "f.txt: the list holds no headword; an index of none would find no word")
            << row.name;
    }
}

// Every error is still counted and keeps its line number; from the 101st on the message is empty,
// which bounds the text held for a list full of faults.
TEST(SourceReading, OnlyTheFirstErrorsKeepTheirMessage) {
    std::string text;
    for (int i = 0; i < 250; ++i)
        text += "bad\n";
    const ParsedSource parsed = ParseSource(text, "f.txt");
    ASSERT_EQ(parsed.errors.size(), 250u);
    EXPECT_EQ(parsed.errors[ShownErrors - 1].message, "f.txt:100: expected KEY | CLASS | PARTS");
    EXPECT_EQ(parsed.errors[ShownErrors].message, "");
    EXPECT_EQ(parsed.errors[ShownErrors].number, 101u);
}

} // namespace
} // namespace quarvel::hdwgen
