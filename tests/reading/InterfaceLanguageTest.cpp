// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceLanguage.h"
#include "Recorders.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quarvel {
namespace {

using testing::RecordingCaptions;

// Checks the captions of the title window and the main window in both languages, and the flag that
// says which language is on: 1 for English, 0 for Latin. Setting a language writes the captions to
// the two sinks first, then sets the flag, and then tells the follower. The F5 key goes the same
// way to the other language. Texts that are not captions, such as prompts and messages, are made
// from the flag when asked for, and the caption of the notes button depends on the view mode as
// well.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    SharedFlags flags;
    RecordingCaptions title;
    RecordingCaptions main;
    InterfaceLanguage language{flags, title, main};
};

// One caption with the window it belongs to and its text in each language.
struct CaptionRow {
    Caption which;
    bool onTitle;
    const char* english;
    const char* latin;
};

// The notes button is listed with the captions for view mode 1, so a test that uses this table has
// to set that mode first.
const CaptionRow Captions[] = {
    {Caption::Line1, true, "DRAVO'S  QUARVEL", "QUARVEL  DRAVONIS"},
    {Caption::Line3, true, "Lucius  Vebrius  Tasco", "L.  Vebri  Tasconis"},
    {Caption::QuitButton, true, "&Quit", "&Desiste"},
    {Caption::ContinueButton, true, "&Continue", "&Perge"},
    {Caption::NoteButton, false, "&Show Notes", "&Ostende Notas"},
    {Caption::ChooseFab, false, "&Choose Paragraph...", "&Elige Capitulum..."},
    {Caption::ChooseAux, false, "&Help", "&Auxilium"},
    {Caption::ChoosePref, false, "&About this work", "&De Hoc Opere"},
    {Caption::ChooseExit, false, "                               E&xit",
     "                             E&xitus"},
};

TEST_F(InterfaceLanguageTest, WritesEveryCaptionOfBothWindowsInOrder) {
    flags.ViewMode = 1;
    language.SetEnglishCaptions();
    EXPECT_EQ(flags.Language, 1);
    for (const CaptionRow& row : Captions)
        EXPECT_EQ((row.onTitle ? title : main).Current[row.which], row.english);
    language.SetLatinCaptions();
    EXPECT_EQ(flags.Language, 0);
    for (const CaptionRow& row : Captions)
        EXPECT_EQ((row.onTitle ? title : main).Current[row.which], row.latin);
    const std::vector<Caption> titleOrder = {Caption::Line1, Caption::Line3, Caption::QuitButton,
                                             Caption::ContinueButton};
    const std::vector<Caption> mainOrder = {Caption::NoteButton, Caption::ChooseFab,
                                            Caption::ChooseAux, Caption::ChoosePref,
                                            Caption::ChooseExit};
    // The English pass wrote 4 captions to the title window and 5 to the main window. Skipping
    // those leaves the Latin pass, whose order is compared.
    EXPECT_EQ(std::vector<Caption>(title.Order.begin() + 4, title.Order.end()), titleOrder);
    EXPECT_EQ(std::vector<Caption>(main.Order.begin() + 5, main.Order.end()), mainOrder);
}

// Blanks fill the caption up to one width in both languages: 31 and the 5 characters of "E&xit",
// or 29 and the 7 of "E&xitus", make 36. A changed word needs its blanks counted anew.
TEST(ExitCaptions, AreThirtySixCharactersWithTheirOwnBlanks) {
    for (std::int16_t language : {0, 1}) {
        std::string exit = TextsFor(language).ChooseExit;
        EXPECT_EQ(exit.size(), 36u) << language;
        EXPECT_EQ(exit.find_first_not_of(' '), language == 1 ? 31u : 29u) << language;
    }
}

// The button names the view it leads to, not the one on show: in mode 0 the notes are visible and
// it offers the text.
TEST_F(InterfaceLanguageTest, TheNotesButtonOffersTheOtherView) {
    flags.ViewMode = 0;
    language.SetEnglishCaptions();
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Show Text");
    EXPECT_EQ(language.NoteButtonCaption(), "&Show Text");
    language.SetLatinCaptions();
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Ostende Textum");
    flags.ViewMode = 1;
    EXPECT_EQ(language.NoteButtonCaption(), "&Ostende Notas");
}

TEST_F(InterfaceLanguageTest, TheFlagIsSetOnlyAfterAllCaptionsAreWritten) {
    struct Watch : CaptionSink {
        SharedFlags* flags;
        std::vector<int> seen;
        void SetCaption(Caption, const std::string&) override { seen.push_back(flags->Language); }
    } watch;
    watch.flags = &flags;
    // One sink serves as both windows, so it sees all 9 writes, and each must still find the old
    // flag, 0.
    InterfaceLanguage watched(flags, watch, watch);
    watched.SetEnglishCaptions();
    EXPECT_EQ(watch.seen, std::vector<int>(9, 0));
    EXPECT_EQ(flags.Language, 1);
}

