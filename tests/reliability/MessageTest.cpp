// SPDX-License-Identifier: GPL-3.0-or-later
// Messages must name the fault that is there: a person mends the file by them.

#include "GoodData.h"
#include "Script.h"

#include "Folder.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

namespace quarvel::reliability {
namespace {

// Paragraph 21's notes and its end-of-notes line are there, its Latin text and end are not. The
// message points at the last line, the end-of-notes line, and must not ask for one.
TEST(ParagraphFileMessages, AFileEndingRightAfterTheEndOfNotesIsNotSaidToEndInsideTheNotes) {
    MemoryFolder folder;
    folder.Put("quarvel.txt", testing::Paragraphs(20) + "note 21\r\n#\r\n");
    const Outcome outcome = RunScript(folder, "start jump:21");
    ASSERT_EQ(outcome.error.rfind("quarvel.txt: the file ends after line 82, ", 0), 0u)
        << outcome.error;
    EXPECT_EQ(outcome.error.find("inside the notes"), std::string::npos) << outcome.error;
}

// The last notes line "~b#note" begins with "#" only once its marks are expanded; in the file it is
// a notes line, so the file still ends inside the notes.
TEST(ParagraphFileMessages, ANotesLineThatBeginsWithHashOnlyWhenExpandedIsInsideTheNotes) {
    MemoryFolder folder;
    folder.Put("quarvel.txt", testing::Paragraphs(20) + "note 21\r\n~b#note\r\n");
    const Outcome outcome = RunScript(folder, "start jump:21");
    EXPECT_EQ(outcome.error.rfind("quarvel.txt: the file ends after line 82, inside the notes", 0),
              0u)
        << outcome.error;
}

// The same file with the notes of paragraph 21 cut short is inside the notes, and says so.
TEST(ParagraphFileMessages, AFileEndingInsideTheNotesSaysSo) {
    MemoryFolder folder;
    folder.Put("quarvel.txt", testing::Paragraphs(20) + "note 21\r\n");
    const Outcome outcome = RunScript(folder, "start jump:21");
    EXPECT_EQ(outcome.error.rfind("quarvel.txt: the file ends after line 81, inside the notes", 0),
              0u)
        << outcome.error;
}

} // namespace
} // namespace quarvel::reliability
