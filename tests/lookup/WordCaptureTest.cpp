// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCapture.h"
#include "MemoryFolder.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Checks the path from a selected text to the definition shown for it. A capture copies the
// selection to the clipboard unchanged, reduces it to small letters between slashes and has the
// lookup find that in the index, and the entry then reaches the box. The fakes stand in for the
// selection, the clipboard and the box and keep the last text each was given, so a test can look
// at every station of the path. Text without letters stops before the lookup, which leaves the box
// as it was.
struct FakeSelection : TextSelection {
    std::string SelectedText() const override { return selected; }
    std::string selected;
};

struct FakeClipboard : Clipboard {
    void SetText(const std::string& t) override { text = t; }
    std::string Text() const override { return text; }
    // Starts with a text of its own, so that a capture which never wrote to the clipboard would be
    // noticed.
    std::string text = "earlier";
};

struct FakeLexBox : DefinitionBox {
    void Show(const DefinitionPage& page) override { text = page.EntryText(); }
    std::string text = " ";
};

// The lookup is built on the folder and the box, and the capture on the lookup, so the members
// must stay declared in this order.
class WordCaptureTest : public ::testing::Test {
protected:
    WordCaptureTest() {
        // The made-up key r~exregis is there to catch two words run together: "rex regis" must
        // find it and not r~ex.
        folder.Put("quahdwds.dat", "r~ex,\r\n/rex/regis/\r\nr~egn~um,\r\n/regnum/\r\n"
                                   "r~exregis,\r\n/rexregis/\r\n");
        folder.Put("qualex.txt", "r~ex, r~egis, m.: king\r\nr~egn~um, -~i, n.: kingdom\r\n"
                                 "r~exregis, a test entry\r\n");
    }
    MemoryFolder folder;
    FakeSelection selection;
    FakeClipboard clipboard;
    FakeLexBox box;
    LexiconLookup lookup{folder, box};
    WordCapture capture{selection, clipboard, lookup};
};

TEST_F(WordCaptureTest, LooksUpTheSelectionThroughTheClipboard) {
    struct Row {
        const char* name;
        const char* selected;
        const char* shown;
        const char* word;
    };
    const Row rows[] = {
        {"capital and a comma", "Regis, ", "r\xEAx, r\xEAgis, m.: king\r\n", "/regis/"},
        {"capitals", "REGNUM", "r\xEAgn\xFBm, -\xEE, n.: kingdom\r\n", "/regnum/"},
        {"two words", "rex regis", "r\xEAxregis, a test entry\r\n", "/rexregis/"},
        {"two lines", "rex\r\nregis", "r\xEAxregis, a test entry\r\n", "/rexregis/"},
        {"a marked vowel looks up as its letter", "r\xEAx", "r\xEAx, r\xEAgis, m.: king\r\n",
         "/rex/"},
        {"marked capitals", "R\xCAGN\xDBM", "r\xEAgn\xFBm, -\xEE, n.: kingdom\r\n", "/regnum/"},
    };
    for (const Row& row : rows) {
        selection.selected = row.selected;
        capture.Capture();
        EXPECT_EQ(clipboard.text, row.selected) << row.name << ": the clipboard keeps the selection";
        EXPECT_EQ(box.text, row.shown) << row.name;
        EXPECT_EQ(lookup.Word, row.word) << row.name;
    }
}

// The rows build on each other: the last one expects the box to hold the kingdom entry that the
// row before it left there.
TEST_F(WordCaptureTest, ATextFromElsewhereIsLookedUpAsTheSelectionIs) {
    struct Row {
        const char* name;
        const char* text;
        const char* shown;
    } rows[] = {
        {"a word of the notes with its comma", "regis,", "r\xEAx, r\xEAgis, m.: king\r\n"},
        {"a typed word in capitals", "REGNUM", "r\xEAgn\xFBm, -\xEE, n.: kingdom\r\n"},
        {"no letters: the box keeps what it showed", "12", "r\xEAgn\xFBm, -\xEE, n.: kingdom\r\n"},
    };
    selection.selected = "not this";
    for (const Row& row : rows) {
        capture.CaptureText(row.text);
        EXPECT_EQ(clipboard.text, row.text) << row.name;
        EXPECT_EQ(box.text, row.shown) << row.name;
    }
}

TEST_F(WordCaptureTest, ASelectionWithoutLettersLooksNothingUp) {
    selection.selected = "rex";
    capture.Capture();
    // The last string holds bytes above 127 that are signs and not accented letters, so a test by
    // range alone would let them through.
    for (const char* selected : {"", "1234", " ,.;-'", "\xD7\xF7\xA9\xB0"}) {
        selection.selected = selected;
        capture.Capture();
        EXPECT_EQ(clipboard.text, selected);
        EXPECT_EQ(lookup.Word, "") << selected;
        EXPECT_EQ(box.text, "r\xEAx, r\xEAgis, m.: king\r\n") << "the box keeps what it showed";
    }
    // The one opening belongs to "rex"; none of the four texts without letters reaches the index.
    EXPECT_EQ(folder.OpenCount("quahdwds.dat"), 1);
}

TEST_F(WordCaptureTest, EnterIsSwallowedAndCapturesOtherKeysPass) {
    selection.selected = "rex";
    for (int key : {10, 32, 65, 116, 0}) {
        // The handler changes the code it is given, so each key is passed in a copy.
        int code = key;
        capture.KeyPress(code);
        EXPECT_EQ(code, key);
    }
    EXPECT_EQ(folder.OpenCount("quahdwds.dat"), 0);
    int enter = 13;
    capture.KeyPress(enter);
    // Setting the code to 0 is how the handler swallows the key.
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(box.text, "r\xEAx, r\xEAgis, m.: king\r\n");
    selection.selected = "";
    enter = 13;
    capture.KeyPress(enter);
    EXPECT_EQ(enter, 0) << "Enter with nothing selected is swallowed too";
    EXPECT_EQ(clipboard.text, "");
}

} // namespace
} // namespace quarvel