TEST_F(InterfaceLanguageTest, F5SwitchesWhateverTheModifiers) {
    struct KeyRow {
        int key;
        int modifiers;
        bool switches;
    };
    // The last row adds 256 to the key code, which would pass for F5 if only the low byte were
    // compared.
    const KeyRow rows[] = {{116, 0, true}, {116, 1, true},  {116, 2, true},
                           {116, 7, true}, {115, 0, false}, {117, 0, false},
                           {13, 0, false}, {0, 0, false},   {116 + 256, 0, false}};
    for (const KeyRow& row : rows) {
        std::int16_t before = flags.Language;
        language.KeyDown(row.key, row.modifiers);
        EXPECT_EQ(flags.Language != before, row.switches) << row.key << " " << row.modifiers;
    }
    // An even number of switches from Latin ends in Latin again.
    EXPECT_EQ(flags.Language, 0) << "four switches";
    language.KeyDown(116, 0);
    EXPECT_EQ(flags.Language, 1);
    EXPECT_EQ(title.Current[Caption::Line1], "DRAVO'S  QUARVEL");
}

// No caption has been written at this point: the flag alone decides these texts, and its starting
// value gives Latin.
TEST_F(InterfaceLanguageTest, TextsMadeAtTheMomentOfUseFollowTheFlag) {
    EXPECT_EQ(language.HelpMessage(), "Si significationem verbi Latini requiris:\r\n"
                                      "     Pone sagittam in verbo et bis preme murem.");
    EXPECT_EQ(language.ParagraphPrompt(21), "Scribe numerum capituli. (1-21)");
    EXPECT_EQ(language.AboutTitle(), "De hoc opere");
    EXPECT_EQ(language.AcceptButton(), "&Age");
    EXPECT_EQ(language.CancelButton(), "&Omitte");
    language.KeyDown(116, 0);
    EXPECT_EQ(language.HelpMessage(),
              "  If you need the definition of a Latin word:\r\n"
              "Place the pointer on the word and double-click the mouse button.");
    EXPECT_EQ(language.ParagraphPrompt(21), "Write the paragraph number. (1-21)");
    EXPECT_EQ(language.AboutTitle(), "About this work");
    EXPECT_EQ(language.AcceptButton(), "&OK");
    EXPECT_EQ(language.CancelButton(), "&Cancel");
}

TEST_F(InterfaceLanguageTest, AWindowCreatedByTheFirstWriteMayApplyCaptionsItself) {
    // The title window comes into being at the first caption written to it, and its own load
    // applies the Latin captions before that first write goes on.
    struct LazyWindow : CaptionSink {
        std::function<void()> load;
        RecordingCaptions window;
        bool exists = false;
        void SetCaption(Caption which, const std::string& text) override {
            if (!exists) {
                // Set before the load, because the load writes to this same window. Set after it,
                // every write would start another load without end.
                exists = true;
                load();
            }
            window.SetCaption(which, text);
        }
    } lazy;
    InterfaceLanguage nested(flags, lazy, main);
    lazy.load = [&] {
        flags.Language = 0;
        nested.SetLatinCaptions();
    };
    flags.ViewMode = 1;
    nested.SetLatinCaptions();
    // The first write of the outer pass sets off a whole inner pass, and then the outer one goes
    // on. That makes 4 and 4 writes to the title window, and 5 and 5 to the main one.
    EXPECT_EQ(lazy.window.Order.size(), 8u);
    EXPECT_EQ(main.Order.size(), 10u);
    EXPECT_EQ(lazy.window.Current[Caption::Line3], "L.  Vebri  Tasconis");
    EXPECT_EQ(main.Current[Caption::NoteButton], "&Ostende Notas");
    EXPECT_EQ(flags.Language, 0);
}

// What the core shows in the interface language hears of every switch once the flag is set, so
// that it can show itself again in the new language.
TEST_F(InterfaceLanguageTest, TellsItsFollowerAfterTheFlagIsSet) {
    struct Follower : LanguageFollower {
        explicit Follower(const SharedFlags& f) : flags(f) {}
        void LanguageChanged() override { heard.push_back(flags.Language); }
        // Held by reference, so that the follower reads the flag as it is at the moment of the
        // call.
        const SharedFlags& flags;
        std::vector<int> heard;
    } follower(flags);
    language.Follow(follower);
    language.KeyDown(InterfaceLanguage::LanguageKey, 0);
    language.KeyDown(InterfaceLanguage::LanguageKey + 1, 0);
    language.KeyDown(InterfaceLanguage::LanguageKey, 0);
    language.SetLatinCaptions();
    // The first key gives 1, the key after F5 gives nothing, and the second F5 gives 0. The last 0
    // comes from setting Latin while Latin is already on, which is told to the follower too.
    EXPECT_EQ(follower.heard, (std::vector<int>{1, 0, 0}));
}

} // namespace
} // namespace quarvel
