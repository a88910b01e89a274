// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reading.h"
#include "DataFileError.h"
#include "MemoryFolder.h"
#include "Recorders.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvel {
namespace {

using testing::Paragraphs;
using testing::RecordingCaptions;
using testing::RecordingDisplay;

// Checks how a reader moves through the paragraphs of a reading: the start, steps forward and
// back, jumps by a typed answer, and the swap between text and notes. StartReading has to come
// first; it reads paragraph 1, sets the view and writes the captions. Each move then fills both
// boxes, the title and the paragraph number together, while the view mode decides which box is
// visible. A forward step reads on in the open file, whereas a step back opens it again, so the
// tests count openings to see which way was taken.
class ReadingTest : public ::testing::Test {
protected:
    // Only the start reads the file, so a test may still put another one in its place before
    // calling StartReading.
    ReadingTest() { folder.Put("quarvel.txt", Paragraphs(21)); }

    // The paragraph that the Latin box holds, by its "textus n" line.
    int Shown() {
        const std::string& latin = display.Text[Box::Latin];
        // A text that does not begin with "textus " gives -1, which matches no paragraph number.
        return latin.rfind("textus ", 0) == 0 ? std::stoi(latin.substr(7)) : -1;
    }
    int Opens() { return folder.OpenCount("quarvel.txt"); }
    // Checks what must hold after every completed move.
    void ExpectInvariants(const std::string& where) {
        // The limits and the note text fit the 21 paragraphs of the fixture's own file; a test
        // with other notes compares the boxes itself.
        EXPECT_GE(reading.Para, 1) << where;
        EXPECT_LE(reading.Para, 21) << where;
        EXPECT_EQ(display.Visible[Box::Latin], flags.ViewMode == 1) << where;
        EXPECT_EQ(display.Visible[Box::Notes], flags.ViewMode == 0) << where;
        EXPECT_EQ(Shown(), reading.Para) << where;
        // Both boxes are checked whatever the view, since the hidden one must hold the same
        // paragraph as the visible one.
        EXPECT_EQ(display.Text[Box::Notes], "note " + std::to_string(reading.Para) + "\r\n")
            << where;
        EXPECT_EQ(display.Title, ParagraphTitle(reading.Para)) << where;
        EXPECT_EQ(main.Current[Caption::NoteButton], language.NoteButtonCaption()) << where;
    }

