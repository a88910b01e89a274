// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"
#include "ReaderTest.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

// Checks what the F5 key changes in the reader and what it leaves alone. The LanguageKey tests run
// once for each row and begin with SetUpRow, which starts the reader, opens the row's window and
// focuses its control; they then send the key to Window() and compare the language flag, 0 for
// Latin and 1 for English, and the captions. The LanguageSwitch tests follow the switch further,
// into the notes button, the title window, the access keys and the dialogs, and end with the About
// window, where F5 changes nothing.
struct KeyRow {
    const char* name;
    bool inMainWindow;
    const char* focus; // the control that has the focus when F5 is pressed
    Qt::KeyboardModifiers modifiers;
};

class LanguageKey : public ReaderTest, public ::testing::WithParamInterface<KeyRow> {
public:
    QWidget* Window() {
        return GetParam().inMainWindow ? static_cast<QWidget*>(&Main()) : &Title();
    }
    // A function of its own that each LanguageKey test has to call first; the parameter decides
    // whether the title window is left for the main one.
    void SetUpRow() {
        StartReader();
        if (GetParam().inMainWindow)
            ContinueReading();
        QWidget* focus = Find(GetParam().focus);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        // Focus is granted only in an active window, so this makes sure that the key will really
        // arrive with the row's control focused.
        ASSERT_EQ(QApplication::focusWidget(), focus);
    }
};

TEST_P(LanguageKey, SwitchesToEnglishAndBack) {
    SetUpRow();
    // Remembered before the first key, to show after two switches that the focus has not moved.
    QWidget* focus = QApplication::focusWidget();
    Key(Window(), Qt::Key_F5, GetParam().modifiers);
    EXPECT_EQ(session->Flags().Language, 1);
    EXPECT_EQ(Captions(), ExpectedCaptions(1));
    Key(Window(), Qt::Key_F5, GetParam().modifiers);
    EXPECT_EQ(session->Flags().Language, 0);
    EXPECT_EQ(Captions(), ExpectedCaptions(0));
    EXPECT_EQ(QApplication::focusWidget(), focus) << "the key moved the focus";
}

// The flag goes 0, 1, 0, 1. The odd number of presses ends in English, so the captions compared at
// the end differ from those at the start.
TEST_P(LanguageKey, SwitchesOnceForEveryRepeatedKeyDown) {
    SetUpRow();
    RepeatedKeyDown(Window(), Qt::Key_F5);
    EXPECT_EQ(session->Flags().Language, 1);
    RepeatedKeyDown(Window(), Qt::Key_F5);
    EXPECT_EQ(session->Flags().Language, 0);
    RepeatedKeyDown(Window(), Qt::Key_F5);
    EXPECT_EQ(session->Flags().Language, 1);
    EXPECT_EQ(Captions(), ExpectedCaptions(1));
}

// In the title window's rows ContinueReading has not run, yet the main window's box and title are
// compared all the same: StartReader alone has to leave paragraph 1 in them.
TEST_P(LanguageKey, LeavesTheTextBoxesAlone) {
    SetUpRow();
    Key(Window(), Qt::Key_F5, GetParam().modifiers);
    EXPECT_EQ(Main().box(Box::Latin)->toPlainText(), LatinShown(1));
    EXPECT_EQ(MainTitle(), TitleFor(1));
}

// The rows with Shift, Ctrl and Alt expect the same switch as the plain key, so a modifier must
// not keep F5 from working.
INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageKey,
    ::testing::Values(KeyRow{"MainNoteButton", true, "NoteButton", Qt::NoModifier},
                      KeyRow{"MainForButton", true, "ForButton", Qt::NoModifier},
                      KeyRow{"MainLatinTextBox", true, "LatinTextBox", Qt::NoModifier},
                      KeyRow{"MainLatinTextBoxShift", true, "LatinTextBox", Qt::ShiftModifier},
                      KeyRow{"MainLatinTextBoxCtrl", true, "LatinTextBox", Qt::ControlModifier},
                      KeyRow{"MainRevButtonAlt", true, "RevButton", Qt::AltModifier},
                      KeyRow{"MainNoteButtonCtrlShift", true, "NoteButton",
                             Qt::ControlModifier | Qt::ShiftModifier},
                      KeyRow{"TitleContinueButton", false, "ContinueButton", Qt::NoModifier},
                      KeyRow{"TitleQuitButton", false, "QuitButton", Qt::NoModifier},
                      KeyRow{"TitleContinueButtonShift", false, "ContinueButton",
                             Qt::ShiftModifier},
                      KeyRow{"TitleQuitButtonCtrl", false, "QuitButton", Qt::ControlModifier}),
    [](const auto& info) { return std::string(info.param.name); });

