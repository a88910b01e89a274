// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingTitle.h"
#include "DataFileError.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Checks that up to four lines of quatitle.txt become a title and an author for each of two
// interface languages. Every test fills a MemoryFolder of its own and calls ReadReadingTitle once
// or once a row; the outcome is a value, an empty optional when the file is absent, or a
// DataFileError when a line is too long.
struct TitleRow {
    const char* name;
    std::string file;
    // Title and author with the Latin interface, then with the English one.
    const char* latinTitle;
    const char* latinAuthor;
    // The Latin title again when the file has no third line.
    const char* englishTitle;
    // Falls back to the Latin author only together with the title: with three lines the English
    // title is the third and this is empty.
    const char* englishAuthor;
};

TEST(ReadReadingTitle, GivesTitleAndAuthorInBothLanguages) {
    const TitleRow rows[] = {
        {"FourLines",
         "EPISTULA  AD  FILIUM\r\nL.  Vebri  Tasconis\r\nA LETTER TO HIS SON\r\nL. Vebrius "
         "Tasco\r\n",
         "EPISTULA  AD  FILIUM", "L.  Vebri  Tasconis", "A LETTER TO HIS SON", "L. Vebrius Tasco"},
        {"TwoLinesServeBoth", "DE AMICITIA\r\nCiceronis\r\n", "DE AMICITIA", "Ciceronis",
         "DE AMICITIA", "Ciceronis"},
        {"TitleAlone", "DE AMICITIA", "DE AMICITIA", "", "DE AMICITIA", ""},
        {"ThreeLinesEnglishTitleOnly", "DE AMICITIA\nCiceronis\nON FRIENDSHIP\n", "DE AMICITIA",
         "Ciceronis", "ON FRIENDSHIP", ""},
        {"LinesAfterTheFourthLeftUnread", "a\r\nb\r\nc\r\nd\r\ne\r\n", "a", "b", "c", "d"},
        {"CodePageLettersAsWritten", "C\xC6SAR\r\n\xAB Tasco \xBB\r\n", "C\xC6SAR",
         "\xAB Tasco \xBB", "C\xC6SAR", "\xAB Tasco \xBB"},
        {"EmptyFile", "", "", "", "", ""},
    };
    for (const TitleRow& row : rows) {
        MemoryFolder folder;
        folder.Put("quatitle.txt", row.file);
        const std::optional<ReadingTitle> title = ReadReadingTitle(folder);
        // Must stop the test on failure, since the lines below dereference the optional. An empty
        // file still gives a value, with four empty strings.
        ASSERT_TRUE(title.has_value()) << row.name;
        // Index 0 is the Latin interface, index 1 the English one.
        EXPECT_EQ(title->title[0], row.latinTitle) << row.name;
        EXPECT_EQ(title->author[0], row.latinAuthor) << row.name;
        EXPECT_EQ(title->title[1], row.englishTitle) << row.name;
        EXPECT_EQ(title->author[1], row.englishAuthor) << row.name;
    }
}

TEST(ReadReadingTitle, AFolderWithoutTheFileHasNone) {
    MemoryFolder folder;
    EXPECT_FALSE(ReadReadingTitle(folder).has_value());
}

TEST(ReadReadingTitle, ALineLongerThanTheWindowShowsIsRefused) {
    MemoryFolder folder;
    folder.Put("quatitle.txt", "DE AMICITIA\r\n" + std::string(201, 'x') + "\r\n");
    try {
        ReadReadingTitle(folder);
        FAIL() << "a line of 201 bytes was taken";
    } catch (const DataFileError& e) {
        EXPECT_STREQ(e.what(),
                     "quatitle.txt: line 2 is longer than the reader shows (at most 200 bytes)");
    }
}

} // namespace
} // namespace quarvel