    MemoryFolder folder;
    SharedFlags flags;
    RecordingDisplay display;
    RecordingCaptions title;
    RecordingCaptions main;
    // Built from the flags and sinks above and used in turn by the reading below, so this order of
    // members has to stay.
    InterfaceLanguage language{flags, title, main};
    Reading reading{flags, language, folder, display, main};
};

TEST_F(ReadingTest, StartShowsParagraphOneAsLatinText) {
    reading.StartReading();
    EXPECT_EQ(flags.ViewMode, 1);
    EXPECT_EQ(reading.Para, 1);
    EXPECT_EQ(display.Title, "Quarvel Dravonis   Capitulum  1");
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Ostende Notas");
    EXPECT_EQ(title.Current[Caption::Line1], "QUARVEL  DRAVONIS");
    ExpectInvariants("start");
}

TEST_F(ReadingTest, AReadingOfItsOwnNamesItselfOnTheTitleWindowInBothLanguages) {
    // The first two lines are the Latin title and author, the next two the English ones. The first
    // line of each pair also becomes the name of the window.
    folder.Put("quatitle.txt", "EPISTULA  AD  FILIUM\r\nL.  Vebri  Tasconis\r\n"
                               "A LETTER TO HIS SON\r\nL. Vebrius Tasco\r\n");
    reading.StartReading();
    EXPECT_EQ(title.Current[Caption::Line1], "EPISTULA  AD  FILIUM");
    EXPECT_EQ(title.Current[Caption::Line3], "L.  Vebri  Tasconis");
    EXPECT_EQ(title.Current[Caption::TitleWindowName], "EPISTULA  AD  FILIUM");
    language.KeyDown(116, 0);
    EXPECT_EQ(title.Current[Caption::Line1], "A LETTER TO HIS SON");
    EXPECT_EQ(title.Current[Caption::Line3], "L. Vebrius Tasco");
    EXPECT_EQ(title.Current[Caption::TitleWindowName], "A LETTER TO HIS SON");
    EXPECT_EQ(title.Current[Caption::ContinueButton], "&Continue");
    language.KeyDown(116, 0);
    EXPECT_EQ(title.Current[Caption::Line1], "EPISTULA  AD  FILIUM");
}

TEST_F(ReadingTest, WithoutATitleOfItsOwnTheShippedTitleIsShown) {
    reading.StartReading();
    EXPECT_EQ(title.Current[Caption::Line1], "QUARVEL  DRAVONIS");
    EXPECT_EQ(title.Current[Caption::Line3], "L.  Vebri  Tasconis");
    // Asks whether the caption was ever written, not whether it is empty: without a title file the
    // window's name must not be touched.
    EXPECT_EQ(title.Current.count(Caption::TitleWindowName), 0u) << "the window keeps its name";
    language.KeyDown(116, 0);
    EXPECT_EQ(title.Current[Caption::Line1], "DRAVO'S  QUARVEL");
}

TEST_F(ReadingTest, StartAppliesTheCaptionsOfTheCurrentLanguage) {
    // Set before the start, which must keep the language it finds and not fall back to Latin.
    flags.Language = 1;
    reading.StartReading();
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Show Notes");
    EXPECT_EQ(flags.Language, 1);
}

TEST_F(ReadingTest, StepsStayWithinOneToTwentyOne) {
    reading.StartReading();
    for (int i = 2; i <= 21; ++i) {
        reading.StepForward();
        ExpectInvariants("forward to " + std::to_string(i));
        EXPECT_EQ(reading.Para, i);
    }
    // Neither the start nor a step counts the paragraphs: the file is opened once.
    EXPECT_EQ(Opens(), 1);
    // Emptied so that whatever is recorded afterwards can only come from the step at the limit.
    display.Calls.clear();
    reading.StepForward();
    EXPECT_TRUE(display.Calls.empty()) << "a step at 21 touches nothing";
    EXPECT_EQ(reading.Para, 21);
    for (int i = 20; i >= 1; --i) {
        reading.StepBack();
        ExpectInvariants("back to " + std::to_string(i));
        EXPECT_EQ(reading.Para, i);
    }
    // The one opening of the start and one for each of the 20 steps back make 21. The step at
    // paragraph 1 below adds none.
    EXPECT_EQ(Opens(), 21);
    display.Calls.clear();
    reading.StepBack();
    EXPECT_TRUE(display.Calls.empty()) << "a step at 1 touches nothing";
    EXPECT_EQ(Opens(), 21);
}

// Leading blanks and tabs are skipped and reading stops at the first character that does not fit,
// so "7abc" gives 7, "1,5" gives 1 and "1e1" gives 1. Halves go up: "0.5" gives 1 and "1.5" gives
// 2. An answer that names no paragraph gives 0, as do "0.4", "22", and "21.4", although the last
// would round to 21. A number with far too many digits gives 0 as well.
TEST(ParagraphNumber, ReadsTheNumberAtTheStartOfTheAnswer) {
    const std::pair<const char*, int> rows[] = {
        {"1", 1},   {"21", 21}, {"7abc", 7}, {"   7", 7}, {"\t7", 7},
        {"+4", 4},  {"07", 7},  {"3.0", 3},  {"2.6", 3},  {"2.4", 2},
        {"1.5", 2}, {"0.5", 1}, {".5", 1},   {"21.4", 0}, {"", 0},
        {"abc", 0}, {"0", 0},   {"-3", 0},   {"22", 0},   {"21.5", 0},
        {"0.4", 0}, {"- 3", 0}, {"x7", 0},   {".", 0},    {"99999999999999999999999", 0},
        {"1e1", 1}, {"1,5", 1},
    };
    for (auto [answer, number] : rows)
        EXPECT_EQ(ParagraphNumber(answer, 21), number) << '"' << answer << '"';
}

// A reading of count paragraphs: the counter, the steps at both ends, the prompt's range and
// the rounding of its answers all follow the count.
struct CountRow {
    // Names the row in the messages of a failed check.
    const char* name;
    int count;
    const char* prompt;
    // An answer that rounds to the last paragraph, and one just above it that names none.
    const char* lastAnswer;
    // With one paragraph "1.4" still means 1 and "1.5" names none, whereas with two "2.1" is
    // already refused, and with twenty-one "21.4".
    const char* overAnswer;
};

TEST(ReadingOfAnyLength, FollowsTheNumberOfParagraphsOfItsFile) {
    const CountRow rows[] = {
        {"OneParagraph", 1, "Scribe numerum capituli. (1)", "1.4", "1.5"},
        {"TwoParagraphs", 2, "Scribe numerum capituli. (1-2)", "1.5", "2.1"},
        {"TheShippedTwentyOne", 21, "Scribe numerum capituli. (1-21)", "20.5", "21.4"},
        {"TheMost", MostParagraphs, "Scribe numerum capituli. (1-9999)", "9998.5", "9999.01"},
    };
    // Everything is built anew for each row, so no count or open file is carried from one reading
    // to the next.
    for (const CountRow& row : rows) {
        MemoryFolder folder;
        folder.Put("quarvel.txt", Paragraphs(row.count));
        SharedFlags flags;
        RecordingDisplay display;
        RecordingCaptions title, main;
        InterfaceLanguage language{flags, title, main};
        Reading reading{flags, language, folder, display, main};
        reading.StartReading();
        EXPECT_EQ(reading.ParaCount(), row.count) << row.name;
        // A reading of a single paragraph is prompted with "(1)" and not with a range.
        EXPECT_EQ(language.ParagraphPrompt(reading.ParaCount()), row.prompt) << row.name;
        display.Calls.clear();
        reading.StepBack();
        EXPECT_TRUE(display.Calls.empty()) << row.name << ": a step back at 1 touches nothing";
        reading.GoToParagraph(row.overAnswer);
        EXPECT_EQ(reading.Para, 1) << row.name << ": " << row.overAnswer << " names none";
        // Nothing has been recorded since the list was emptied, so this covers the step back as
        // well as the refused answer.
        EXPECT_TRUE(display.Calls.empty()) << row.name;
        reading.GoToParagraph(row.lastAnswer);
        EXPECT_EQ(reading.Para, row.count) << row.name << ": " << row.lastAnswer;
        EXPECT_EQ(display.Text[Box::Latin], "textus " + std::to_string(row.count) + "\r\n")
            << row.name;
        // The highest count, 9999, fits into 16 bits, so the cast loses nothing.
        EXPECT_EQ(display.Title, ParagraphTitle(static_cast<std::int16_t>(row.count))) << row.name;
        display.Calls.clear();
        reading.StepForward();
        EXPECT_TRUE(display.Calls.empty()) << row.name << ": a step at the last touches nothing";
        EXPECT_EQ(reading.Para, row.count) << row.name;
        // With one paragraph there is nowhere to step back to, and the expected number would be 0.
        if (row.count > 1) {
            reading.StepBack();
            EXPECT_EQ(reading.Para, row.count - 1) << row.name;
            reading.StepForward();
            EXPECT_EQ(reading.Para, row.count) << row.name << ": forward again to the last";
        }
    }
}

// The message a reading of more paragraphs than the most is told with.
std::string FaultOf(const std::function<void()>& action) {
    // Only a DataFileError is turned into text; an exception of another type goes on and fails the
    // test.
    try {
        action();
    } catch (const DataFileError& e) {
        return e.what();
    }
    return "no fault";
}

TEST(ReadingOfAnyLength, RefusesOneParagraphOverTheMost) {
    MemoryFolder folder;
    folder.Put("quarvel.txt", Paragraphs(MostParagraphs + 1));
    SharedFlags flags;
    RecordingDisplay display;
    RecordingCaptions title, main;
    InterfaceLanguage language{flags, title, main};
    Reading reading{flags, language, folder, display, main};
    const std::string message =
        "quarvel.txt: the file holds more than 9999 paragraphs; a reading has at most 9999";
    // The start reads paragraph 1 alone; the prompt's range names the fault.
    reading.StartReading();
    EXPECT_EQ(FaultOf([&] { reading.ParaCount(); }), message);
    // Paragraph 2 does exist, but a jump needs the count to judge its answer, and counting meets
    // the fault first.
    EXPECT_EQ(FaultOf([&] { reading.GoToParagraph("2"); }), message);
    // So does a step past the most.
    for (int step = 2; step <= MostParagraphs; ++step)
        reading.StepForward();
    EXPECT_EQ(reading.Para, MostParagraphs);
    EXPECT_EQ(FaultOf([&] { reading.StepForward(); }), message);
    // The step that failed leaves the number where it was and does not move on to a paragraph that
    // was not read.
    EXPECT_EQ(reading.Para, MostParagraphs);
}

TEST(ReadingOfAnyLength, CountsAParagraphThatTheFileCutsShort) {
    // Lines after the last "*" line are a paragraph of their own, so that a step to it names
    // the fault rather than leaving the lines unseen.
    const std::pair<std::string, int> rows[] = {
        {Paragraphs(2), 2},
        {Paragraphs(2) + "note 3\r\n", 3},
        {Paragraphs(2) + "note 3\r\n#\r\ntextus 3", 3},
        {"note 1\r\n#\r\ntextus 1\r\n", 1},
        {"", 0},
    };
    for (const auto& [file, count] : rows) {
        MemoryFolder folder;
        folder.Put("quarvel.txt", file);
        EXPECT_EQ(CountParagraphs(folder), count) << file;
    }
}

TEST_F(ReadingTest, AJumpShowsTheParagraphNamed) {
    reading.StartReading();
    // The jumps go to the last paragraph, back to the first and then between them, so both
    // directions are covered.
    for (auto [answer, para] :
         {std::pair{"21", 21}, {"1", 1}, {"7 capitula", 7}, {"  12", 12}, {"2.6", 3}}) {
        reading.GoToParagraph(answer);
        EXPECT_EQ(reading.Para, para) << answer;
        ExpectInvariants(answer);
    }
}

TEST_F(ReadingTest, ARejectedAnswerDoesNothingAtAll) {
    reading.StartReading();
    reading.GoToParagraph("5");
    display.Calls.clear();
    // Taken after a jump that was accepted, so that the openings it needed are not put down to the
    // refused answers.
    int opens = Opens();
    for (const char* answer : {"", "abc", "0", "-3", "22", "0.2"}) {
        reading.GoToParagraph(answer);
        EXPECT_EQ(reading.Para, 5) << answer;
    }
    EXPECT_TRUE(display.Calls.empty());
    EXPECT_EQ(Opens(), opens);
}

TEST_F(ReadingTest, AJumpToTheParagraphOnShowReadsItAgain) {
    reading.StartReading();
    reading.GoToParagraph("4");
    // Taken after the first jump to 4, so that only the second is measured. It must open the file
    // exactly once more and not stop short because the number is the same.
    int opens = Opens();
    reading.GoToParagraph("4");
    EXPECT_EQ(Opens(), opens + 1);
    ExpectInvariants("same paragraph");
}

TEST_F(ReadingTest, TheViewSurvivesEveryMove) {
    reading.StartReading();
    reading.ToggleView();
    EXPECT_EQ(flags.ViewMode, 0);
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Ostende Textum");
    reading.StepForward();
    ExpectInvariants("notes, forward");
    // The step was made with the notes on show, and the Latin box has to follow although nobody
    // sees it.
    EXPECT_EQ(Shown(), 2) << "the hidden Latin box holds the new text";
    reading.GoToParagraph("9");
    ExpectInvariants("notes, jump");
    reading.StepBack();
    ExpectInvariants("notes, back");
    EXPECT_EQ(reading.Para, 8);
}

// Both boxes are already filled, so the swap changes only what is visible and the caption of the
// button. The title stays and the file is not opened.
TEST_F(ReadingTest, ToggleViewOnlySwapsTheBoxes) {
    reading.StartReading();
    reading.GoToParagraph("3");
    int opens = Opens();
    std::string titleBefore = display.Title;
    reading.ToggleView();
    ExpectInvariants("once");
    reading.ToggleView();
    ExpectInvariants("twice");
    EXPECT_EQ(flags.ViewMode, 1);
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Ostende Notas");
    EXPECT_EQ(display.Title, titleBefore);
    EXPECT_EQ(Opens(), opens);
}

TEST_F(ReadingTest, ALanguageSwitchWithTheNotesOnShowOffersTheText) {
    reading.StartReading();
    reading.ToggleView();
    // The switch writes the caption of the notes button anew and must take the view into account:
    // with the notes on show it offers the text, in English now.
    language.KeyDown(116, 0);
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Show Text");
    reading.ToggleView();
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Show Notes");
    ExpectInvariants("after switch");
}

TEST_F(ReadingTest, MovesFromAnyPlaceAgreeWithForwardReading) {
    // Starred notes lines must not shift back steps and jumps away from what forward reading
    // shows under the same number.
    std::string file;
    // Each paragraph has a notes line that begins with a star but is more than a star. If such a
    // line were taken for the end of a paragraph, each one would count twice and a jump to 10
    // would land too early.
    for (int n = 1; n <= 21; ++n)
        file += "*note " + std::to_string(n) + "\r\n#\r\ntextus " + std::to_string(n) + "\r\n*\r\n";
    folder.Put("quarvel.txt", file);
    reading.StartReading();
    reading.GoToParagraph("10");
    EXPECT_EQ(Shown(), 10);
    reading.StepBack();
    EXPECT_EQ(Shown(), 9);
    // The star belongs to the note and is shown with it.
    EXPECT_EQ(display.Text[Box::Notes], "*note 9\r\n");
}

} // namespace
} // namespace quarvel
