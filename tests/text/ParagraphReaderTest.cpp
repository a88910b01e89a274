// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphReader.h"
#include "MemoryFolder.h"
#include "DataFileError.h"
#include "Recorders.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

using testing::Paragraphs;
using testing::RecordingDisplay;

// Checks how a reader turns the lines of a paragraph file into the text of two display boxes, a
// paragraph number and a title. Use puts the bytes into the in-memory folder, OpenText or
// SeekParagraph starts on them, and ReadPair takes one paragraph, notes first. The results are
// read back from the recording display, whose call list also shows the order of the writes. Each
// test gets a new fixture, but the rows of a loop inside one test share it.
class ParagraphReaderTest : public ::testing::Test {
protected:
    void Use(const std::string& file) { folder.Put("quarvel.txt", file); }
    // Reads the next paragraph as the reading does, with the Latin text on show.
    void ReadPair(std::int16_t viewMode = 1) {
        // The notes stand before the "#" line and the Latin text after it, so ReadText goes on
        // from the place where ReadNotes stopped.
        reader.ReadNotes(viewMode);
        reader.ReadText(viewMode, para);
    }
    std::string Notes() { return display.Text[Box::Notes]; }
    std::string Latin() { return display.Text[Box::Latin]; }

    // The folder and the display come before the reader, which is built from them and works
    // through them in later calls; members are constructed in this order and destroyed in reverse.
    MemoryFolder folder;
    RecordingDisplay display;
    ParagraphReader reader{folder, display};
    std::int16_t para = 0;
};

TEST_F(ParagraphReaderTest, ReadsOneParagraphPerPairOfCalls) {
    Use(Paragraphs(21));
    reader.OpenText();
    ReadPair();
    EXPECT_EQ(Notes(), "note 1\r\n");
    EXPECT_EQ(Latin(), "textus 1\r\n");
    EXPECT_EQ(para, 1);
    EXPECT_EQ(display.Title, "Quarvel Dravonis   Capitulum  1");
    ReadPair();
    EXPECT_EQ(Notes(), "note 2\r\n");
    EXPECT_EQ(Latin(), "textus 2\r\n");
    EXPECT_EQ(para, 2);
    // ReadText has consumed the paragraph's end line and left it in LineBuf, so the next ReadNotes
    // begins on a notes line.
    EXPECT_EQ(reader.LineBuf, "*");
}

// With view mode 1 the Latin box is hidden between its clearing and its showing, and the notes box
// is written without hiding. With view mode 0 it is the other way round.
TEST_F(ParagraphReaderTest, HidesOnlyTheBoxOnShowWhileItIsFilled) {
    Use(Paragraphs(1));
    reader.OpenText();
    display.Calls.clear();
    ReadPair(1);
    EXPECT_EQ(display.Calls,
              (std::vector<std::string>{"text Notes ", "text Notes note 1\r\n", "text Latin ",
                                        "hide Latin", "text Latin textus 1\r\n", "show Latin",
                                        "title Quarvel Dravonis   Capitulum  1"}));
    reader.OpenText();
    display.Calls.clear();
    ReadPair(0);
    // Call 0 comes before the hiding, so the hide is call 1 and the show call 3; calls 4 and 5
    // follow each other with no hide of the Latin box between them.
    EXPECT_EQ(display.Calls[1], "hide Notes");
    EXPECT_EQ(display.Calls[3], "show Notes");
    EXPECT_EQ(display.Calls[4], "text Latin ");
    EXPECT_EQ(display.Calls[5], "text Latin textus 1\r\n");
}

struct SectionRow {
    const char* name;
    std::string file;
    std::string notes;
    std::string latin;
};

// A marker counts only as the first byte of a line and only in its own section: "#l" is plain
// Latin text, and " *" ends nothing. Lines are shown with CR LF whatever ended them in the file,
// and the end of the file may stand in for the last "*" line.
TEST_F(ParagraphReaderTest, ShowsEachSectionAsTheLinesSay) {
    const SectionRow rows[] = {
        {"empty sections", "#\r\n*\r\n", "", ""},
        {"two notes lines", "one\r\ntwo\r\n#\r\nL\r\n*\r\n", "one\r\ntwo\r\n", "L\r\n"},
        {"empty line kept", "a\r\n\r\nb\r\n#\r\n\r\n*\r\n", "a\r\n\r\nb\r\n", "\r\n"},
        {"marker lines' rest hidden", "n\r\n# hidden\r\nl\r\n* hidden too\r\n", "n\r\n", "l\r\n"},
        {"marks count only first", " #n\r\nn#\r\n#\r\n#l\r\n *\r\n*\r\n", " #n\r\nn#\r\n",
         "#l\r\n *\r\n"},
        {"vowel marks in notes only", "r~oma\r\n#\r\nr~oma\r\n*\r\n", "r\xF4ma\r\n", "r~oma\r\n"},
        {"bare LF and CR ends", "a\nb\r#\nl\r*\n", "a\r\nb\r\n", "l\r\n"},
        {"no final end line, no line end", "n\r\n#\r\nl1\r\nl2", "n\r\n", "l1\r\nl2\r\n"},
        {"no final end line", "n\r\n#\r\nl1\r\nl2\r\n", "n\r\n", "l1\r\nl2\r\n"},
    };
    for (const SectionRow& row : rows) {
        Use(row.file);
        reader.OpenText();
        // The rows share the fixture, so the number goes back to 0 here for the check of 1 below
        // to hold in each row.
        para = 0;
        ReadPair();
        EXPECT_EQ(Notes(), row.notes) << row.name;
        EXPECT_EQ(Latin(), row.latin) << row.name;
        EXPECT_EQ(para, 1) << row.name;
    }
}

