// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"
#include "TextBoxes.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

// Drives the reader's about window with key events and checks its text, focus, title and lifetime.
// SetUp takes the reader past its start to the main window, and the tests then open the about
// window through OpenAbout, which presses the menu's access key there and asks the session for the
// result. Hiding keeps the same Preface object while closing destroys it, so the tests compare
// pointers to tell the two apart. F5 switches the interface language, which also changes the
// access key that opens the window: Alt+D in Latin, Alt+A in English.
class AboutWindowTest : public ReaderTest {
public:
    Preface* OpenAbout() {
        Key(&Main(), Qt::Key_D, Qt::AltModifier); // "&De Hoc Opere"
        Preface* about = session->AboutWindow();
        EXPECT_NE(about, nullptr);
        if (about != nullptr) {
            // Qt reports a focus widget only for the active window, so the focus checks and the
            // keys that follow depend on this wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(about));
        }
        // May be null after a recorded failure: gtest's ASSERT macros cannot be used in a function
        // that returns a value, so each caller asserts on the pointer before using it.
        return about;
    }
    static QString PrefaceShown() {
        QString text;
        // Every line gets a line feed, the last one too, so the expected text ends with a line
        // break.
        for (const char* line : PrefaceLines)
            text += QString::fromLatin1(line) + "\n";
        return text;
    }
    void SetUp() override {
        StartReader();
        ContinueReading();
    }
};

TEST_F(AboutWindowTest, ShowsEveryLineOfThePrefaceWithTheMarginFocused) {
    Preface* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("De hoc opere"));
    EXPECT_EQ(about->prefTextBox()->toPlainText(), PrefaceShown());
    EXPECT_EQ(QApplication::focusWidget(), about->margin());
    EXPECT_TRUE(Main().isVisible()) << "the about window is modeless";
    // A visible main window alone would also be seen behind a modal dialog; only the missing modal
    // widget shows that the window is modeless.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

struct KeyRow {
    const char* name;
    Qt::Key key;
    // The text the key carries, as X11 gives it; null: the text QTest gives the key.
    const char16_t* text;
    // Whether the key, pressed while the margin has the focus, hides the window.
    bool hides;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one of the fixture.
class MarginKey : public AboutWindowTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(MarginKey, HidesTheWindowOnlyWhenItTypesACharacter) {
    Preface* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    const KeyRow& row = GetParam();
    // Null and empty differ here: the row with u"" takes the second branch and sends a Delete that
    // carries no text at all.
    if (row.text == nullptr)
        Key(about, row.key);
    else
        KeyWithText(about, row.key, QString::fromUtf16(row.text));
    EXPECT_EQ(about->isHidden(), row.hides);
    EXPECT_EQ(session->AboutWindow(), about) << "hiding must not discard the window";
}

// The row names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, MarginKey,
                         ::testing::Values(KeyRow{"Letter", Qt::Key_A, nullptr, true},
                                           KeyRow{"Digit", Qt::Key_7, nullptr, true},
                                           KeyRow{"Blank", Qt::Key_Space, nullptr, true},
                                           KeyRow{"Enter", Qt::Key_Return, nullptr, true},
                                           KeyRow{"Escape", Qt::Key_Escape, nullptr, true},
                                           KeyRow{"Backspace", Qt::Key_Backspace, nullptr, true},
                                           KeyRow{"ArrowDown", Qt::Key_Down, nullptr, false},
                                           KeyRow{"ArrowLeft", Qt::Key_Left, nullptr, false},
                                           KeyRow{"FunctionKey", Qt::Key_F2, nullptr, false},
                                           KeyRow{"LanguageKey", Qt::Key_F5, nullptr, false},
                                           KeyRow{"ShiftAlone", Qt::Key_Shift, nullptr, false},
                                           KeyRow{"Delete", Qt::Key_Delete, u"\x7f", false},
                                           KeyRow{"DeleteWithoutText", Qt::Key_Delete, u"", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWindowTest, TabMovesTheFocusToTheTextWhereKeysEdit) {
    Preface* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    Key(about, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about->prefTextBox());
    Key(about, Qt::Key_Z);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->prefTextBox()->toPlainText().contains(QLatin1Char('z')));
}

TEST_F(AboutWindowTest, ShownAgainItIsTheSameWindowAndTheFileIsNotReadAgain) {
    Preface* first = OpenAbout();
    ASSERT_NE(first, nullptr);
    Key(first, Qt::Key_A);
    ASSERT_TRUE(first->isHidden());
    // The file now differs from the text on show, so a second reading would be noticed below.
    data.Write("preface.doc", "Nova praefatio.\r\n");
    Activate(&Main());
    Key(&Main(), Qt::Key_F5);
    Key(&Main(), Qt::Key_A, Qt::AltModifier); // "&About this work"
    EXPECT_EQ(session->AboutWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("About this work"))
        << "the title of a hidden window follows F5";
    EXPECT_EQ(first->prefTextBox()->toPlainText(), PrefaceShown());
    EXPECT_EQ(QApplication::focusWidget(), first->margin()) << "the focus it was hidden with";
}

TEST_F(AboutWindowTest, ItsTitleFollowsEveryLanguageSwitchWhileItIsOpen) {
    Preface* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    // The reader starts in Latin, so the first F5 gives English, the second Latin and the third
    // English again.
    const QString titles[] = {QStringLiteral("About this work"), QStringLiteral("De hoc opere"),
                              QStringLiteral("About this work")};
    for (const QString& title : titles) {
        Activate(&Main());
        Key(&Main(), Qt::Key_F5);
        EXPECT_EQ(about->windowTitle(), title);
        EXPECT_TRUE(about->isVisible()) << "F5 must not hide the about window";
    }
}

TEST_F(AboutWindowTest, ClosingItDiscardsItAndTheNextUseMakesItAnew) {
    // The QPointer turns null when the window is destroyed, which a plain pointer could not show.
    QPointer<Preface> first = OpenAbout();
    ASSERT_TRUE(first);
    data.Write("preface.doc", "Nova praefatio.\r\n");
    Activate(&Main());
    Key(&Main(), Qt::Key_F5);
    first->windowHandle()->close();
    // A deletion asked for with deleteLater waits as a posted event; sending it here carries it
    // out before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the closed window was kept";
    EXPECT_EQ(session->AboutWindow(), nullptr);
    EXPECT_EQ(session->ExitStatus(), std::nullopt) << "closing it ended the program";
    Activate(&Main());
    Key(&Main(), Qt::Key_A, Qt::AltModifier);
    Preface* second = session->AboutWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("About this work"));
    // Made anew, the window reads the changed file, whose CR LF is shown as a single line feed,
    // and takes the title of the language chosen before it was made.
    EXPECT_EQ(second->prefTextBox()->toPlainText(), QStringLiteral("Nova praefatio.\n"));
}

TEST_F(AboutWindowTest, ExitLeavesItAsItWas) {
    Preface* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    Activate(&Main());
    Key(&Main(), Qt::Key_X, Qt::AltModifier);
    // Alt+X leads back to the title window and must not take the about window along.
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(Title().isVisible());
}

TEST_F(AboutWindowTest, ItsSizeIsFixed) {
    Preface* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_EQ(about->size(), QSize(504, 414));
}

} // namespace
} // namespace quarvel::test
