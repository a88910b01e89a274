// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"
#include "ReaderTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>

#include <map>

namespace quarvel::test {
namespace {

// Gives the middle of the text cursor when it stands before the character at index, in the
// window's coordinates, because the mouse events of a drag are sent to the window and not to the
// box. Index 8 is thus the boundary after the first eight characters.
QPoint BoundaryPoint(QPlainTextEdit* box, int index) {
    QTextCursor cursor(box->document());
    cursor.setPosition(index);
    return box->viewport()->mapTo(box->window(), box->cursorRect(cursor).center());
}

// The first setPosition moves both ends of the selection, the second moves the caret and leaves
// the anchor. With from equal to to there is a caret and no selection, which one of the rows below
// relies on.
void Select(QPlainTextEdit* box, int from, int to) {
    QTextCursor cursor(box->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

// What a dialog showed, recorded while answering it.
struct DialogSeen {
    QString title;
    QString text;
    // The flags start as false, so a check that expects one of them fails when no dialog was
    // recorded.
    bool noIcon = false;
    bool okOnly = false;
    bool inputEmpty = false;
};

// Drives the main window and holds the checks that the tables share. The helpers are public
// because the rows' lambdas are not members and reach them through a MainWindowTest reference.
class MainWindowTest : public ReaderTest {
public:
    // Opens the paragraph prompt by the action and answers it with the text, or cancels.
    void AnswerPrompt(void (*open)(MainWindowTest&), const QString& answer, bool cancel = false) {
        // The answer is set up before open() runs, so that it is ready when the dialog appears.
        // Answered() is checked as soon as open() returns, which catches an action that opened no
        // dialog.
        ModalAnswer reply([this, answer, cancel](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            ASSERT_NE(input, nullptr);
            seen.text = input->labelText();
            // Read before setTextValue below, which would overwrite what the prompt first offered.
            seen.inputEmpty = input->textValue().isEmpty();
            // The text is typed even when the prompt is then cancelled, so that a cancelled answer
            // is one that could have been taken.
            input->setTextValue(answer);
            cancel ? input->reject() : input->accept();
        });
        open(*this);
        EXPECT_TRUE(reply.Answered());
    }
    void DismissMessage(void (*open)(MainWindowTest&)) {
        ModalAnswer reply([this](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.noIcon = box->icon() == QMessageBox::NoIcon;
            // Both halves are needed: one button alone could be another than OK, and an OK button
            // could have a second beside it.
            seen.okOnly = box->buttons().size() == 1 && box->button(QMessageBox::Ok) != nullptr;
            // The click closes the message, so everything to be recorded has to be read above it.
            box->button(QMessageBox::Ok)->click();
        });
        open(*this);
        EXPECT_TRUE(reply.Answered());
    }
    QPlainTextEdit* Latin() { return Main().box(Box::Latin); }
    QAction* Item(Caption which) { return Main().menuItem(which); }
    // Compares the title and both texts. A hidden box still gives its text, so this holds in the
    // Latin view and in the notes view alike.
    void ExpectParagraph(int n) {
        EXPECT_EQ(MainTitle(), TitleFor(n));
        EXPECT_EQ(Latin()->toPlainText(), LatinShown(n));
        EXPECT_EQ(Main().box(Box::Notes)->toPlainText(), NotesShown(n));
    }
    // The caption names the way back to the text. It is compared in Latin, so this check fits a
    // session whose language has not been switched.
    void ExpectNotesOnShow() {
        EXPECT_TRUE(Main().box(Box::Notes)->isVisible());
        EXPECT_FALSE(Latin()->isVisible());
        EXPECT_EQ(Main().noteButton()->text(), QStringLiteral("&Ostende Textum"));
    }
    void ExpectAboutShown() {
        // Stops here when there is no About window, as the lines below use the pointer.
        ASSERT_NE(session->AboutWindow(), nullptr);
        EXPECT_TRUE(session->AboutWindow()->isVisible());
        EXPECT_EQ(session->AboutWindow()->windowTitle(), QStringLiteral("De hoc opere"));
    }
    // The main window is hidden but keeps its title, which is expected to be that of paragraph 1.
    // The check therefore suits rows that take no step before leaving.
    void ExpectTitleWindowBack() {
        EXPECT_FALSE(Main().isVisible());
        EXPECT_TRUE(Title().isVisible());
        EXPECT_EQ(MainTitle(), TitleFor(1));
    }
    // Compares what DismissMessage recorded with the two help lines of language 0, joined by a
    // line break, so it has to come after that call and without a language switch.
    void ExpectHelp() {
        const LanguageTexts& latin = TextsFor(0);
        EXPECT_EQ(seen.text, FromCore(latin.HelpLine1) + "\n" + FromCore(latin.HelpLine2));
        EXPECT_EQ(seen.title, QStringLiteral(" ")) << "a title the system would fill in";
        EXPECT_TRUE(seen.noIcon);
        EXPECT_TRUE(seen.okOnly);
    }

    // Filled by AnswerPrompt and DismissMessage while the dialog is open and read after it has
    // closed. A second dialog in the same test overwrites the values it records.
    DialogSeen seen;
};

// One action and its effect: prepare brings the window to the state needed, act does the thing
// under test, and check looks at the result. They are plain function pointers, so the lambdas
// capture nothing and work through the reference they are given.
struct WiringRow {
    const char* name;
    void (*prepare)(MainWindowTest&);
    void (*act)(MainWindowTest&);
    void (*check)(MainWindowTest&);
};

class MainWiring : public MainWindowTest, public ::testing::WithParamInterface<WiringRow> {};

// Stands in the prepare column of rows that act on the window as it is after ContinueReading.
void Nothing(MainWindowTest&) {}

TEST_P(MainWiring, RunsItsAction) {
    StartReader();
    ContinueReading();
    GetParam().prepare(*this);
    GetParam().act(*this);
    GetParam().check(*this);
}

// Each row starts in a session of its own, at paragraph 1, in language 0 and with the focus on
// NoteButton. That is why Space or Enter alone opens the notes, and one Tab leads to ForButton.
const WiringRow WiringRows[] = {
    {"ForButtonClick", Nothing,
     [](MainWindowTest& t) { Click(t.Main().findChild<QPushButton*>("ForButton")); },
     [](MainWindowTest& t) { t.ExpectParagraph(2); }},
    {"RevButtonClick",
     [](MainWindowTest& t) {
         // Two steps forward reach paragraph 3, so the step back ends at 2. After one step forward
         // it would end at 1, where the session began.
         Click(t.Main().findChild<QPushButton*>("ForButton"));
         Click(t.Main().findChild<QPushButton*>("ForButton"));
     },
     [](MainWindowTest& t) { Click(t.Main().findChild<QPushButton*>("RevButton")); },
     [](MainWindowTest& t) { t.ExpectParagraph(2); }},
    {"NoteButtonClick", Nothing, [](MainWindowTest& t) { Click(t.Main().noteButton()); },
     [](MainWindowTest& t) { t.ExpectNotesOnShow(); }},
    {"NoteButtonAccessKey", Nothing,
     [](MainWindowTest& t) { PressAccessKey(&t.Main(), t.Main().noteButton(), Qt::Key_O); },
     [](MainWindowTest& t) { t.ExpectNotesOnShow(); }},
    {"NoteButtonSpaceWhileFocused", Nothing,
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Space); },
     [](MainWindowTest& t) { t.ExpectNotesOnShow(); }},
    {"NoteButtonEnterWhileFocused", Nothing,
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Return); },
     [](MainWindowTest& t) { t.ExpectNotesOnShow(); }},
    {"NoteButtonKeypadEnterWhileFocused", Nothing,
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Enter, Qt::KeypadModifier); },
     [](MainWindowTest& t) { t.ExpectNotesOnShow(); }},
    {"ForButtonEnterWhileFocused", [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Tab); },
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Return); },
     [](MainWindowTest& t) { t.ExpectParagraph(2); }},
    {"ForButtonSpaceWhileFocused", [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Tab); },
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Space); },
     [](MainWindowTest& t) { t.ExpectParagraph(2); }},
    {"RevButtonEnterWhileFocused",
     [](MainWindowTest& t) {
         Click(t.Main().findChild<QPushButton*>("ForButton"));
         Click(t.Main().findChild<QPushButton*>("ForButton"));
         // The clicks are there to reach paragraph 3; the focus is then set directly, so that
         // Enter can go to this button without a walk through the focus order.
         t.Main().findChild<QPushButton*>("RevButton")->setFocus(Qt::TabFocusReason);
     },
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Return); },
     [](MainWindowTest& t) { t.ExpectParagraph(2); }},
    {"LatinTextBoxDoubleClick", Nothing,
     [](MainWindowTest& t) { DoubleClick(&t.Main(), CharacterPoint(t.Latin(), 13)); },
     [](MainWindowTest& t) {
         // Character 13 is the "n" of "omnis", which runs from 11 to 15. The clipboard gets the
         // bare word, the lookup the word between slashes.
         EXPECT_EQ(Clipboard(), QStringLiteral("omnis"));
         EXPECT_EQ(t.Main().lexBox()->toPlainText(), QString::fromLatin1(OmnisEntry));
         EXPECT_EQ(t.session->Lookup().Word, "/omnis/");
     }},
    {"LatinTextBoxClickEndingADrag", Nothing,
     [](MainWindowTest& t) {
         QWindow* window = t.Main().windowHandle();
         // Press, move and release are sent one by one, because the selection grows with the move.
         // The boundaries 0 and 8 enclose "Gallia e".
         QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, BoundaryPoint(t.Latin(), 0));
         QTest::mouseMove(window, BoundaryPoint(t.Latin(), 8));
         QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, BoundaryPoint(t.Latin(), 8));
     },
     [](MainWindowTest& t) {
         EXPECT_EQ(Clipboard(), QStringLiteral("Gallia e"));
         // The clipboard keeps the blank of the selection while the lookup drops it and lowers the
         // case: "Gallia e" becomes "/galliae/", which still finds the entry of Gallia.
         EXPECT_EQ(t.session->Lookup().Word, "/galliae/");
         EXPECT_EQ(t.Main().lexBox()->toPlainText(), QString::fromLatin1(GalliaEntry));
     }},
    {"LatinTextBoxPlainClickEmptiesTheClipboard",
     [](MainWindowTest& t) { DoubleClick(&t.Main(), CharacterPoint(t.Latin(), 13)); },
     [](MainWindowTest& t) { Click(t.Latin()); },
     [](MainWindowTest& t) {
         // A click without a selection empties the clipboard but leaves the definitions of the
         // last lookup on show.
         EXPECT_EQ(Clipboard(), QString());
         EXPECT_EQ(t.Main().lexBox()->toPlainText(), QString::fromLatin1(OmnisEntry));
     }},
    {"LatinTextBoxEnterLooksUpTheSelection",
     [](MainWindowTest& t) {
         // The box needs the focus for Enter to reach it; with the focus left on NoteButton the
         // key would open the notes instead.
         t.Latin()->setFocus();
         Select(t.Latin(), 0, 6);
     },
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_Return); },
     [](MainWindowTest& t) {
         EXPECT_EQ(Clipboard(), QStringLiteral("Gallia"));
         EXPECT_EQ(t.Main().lexBox()->toPlainText(), QString::fromLatin1(GalliaEntry));
         EXPECT_EQ(t.Latin()->toPlainText(), LatinShown(1)) << "Enter reached the box";
     }},
    {"LatinTextBoxEnterWithoutSelectionIsSwallowed",
     [](MainWindowTest& t) {
         t.Latin()->setFocus();
         Select(t.Latin(), 3, 3);
     },
     [](MainWindowTest& t) {
         // The main Enter key and the keypad's have different key codes, so both are tried.
         // Neither may put a line break into the text.
         Key(&t.Main(), Qt::Key_Return);
         Key(&t.Main(), Qt::Key_Enter);
     },
     [](MainWindowTest& t) {
         EXPECT_EQ(t.Latin()->toPlainText(), LatinShown(1)) << "Enter reached the box";
         // A single blank is what LexBox holds before the first lookup, so this shows that nothing
         // was looked up.
         EXPECT_EQ(t.Main().lexBox()->toPlainText(), QStringLiteral(" "));
     }},
    {"TypingInTheLatinTextBoxIsReplacedByTheNextRead",
     [](MainWindowTest& t) {
         t.Latin()->setFocus();
         Key(&t.Main(), Qt::Key_X);
         // Makes sure that the typed letter did reach the box; otherwise the next read would have
         // nothing to replace and the row would pass for no reason.
         EXPECT_NE(t.Latin()->toPlainText(), LatinShown(1));
     },
     [](MainWindowTest& t) { Click(t.Main().findChild<QPushButton*>("ForButton")); },
     [](MainWindowTest& t) { t.ExpectParagraph(2); }},
    {"ChooseFabClick", Nothing,
     [](MainWindowTest& t) {
         // The inner lambda takes the test as its own parameter u, because AnswerPrompt wants a
         // plain function pointer and a lambda that captured t would not convert to one.
         t.AnswerPrompt(
             [](MainWindowTest& u) { ClickMenuItem(&u.Main(), u.Item(Caption::ChooseFab)); },
             QStringLiteral("7"));
     },
     [](MainWindowTest& t) {
         t.ExpectParagraph(7);
         EXPECT_EQ(t.seen.text, "Scribe numerum capituli. (1-21)");
         EXPECT_TRUE(t.seen.inputEmpty);
     }},
    {"ChooseFabAccessKey", Nothing,
     [](MainWindowTest& t) {
         // The answer 21 is the upper end of the range that the prompt offers, so this row also
         // shows that the last paragraph can be chosen.
         t.AnswerPrompt([](MainWindowTest& u) { Key(&u.Main(), Qt::Key_E, Qt::AltModifier); },
                        QStringLiteral("21"));
     },
     [](MainWindowTest& t) { t.ExpectParagraph(21); }},
    {"ChooseAuxClick", Nothing,
     [](MainWindowTest& t) {
         t.DismissMessage(
             [](MainWindowTest& u) { ClickMenuItem(&u.Main(), u.Item(Caption::ChooseAux)); });
     },
     [](MainWindowTest& t) { t.ExpectHelp(); }},
    {"ChooseAuxAccessKey", Nothing,
     [](MainWindowTest& t) {
         t.DismissMessage([](MainWindowTest& u) { Key(&u.Main(), Qt::Key_A, Qt::AltModifier); });
     },
     [](MainWindowTest& t) { t.ExpectHelp(); }},
    {"ChoosePrefClick", Nothing,
     [](MainWindowTest& t) { ClickMenuItem(&t.Main(), t.Item(Caption::ChoosePref)); },
     [](MainWindowTest& t) { t.ExpectAboutShown(); }},
    {"ChoosePrefAccessKey", Nothing,
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_D, Qt::AltModifier); },
     [](MainWindowTest& t) { t.ExpectAboutShown(); }},
    {"ChooseExitClick", Nothing,
     [](MainWindowTest& t) { ClickMenuItem(&t.Main(), t.Item(Caption::ChooseExit)); },
     [](MainWindowTest& t) { t.ExpectTitleWindowBack(); }},
    {"ChooseExitAccessKey", Nothing,
     [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_X, Qt::AltModifier); },
     [](MainWindowTest& t) { t.ExpectTitleWindowBack(); }},
    {"LanguageKey", Nothing, [](MainWindowTest& t) { Key(&t.Main(), Qt::Key_F5); },
     [](MainWindowTest& t) { EXPECT_EQ(t.Captions(), t.ExpectedCaptions(1)); }},
    {"CloseRequest", Nothing, [](MainWindowTest& t) { t.Main().windowHandle()->close(); },
     [](MainWindowTest& t) {
         // The exit status has no value while the program runs; a close request sets it to 0,
         // unlike the Exitus item, which leads back to the title window.
         EXPECT_EQ(t.session->ExitStatus(), 0);
         EXPECT_FALSE(t.Main().isVisible());
         EXPECT_FALSE(t.Title().isVisible()) << "the title window must go too";
     }},
};

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits, without blanks or hyphens. The same goes for the other tables.
INSTANTIATE_TEST_SUITE_P(Rows, MainWiring, ::testing::ValuesIn(WiringRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerRow {
    const char* name;
    const char* answer;
    bool cancel;
};

class RejectedAnswer : public MainWindowTest, public ::testing::WithParamInterface<AnswerRow> {};

// The test first steps to paragraph 2, so that an answer wrongly taken as 1, or a return to the
// start, would be seen.
TEST_P(RejectedAnswer, LeavesEverythingAsItWas) {
    StartReader();
    ContinueReading();
    Click(Main().findChild<QPushButton*>("ForButton"));
    const AnswerRow& row = GetParam();
    AnswerPrompt([](MainWindowTest& t) { ClickMenuItem(&t.Main(), t.Item(Caption::ChooseFab)); },
                 QString::fromLatin1(row.answer), row.cancel);
    ExpectParagraph(2);
    EXPECT_TRUE(Latin()->isVisible());
}

// The cancelled answer is 5, a valid paragraph, so it is the cancelling alone that keeps it out. 0
// and 22 lie just outside the range 1 to 21.
INSTANTIATE_TEST_SUITE_P(Answers, RejectedAnswer,
                         ::testing::Values(AnswerRow{"Cancelled", "5", true},
                                           AnswerRow{"Empty", "", false},
                                           AnswerRow{"Zero", "0", false},
                                           AnswerRow{"TwentyTwo", "22", false},
                                           AnswerRow{"Negative", "-3", false},
                                           AnswerRow{"LettersOnly", "septem", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ExitAndContinueKeepTheParagraphTheViewAndTheDefinitions) {
    StartReader();
    ContinueReading();
    // Four steps from paragraph 1 lead to paragraph 5, which is neither the first nor the last and
    // so cannot be mistaken for a fresh start.
    for (int i = 0; i < 4; ++i)
        Click(Main().findChild<QPushButton*>("ForButton"));
    DoubleClick(&Main(), CharacterPoint(Latin(), 13));
    Click(Main().noteButton());
    Key(&Main(), Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(Title().isVisible());
    // The title window has to be active again before ContinueReading acts on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Title()));
    ContinueReading();
    ExpectParagraph(5);
    ExpectNotesOnShow();
    EXPECT_EQ(Main().lexBox()->toPlainText(), QString::fromLatin1(OmnisEntry));
    EXPECT_EQ(Captions(), ExpectedCaptions(0));
    // The file stays open where it was: the next step reads on.
    Click(Main().findChild<QPushButton*>("ForButton"));
    ExpectParagraph(6);
    ExpectNotesOnShow();
}

TEST_F(MainWindowTest, StepsStopAtTheFirstAndTheLastParagraph) {
    StartReader();
    ContinueReading();
    Click(Main().findChild<QPushButton*>("RevButton"));
    ExpectParagraph(1);
    // From paragraph 1, twenty steps reach paragraph 21 and the twenty-first has to change
    // nothing.
    for (int i = 0; i < 21; ++i)
        Click(Main().findChild<QPushButton*>("ForButton"));
    ExpectParagraph(21);
}

// A reading of two paragraphs: the steps stop at 2, and the prompt offers 1 to 2 and takes no 3.
TEST_F(MainWindowTest, AReadingOfTwoParagraphsStopsAtTheSecond) {
    // Written before StartReader, so that the session meets the short file from its start.
    data.Write("quarvel.txt", DataFolder::Paragraphs(2));
    StartReader();
    ContinueReading();
    // The first step reaches paragraph 2, and the other two have to stay there.
    for (int i = 0; i < 3; ++i)
        Click(Main().findChild<QPushButton*>("ForButton"));
    ExpectParagraph(2);
    AnswerPrompt([](MainWindowTest& t) { ClickMenuItem(&t.Main(), t.Item(Caption::ChooseFab)); },
                 QStringLiteral("3"));
    EXPECT_EQ(seen.text, QStringLiteral("Scribe numerum capituli. (1-2)"));
    ExpectParagraph(2);
    // 0.5 is not turned away as 0 is: it leads to paragraph 1, the lower end of the range.
    AnswerPrompt([](MainWindowTest& t) { ClickMenuItem(&t.Main(), t.Item(Caption::ChooseFab)); },
                 QStringLiteral("0.5"));
    ExpectParagraph(1);
    EXPECT_EQ(session->ExitStatus(), std::nullopt) << "no step ended the program";
}

struct GeometryRow {
    const char* name;
    // Px turns these into logical pixels at 15 twips each: a width of 7095 gives 473 and a height
    // of 615 gives 41.
    int left, top, width, height; // twips
};

class ControlGeometry : public ReaderTest, public ::testing::WithParamInterface<GeometryRow> {};

TEST_P(ControlGeometry, IsItsRectangleInLogicalPixels) {
    StartReader();
    ContinueReading();
    // Opened before Find is called, as the table also names controls of the About window.
    session->ShowAboutWindow();
    const GeometryRow& row = GetParam();
    QWidget* control = Find(row.name);
    ASSERT_NE(control, nullptr) << row.name;
    // Where it is in the window's client area, whichever control holds it.
    const QWidget* client =
        control->window() == &Main() ? Main().centralWidget() : control->window();
    // mapTo adds up the offsets of all parents between the control and the client area, so a
    // control may move into another container without a change to its row.
    EXPECT_EQ(QRect(control->mapTo(client, QPoint()), control->size()),
              QRect(Px(row.left), Px(row.top), Px(row.width), Px(row.height)));
}

// LatinTextBox and NoteBox have the same rectangle, because NoteButton shows one of them in place
// of the other.
INSTANTIATE_TEST_SUITE_P(Controls, ControlGeometry,
                         ::testing::Values(GeometryRow{"LatinTextBox", 360, 240, 7095, 4110},
                                           GeometryRow{"NoteBox", 360, 240, 7095, 4110},
                                           GeometryRow{"LexBox", 360, 4440, 7095, 615},
                                           GeometryRow{"RevButton", 480, 5280, 855, 435},
                                           GeometryRow{"NoteButton", 2880, 5280, 1695, 375},
                                           GeometryRow{"ForButton", 6120, 5280, 855, 435},
                                           GeometryRow{"Line1", 120, 240, 7575, 615},
                                           GeometryRow{"Image1", 2160, 1200, 3360, 3570},
                                           GeometryRow{"ContinueButton", 6000, 5280, 975, 495},
                                           GeometryRow{"Margin", 0, 0, 255, 6255},
                                           GeometryRow{"PrefTextBox", 240, 0, 7335, 6255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheClientAreaLiesBelowTheMenuBar) {
    StartReader();
    ContinueReading();
    QWidget* client = Main().centralWidget();
    const int menuHeight = Main().menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    // The client area is 520 by 393 pixels (7800 and 5895 twips). The height of the menu bar
    // depends on font and style, so it is measured and added to the window's height instead of
    // being taken from the client area.
    EXPECT_EQ(client->geometry(), QRect(0, menuHeight, Px(7800), Px(5895)));
    EXPECT_EQ(Main().geometry().size(), QSize(Px(7800), menuHeight + Px(5895)));
}

TEST_F(MainWindowTest, TheClientAreaIsTeal) {
    StartReader();
    ContinueReading();
    const QImage picture = Main().centralWidget()->grab().toImage();
    // The point lies in the margin, as the text box begins at 24, 16, so it shows the background
    // and no control.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(0, 128, 128));
}

TEST_F(MainWindowTest, LexBoxIsCyanWithBlackTextAndTakesNoInput) {
    StartReader();
    ContinueReading();
    QPlainTextEdit* lex = Main().lexBox();
    // Enabled, as a disabled box would get no wheel, but shown only.
    EXPECT_TRUE(lex->isEnabled());
    EXPECT_TRUE(lex->isReadOnly());
    EXPECT_EQ(lex->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(lex->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(lex->verticalScrollBar()->focusPolicy(), Qt::NoFocus);
    // Its own menu of an entry (the entry's occurrences), none of the toolkit's editing one.
    EXPECT_EQ(lex->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(lex->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(lex->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The palette keeps separate colors for each state of a window, so a color set for the active
    // state alone would change when the window loses the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(lex->palette().color(group, QPalette::Base), QColor(0, 255, 255)) << group;
        EXPECT_EQ(lex->palette().color(group, QPalette::Text), QColor(0, 0, 0)) << group;
    }
    EXPECT_EQ(lex->toPlainText(), QStringLiteral(" "));
    // On screen, not the toolkit's grey.
    const QImage picture = lex->viewport()->grab().toImage();
    // Three pixels from the right edge at half height there is no text, since the box holds a
    // single blank, so the pixel shows the background.
    EXPECT_EQ(picture.pixelColor(picture.width() - 3, picture.height() / 2), QColor(0, 255, 255));
}

TEST_F(MainWindowTest, LexBoxIgnoresClicksAndKeys) {
    StartReader();
    ContinueReading();
    // Fills LexBox and the clipboard first, so that the checks at the end can tell whether
    // anything was changed.
    DoubleClick(&Main(), CharacterPoint(Latin(), 13));
    QPlainTextEdit* lex = Main().lexBox();
    QWidget* focused = QApplication::focusWidget();
    const QPoint inside = lex->viewport()->mapTo(&Main(), QPoint(20, 8));
    DoubleClick(&Main(), inside);
    QTest::mouseClick(Main().windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    QWindow* window = Main().windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inside);
    // The move of 120 pixels with the button held would select text in an ordinary text box.
    QTest::mouseMove(window, inside + QPoint(120, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inside + QPoint(120, 0));
    EXPECT_FALSE(lex->textCursor().hasSelection());
    EXPECT_EQ(lex->viewport()->cursor().shape(), Qt::ArrowCursor) << "a cursor for selecting";
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the box took the focus";
    // The keys go to whichever widget has the focus, and that is not LexBox, so its entry has to
    // stay whole.
    Key(&Main(), Qt::Key_Delete);
    Key(&Main(), Qt::Key_X);
    EXPECT_EQ(lex->toPlainText(), QString::fromLatin1(OmnisEntry));
    EXPECT_EQ(Clipboard(), QStringLiteral("omnis")) << "a click in LexBox looked something up";
}

TEST_F(MainWindowTest, LexBoxIsSkippedInTheFocusOrder) {
    StartReader();
    ContinueReading();
    // NoteButton, ForButton, RevButton, LatinTextBox, the splitter's bar below it, then round
    // again (NoteBox is hidden).
    const char* const order[] = {"ForButton", "RevButton", "LatinTextBox", "SplitterBar",
                                 "NoteButton"};
    for (const char* name : order) {
        // Five presses visit the five names in turn. The last one is NoteButton, where the focus
        // began, which shows that the circle is closed and LexBox is not part of it.
        Key(&Main(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

TEST_F(MainWindowTest, TheExitItemKeepsItsLeadingBlanksOnScreen) {
    StartReader();
    ContinueReading();
    QAction* exit = Item(Caption::ChooseExit);
    // 29 blanks, the six letters of "Exitus" and the ampersand that marks the access key make 36.
    // The ampersand is not drawn, so it is left out of the width below.
    EXPECT_EQ(exit->text().size(), 36);
    const QFontMetrics metrics(Main().menuBar()->font());
    const int blanks = metrics.horizontalAdvance(QString(29, QLatin1Char(' ')));
    const int word = metrics.horizontalAdvance(QStringLiteral("Exitus"));
    // An item whose leading blanks were trimmed would be about as wide as the word alone and fail
    // here.
    EXPECT_GE(Main().menuBar()->actionGeometry(exit).width(), blanks + word);
}

TEST_F(MainWindowTest, TheMenuBarKeepsOneRowInBothLanguages) {
    StartReader();
    ContinueReading();
    const int clientTop = Main().centralWidget()->y();
    for (int language : {0, 1}) {
        const QMenuBar* bar = Main().menuBar();
        const int row = bar->actionGeometry(Item(Caption::ChooseFab)).top();
        // The first and the last item share a top edge when the bar has one row. The client area's
        // top, compared next, would move down if the bar grew taller.
        EXPECT_EQ(bar->actionGeometry(Item(Caption::ChooseExit)).top(), row)
            << "language " << language;
        EXPECT_EQ(Main().centralWidget()->y(), clientTop) << "language " << language;
        // Switches to the other language for the second pass, so the order of the loop's values
        // has to follow what the key does.
        Key(&Main(), Qt::Key_F5);
    }
}

// Whether every menu item lies on the bar itself, none in the bar's extension.
void ExpectEveryItemOnTheBar(QMenuBar* bar, const char* when) {
    // The name is the one Qt itself gives to the button that holds items with no room on the bar.
    // A bar without such a button is fine too.
    auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(extension == nullptr || !extension->isVisible()) << when << ": items moved away";
    for (QAction* item : bar->actions()) {
        const QRect place = bar->actionGeometry(item);
        EXPECT_TRUE(bar->rect().contains(place))
            << when << ": " << item->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, EveryMenuItemStaysOnTheBarHoweverNarrowTheWindow) {
    StartReader();
    ContinueReading();
    for (int language : {0, 1}) {
        const std::string name = "language " + std::to_string(language);
        // 60 pixels are far less than the items need, so the window has to stop at a minimum width
        // that still holds them all.
        Main().resize(60, Main().height());
        // Lets the resize and the new layout take effect before the items are measured.
        QApplication::processEvents();
        ExpectEveryItemOnTheBar(Main().menuBar(), name.c_str());
        // The smallest width that the bar allows must not exceed the normal 520 pixels, or the
        // window would open wider than its layout.
        EXPECT_LE(Main().width(), Px(7800)) << name << ": the bar needs more than the window";
        Main().resize(Px(7800), Main().height());
        QApplication::processEvents();
        ExpectEveryItemOnTheBar(Main().menuBar(), name.c_str());
        Key(&Main(), Qt::Key_F5);
    }
}

// The data files of the working folder, counting how often each is opened.
// Counts the opens of each file; the text map's thread opens files too.
class CountingFolder : public Folder {
public:
    std::unique_ptr<ByteSource> Open(const std::string& name) override {
        {
            // The lock covers the count alone and is released before the file is opened, so the
            // reader and the map's thread do not wait for each other's file access.
            const std::lock_guard<std::mutex> lock(mutex_);
            ++opens[name];
        }
        return files.Open(name);
    }
    // Read and cleared by the tests without the lock, so WaitForTextMap has to come first; after
    // it the map's thread is no longer counting.
    std::map<std::string, int> opens;

private:
    std::mutex mutex_;
    WorkingFolder files;
};

TEST_F(MainWindowTest, ADoubleClickLooksUpOnceAndAClickWithoutSelectionNotAtAll) {
    CountingFolder counting;
    // Replaces the session with one that reads through the counting folder, so that each open from
    // its start on passes through the count.
    session = std::make_unique<Session>(counting);
    ASSERT_TRUE(session->Start());
    ContinueReading();
    // The map's own reads of the files are not lookups.
    WaitForTextMap();
    counting.opens.clear();
    DoubleClick(&Main(), CharacterPoint(Latin(), 13));
    // One open of the index stands for one lookup, which is how the tests tell a second lookup
    // even when it would show the same entry.
    EXPECT_EQ(counting.opens["quahdwds.dat"], 1);
    EXPECT_EQ(Main().lexBox()->toPlainText(), QString::fromLatin1(OmnisEntry));
    Click(Latin());
    EXPECT_EQ(counting.opens["quahdwds.dat"], 1);
}

struct ThirdClickRow {
    const char* name;
    int index;         // the character clicked the third time
    bool waitFirst;    // whether the double-click interval passes before the third click
    bool keepsTheWord; // false: an ordinary click, which empties the clipboard
};

class ThirdClick : public MainWindowTest, public ::testing::WithParamInterface<ThirdClickRow> {};

// The events arrive as a triple-click gives them: press, release, press (a double-click),
// release, press, release.
TEST_P(ThirdClick, LooksUpNoMoreThanTheDoubleClick) {
    const ThirdClickRow& row = GetParam();
    CountingFolder counting;
    session = std::make_unique<Session>(counting);
    ASSERT_TRUE(session->Start());
    ContinueReading();
    WaitForTextMap();
    counting.opens.clear();
    DoubleClick(&Main(), CharacterPoint(Latin(), 13));
    ASSERT_EQ(Clipboard(), QStringLiteral("omnis"));
    // Waits a little longer than the toolkit's double-click interval, so that the next press
    // counts as a new click and not as the third of a series.
    if (row.waitFirst)
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QTest::mouseClick(Main().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      CharacterPoint(Latin(), row.index));
    EXPECT_EQ(Main().lexBox()->toPlainText(), QString::fromLatin1(OmnisEntry));
    EXPECT_EQ(counting.opens["quahdwds.dat"], 1) << "looked up again";
    if (row.keepsTheWord) {
        EXPECT_EQ(session->Lookup().Word, "/omnis/");
        EXPECT_EQ(Clipboard(), QStringLiteral("omnis"));
        // The toolkit's own triple click would select the whole paragraph; here the word has to
        // stay selected as the double-click left it.
        EXPECT_EQ(Latin()->textCursor().selectedText(), QStringLiteral("omnis"));
    } else {
        EXPECT_EQ(Clipboard(), QString()) << "not an ordinary click";
        EXPECT_FALSE(Latin()->textCursor().hasSelection());
    }
}

// Character 13 lies in "omnis", the word that was double-clicked, and 30 in "partes". The word is
// kept when the third click is both prompt and on it; each of the other rows breaks one of the two
// conditions.
INSTANTIATE_TEST_SUITE_P(Rows, ThirdClick,
                         ::testing::Values(ThirdClickRow{"AtOnceOnTheWord", 13, false, true},
                                           ThirdClickRow{"AtOnceElsewhere", 30, false, false},
                                           ThirdClickRow{"AfterTheInterval", 13, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, FontsAreTheirSubstitutesAtTheGivenSizes) {
    StartReader();
    const QFont latin = Latin()->font();
    // family() gives the name that was asked for, QFontInfo the font that is really drawn. Both
    // are checked, because the substitute has to come in without a change to the requested name.
    EXPECT_EQ(latin.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(latin.pointSizeF(), 9.75);
    EXPECT_TRUE(latin.bold());
    EXPECT_EQ(QFontInfo(latin).family(), QStringLiteral("Liberation Sans"));
    const QFont line1 = Title().line1()->font();
    EXPECT_EQ(QFontInfo(line1).family(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(line1.pointSizeF(), 24);
    EXPECT_DOUBLE_EQ(Main().findChild<QPushButton*>("ForButton")->font().pointSizeF(), 18);
}

} // namespace
} // namespace quarvel::test
