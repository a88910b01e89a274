// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedText.h"

#include "MemoryFolder.h"
#include "Reading.h"
#include "Recorders.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

using testing::RecordingCaptions;
using testing::RecordingDisplay;

// Counts the requests for a map.
class CountedRequests : public TextMapRequests {
public:
    // Only counts and never delivers a map, so a test that wants one must call SetMap itself.
    void RequestMap() override { ++count; }
    int count = 0;
};

// A reading of 21 paragraphs; paragraph n reads "Roma n" in Latin and has "R~oma" in its notes.
class MarkedTextTest : public ::testing::Test {
protected:
    // Both analyses of R~oma have a long o but differ in the final a, so a map built from these
    // files marks only the o: "Roma 1" becomes "R\xF4ma 1". This runs after the members are built,
    // so the files are in the folder only once reading exists; tests call StartReading afterwards.
    MarkedTextTest() {
        std::string text;
        for (int n = 1; n <= 21; ++n)
            text += "R~oma " + std::to_string(n) + "\r\n#\r\nRoma " + std::to_string(n) + "\r\n*\r\n";
        folder.Put("quarvel.txt", text);
        folder.Put("quahdwds.dat", "R~oma,\r\n/roma/\r\n");
        folder.Put("qualex.txt", "R~oma, -ae, f.: Rome\r\n");
        folder.Put("quaforms.dat", "@R~oma,\r\nR~oma nom sg\r\nR~om~a abl sg\r\n");
    }
    // Builds from the folder as it stands at the call, so a test that has changed a file gets a
    // map of the new state by calling this again.
    std::shared_ptr<const TextMap> Map() {
        return std::make_shared<const TextMap>(TextMap::Build(folder));
    }
    std::string Latin(int n, bool marked) {
        return std::string(marked ? "R\xF4ma " : "Roma ") + std::to_string(n) + "\r\n";
    }
    std::string Title(int n, bool marked) {
        return ParagraphTitle(static_cast<std::int16_t>(n)) + (marked ? MarkedText::TitleSign : "");
    }

    // Order matters here: marked is handed display, folder and requests, and reading is handed
    // marked, so each must be declared after what it uses.
    MemoryFolder folder;
    SharedFlags flags;
    RecordingDisplay display;
    CountedRequests requests;
    MarkedText marked{display, folder, requests};
    RecordingCaptions title;
    RecordingCaptions main;
    InterfaceLanguage language{flags, title, main};
    Reading reading{flags, language, folder, marked, main};
};

TEST_F(MarkedTextTest, StartsBareAndSwitchesOnAKey) {
    marked.SetMap(Map());
    reading.StartReading();
    EXPECT_FALSE(marked.On());
    EXPECT_EQ(display.Text[Box::Latin], Latin(1, false));
    // Starting from off, three switches give on, off, on. The Latin box and the title follow each
    // one, while the notes keep their circumflex and FileText stays bare even when the box shows
    // marks.
    for (bool on : {true, false, true}) {
        marked.Toggle();
        EXPECT_EQ(marked.On(), on);
        EXPECT_EQ(display.Text[Box::Latin], Latin(1, on));
        EXPECT_EQ(display.Title, Title(1, on));
        EXPECT_EQ(display.Text[Box::Notes], "R\xF4ma 1\r\n") << "the notes as they were";
        EXPECT_EQ(marked.FileText(), Latin(1, false));
    }
}

TEST_F(MarkedTextTest, MovesShowTheViewInForce) {
    marked.SetMap(Map());
    reading.StartReading();
    marked.Toggle();
    // The rows build on each other from paragraph 1: forward to 2, jump to 21, back to 20, then
    // two view switches that stay on 20. Reordering them changes the expected numbers.
    struct Row {
        const char* name;
        std::function<void()> move;
        int shown;
    } rows[] = {
        {"a step forward", [&] { reading.StepForward(); }, 2},
        {"a jump", [&] { reading.GoToParagraph("21"); }, 21},
        {"a step back", [&] { reading.StepBack(); }, 20},
        {"the notes and back", [&] { reading.ToggleView(); reading.ToggleView(); }, 20},
    };
    for (const Row& row : rows) {
        row.move();
        EXPECT_EQ(display.Text[Box::Latin], Latin(row.shown, true)) << row.name;
        EXPECT_EQ(display.Title, Title(row.shown, true)) << row.name;
        EXPECT_EQ(reading.Para, row.shown) << row.name;
    }
    marked.Toggle();
    reading.StepForward();
    EXPECT_EQ(display.Text[Box::Latin], Latin(21, false));
    EXPECT_EQ(display.Title, Title(21, false));
}

// The switch and the map are separate states. Switching on without a map changes the title and
// asks once, but leaves the text bare; SetMap then redraws the current paragraph at once, and
// taking the map away bares the text and asks a second time.
TEST_F(MarkedTextTest, WithoutAMapShowsTheFileTextUntilOneComes) {
    reading.StartReading();
    EXPECT_EQ(requests.count, 0) << "the file's text needs no map";
    marked.Toggle();
    EXPECT_EQ(requests.count, 1);
    EXPECT_EQ(display.Text[Box::Latin], Latin(1, false));
    EXPECT_EQ(display.Title, Title(1, true)) << "the title says what is asked for";
    marked.SetMap(Map());
    EXPECT_EQ(display.Text[Box::Latin], Latin(1, true));
    marked.SetMap(nullptr);
    EXPECT_EQ(display.Text[Box::Latin], Latin(1, false));
    EXPECT_EQ(requests.count, 2);
}

TEST_F(MarkedTextTest, AMapThatAFileHasOutdatedIsDroppedAndAnotherAskedFor) {
    for (const char* name : {"quaforms.dat", "quahdwds.dat", "qualex.txt", "quarvel.txt"}) {
        marked.SetMap(Map());
        reading.StartReading();
        // The switch stays on from one pass to the next, so a plain Toggle here would turn it off
        // in the second pass.
        if (!marked.On())
            marked.Toggle();
        EXPECT_EQ(display.Text[Box::Latin], Latin(1, true)) << name;
        const int asked = requests.count;
        // The same content is put back, so it is the change itself, not a difference in the text,
        // that must outdate the map. The step to paragraph 2 is what notices it.
        std::string content = folder.Content(name);
        folder.Change(name, content);
        reading.StepForward();
        EXPECT_EQ(display.Text[Box::Latin], Latin(2, false)) << name << ": bare until a new map";
        EXPECT_EQ(requests.count, asked + 1) << name;
        EXPECT_EQ(marked.Map(), nullptr) << name;
    }
}

// With no paragraph on show there is nothing to redraw, but the switch must still be remembered
// for the first one.
TEST_F(MarkedTextTest, ASwitchBeforeTheFirstParagraphWritesNothing) {
    marked.SetMap(Map());
    marked.Toggle();
    EXPECT_TRUE(display.Calls.empty());
    reading.StartReading();
    EXPECT_EQ(display.Text[Box::Latin], Latin(1, true));
    EXPECT_EQ(display.Title, Title(1, true));
}

} // namespace
} // namespace quarvel