using LanguageSwitch = ReaderTest;

TEST_F(LanguageSwitch, WithTheNotesOnShowTheNotesButtonOffersTheText) {
    StartReader();
    ContinueReading();
    // The notes are opened before the language changes, so the new caption has to depend on what
    // is on show as well as on the language.
    Click(Main().noteButton());
    Key(&Main(), Qt::Key_F5);
    EXPECT_EQ(Main().noteButton()->text(), QStringLiteral("&Show Text"));
    Click(Main().noteButton());
    EXPECT_EQ(Main().noteButton()->text(), QStringLiteral("&Show Notes"));
}

TEST_F(LanguageSwitch, ExitAfterSwitchingShowsTheTitleWindowInEnglish) {
    StartReader();
    ContinueReading();
    Key(&Main(), Qt::Key_F5);
    // The main window's exit leads back to the title window, which was hidden from view while the
    // language changed and must still have taken the new captions.
    Key(&Main(), Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(Title().isVisible());
    EXPECT_EQ(Title().continueButton()->text(), QStringLiteral("&Continue"));
    EXPECT_EQ(Captions(), ExpectedCaptions(1));
}

TEST_F(LanguageSwitch, EnglishAccessKeysFollowTheCaptions) {
    StartReader();
    ContinueReading();
    Key(&Main(), Qt::Key_F5);
    PressAccessKey(&Main(), Main().noteButton(), Qt::Key_S); // "&Show Notes"
    EXPECT_TRUE(Main().box(Box::Notes)->isVisible());
    Key(&Main(), Qt::Key_X, Qt::AltModifier); // "E&xit"
    EXPECT_TRUE(Title().isVisible());
}

TEST_F(LanguageSwitch, TheHelpAndThePromptAreInTheLanguageInForce) {
    StartReader();
    ContinueReading();
    Key(&Main(), Qt::Key_F5);
    QString help;
    QString prompt;
    {
        // Each dialog has its own ModalAnswer in its own block, because one answers a single
        // dialog and is then spent.
        ModalAnswer reply([&help](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            help = box->text();
            box->accept();
        });
        // This call returns only after the answer has closed the help message, so the text is
        // already in place on the next line.
        Key(&Main(), Qt::Key_H, Qt::AltModifier); // "&Help"
        ASSERT_TRUE(reply.Answered());
    }
    {
        ModalAnswer reply([&prompt](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            ASSERT_NE(input, nullptr);
            prompt = input->labelText();
            input->reject();
        });
        // The help message took the activation away, and the access key of the prompt works only
        // once the main window has it back.
        Activate(&Main());
        Key(&Main(), Qt::Key_C, Qt::AltModifier); // "&Choose Paragraph..."
        ASSERT_TRUE(reply.Answered());
    }
    const LanguageTexts& english = TextsFor(1);
    EXPECT_EQ(help, FromCore(english.HelpLine1) + "\n" + FromCore(english.HelpLine2));
    // The range at the end comes from the 21 paragraphs that the fixture writes.
    EXPECT_EQ(prompt, FromCore(english.ParagraphPrompt) + " (1-21)");
}

TEST_F(LanguageSwitch, TheAboutWindowHasNoLanguageKey) {
    StartReader();
    ContinueReading();
    session->ShowAboutWindow();
    Preface* about = session->AboutWindow();
    // The key has to reach an active About window with the focus inside it; otherwise an unchanged
    // language would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    about->prefTextBox()->setFocus();
    Key(about, Qt::Key_F5);
    EXPECT_EQ(session->Flags().Language, 0);
    EXPECT_TRUE(about->isVisible());
}

} // namespace
} // namespace quarvel::test