// The number has a place for its sign, blank when it is not negative: 7 gives two blanks before
// the digit, -1 gives one blank and the minus.
TEST(ParagraphTitle, NamesTheCounter) {
    const std::pair<std::int16_t, const char*> rows[] = {
        {7, "Quarvel Dravonis   Capitulum  7"},
        {21, "Quarvel Dravonis   Capitulum  21"},
        {0, "Quarvel Dravonis   Capitulum  0"},
        {-1, "Quarvel Dravonis   Capitulum -1"},
    };
    for (auto [para, title] : rows)
        EXPECT_EQ(ParagraphTitle(para), title) << para;
}

// The skip counts from the start of the file, not from the two paragraphs already read: 3 lands on
// paragraph 4, 20 on the last of the 21, and -4 on paragraph 1 as 0 does.
TEST_F(ParagraphReaderTest, SeekPassesOverWholeParagraphs) {
    Use(Paragraphs(21));
    reader.OpenText();
    ReadPair();
    ReadPair();
    for (std::int16_t skip : {0, 3, 20, -4}) {
        reader.SeekParagraph(skip);
        para = skip;
        ReadPair();
        int expected = skip < 0 ? 1 : skip + 1;
        EXPECT_EQ(Notes(), "note " + std::to_string(expected) + "\r\n") << skip;
        EXPECT_EQ(Latin(), "textus " + std::to_string(expected) + "\r\n") << skip;
    }
    // One open by OpenText and one by each of the four seeks, the seek by 0 included.
    EXPECT_EQ(folder.OpenCount("quarvel.txt"), 5);
}

// Were each line with a leading "*" counted as a paragraph end, a skip of 1 would stop right after
// "*first" and show empty notes with "A".
TEST_F(ParagraphReaderTest, SeekLandsWhereForwardReadingWouldWithStarredNotes) {
    // Notes lines that begin with "*", also as line 1, are notes, not paragraph ends.
    Use("*first\r\n#\r\nA\r\n*\r\n*second\r\n#\r\nB\r\n*\r\nc\r\n#\r\nC\r\n*\r\n");
    reader.OpenText();
    std::vector<std::string> forward;
    for (int i = 0; i < 3; ++i) {
        ReadPair();
        forward.push_back(Notes() + Latin());
    }
    for (std::int16_t skip = 0; skip < 3; ++skip) {
        reader.SeekParagraph(skip);
        ReadPair();
        EXPECT_EQ(Notes() + Latin(), forward[skip]) << "skip " << skip;
    }
    // Fixes the forward result itself, since the loop above would also pass if both ways went
    // wrong alike.
    EXPECT_EQ(forward[1], "*second\r\nB\r\n");
}

struct ErrorRow {
    const char* name;
    std::string file;
    std::int16_t skip;
    const char* message;
};

// The line numbers count the lines present: 21 paragraphs of four lines give 84, and one paragraph
// with one more line gives 5. "~b#x" would expand to "#x", yet it stays a notes line, because the
// marker is looked for in the line as stored.
TEST_F(ParagraphReaderTest, ReadingPastTheEndNamesTheFileAndTheFault) {
    const ErrorRow rows[] = {
        {"paragraph 22 of 21", Paragraphs(21), 21,
         "quarvel.txt: the file ends after line 84, before the paragraph asked for. A reading "
         "needs at least one paragraph, each ending with a line that begins with \"*\"."},
        {"empty file", "", 0,
         "quarvel.txt: the file ends after line 0, before the paragraph asked for. A reading "
         "needs at least one paragraph, each ending with a line that begins with \"*\"."},
        {"stops inside the notes", Paragraphs(1) + "note 2\r\n", 1,
         "quarvel.txt: the file ends after line 5, inside the notes of a paragraph. The notes "
         "must be followed by a line that begins with \"#\" and then the Latin text."},
        {"stops inside the notes on a line that expands to a mark", Paragraphs(1) + "~b#x\r\n", 1,
         "quarvel.txt: the file ends after line 5, inside the notes of a paragraph. The notes "
         "must be followed by a line that begins with \"#\" and then the Latin text."},
        {"stops after the notes end", Paragraphs(1) + "#\r\n", 1,
         "quarvel.txt: the file ends after line 5, after the notes of a paragraph. The Latin "
         "text and a line that begins with \"*\" must follow them."},
    };
    for (const ErrorRow& row : rows) {
        Use(row.file);
        // Stands outside the try block because a seek to the very end, as 21 of 21, must not
        // throw; the error belongs to the read after it.
        reader.SeekParagraph(row.skip);
        try {
            ReadPair();
            ADD_FAILURE() << row.name << ": no error";
        } catch (const DataFileError& e) {
            EXPECT_STREQ(e.what(), row.message) << row.name;
        }
    }
}

// The lines read before the error stay in the notes box, and the unterminated last one gets its CR
// LF too.
TEST_F(ParagraphReaderTest, ANotesSectionEndingTheFileShowsItsLastLine) {
    Use(Paragraphs(1) + "note 2\r\nlast");
    reader.SeekParagraph(1);
    EXPECT_THROW(ReadPair(), DataFileError);
    EXPECT_EQ(Notes(), "note 2\r\nlast\r\n");
}

} // namespace
} // namespace quarvel
