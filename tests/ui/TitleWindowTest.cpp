// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

using TitleWindowTest = ReaderTest;

// Checks how the title window is left, how it looks and which title and language it shows. A
// TitleRow pairs a name with one way of pressing; ContinueWiring and QuitWiring each run a single
// test body over their rows, starting a new reader and handing the fixture to the row's act. The
// outcome is read from the session's exit status and from which window is visible. No SetUp starts
// the reader, so a test can write a title file first and call StartReader after it.
struct TitleRow {
    const char* name;
    // A plain function pointer, so the lambdas in the rows can capture nothing and get the fixture
    // as their argument.
    void (*act)(TitleWindowTest&);
};

// Rows are bound to a suite by its class name, so Continue and Quit each derive a class of their
// own and keep their rows apart.
class TitleWiring : public TitleWindowTest, public ::testing::WithParamInterface<TitleRow> {};

// Continue, however pressed: the title window gives way to the main window.
class ContinueWiring : public TitleWiring {};

TEST_P(ContinueWiring, ShowsTheMainWindow) {
    StartReader();
    GetParam().act(*this);
    EXPECT_FALSE(Title().isVisible());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(MainTitle(), TitleFor(1));
    // An empty status means that the program is still running; 0 would mean that it had ended
    // normally.
    EXPECT_EQ(session->ExitStatus(), std::nullopt);
}

// The Space and Enter rows press no Tab first, so they also show that Continue has the focus when
// the window opens. The last argument names each test after its row, which keeps row names to
// letters and digits, without repeats.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContinueWiring,
    ::testing::Values(TitleRow{"Click",
                               [](TitleWindowTest& t) { Click(t.Title().continueButton()); }},
                      TitleRow{"AccessKey",
                               [](TitleWindowTest& t) {
                                   // P is the access key in Latin, the language at the start; the
                                   // English caption is "&Continue", with C.
                                   PressAccessKey(&t.Title(), t.Title().continueButton(),
                                                  Qt::Key_P);
                               }},
                      TitleRow{"SpaceOnTheFocusedButton",
                               [](TitleWindowTest& t) { Key(&t.Title(), Qt::Key_Space); }},
                      TitleRow{"EnterOnTheFocusedButton",
                               [](TitleWindowTest& t) { Key(&t.Title(), Qt::Key_Return); }},
                      TitleRow{"KeypadEnterOnTheFocusedButton",
                               [](TitleWindowTest& t) {
                                   // Qt reports the keypad's Enter as Key_Enter and the main one
                                   // as Key_Return, so each has a row.
                                   Key(&t.Title(), Qt::Key_Enter, Qt::KeypadModifier);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Quit, however pressed, and a close request: the program ends with status 0.
class QuitWiring : public TitleWiring {};

TEST_P(QuitWiring, EndsTheProgram) {
    StartReader();
    GetParam().act(*this);
    // An empty status is not equal to 0, so this also fails when the program has not ended at all.
    EXPECT_EQ(session->ExitStatus(), 0);
    EXPECT_FALSE(Title().isVisible());
    EXPECT_FALSE(Main().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuitWiring,
    ::testing::Values(TitleRow{"Click", [](TitleWindowTest& t) { Click(t.Title().quitButton()); }},
                      TitleRow{"AccessKey",
                               [](TitleWindowTest& t) {
                                   PressAccessKey(&t.Title(), t.Title().quitButton(), Qt::Key_D);
                               }},
                      TitleRow{"EnterAfterTab",
                               [](TitleWindowTest& t) {
                                   // One Tab moves the focus from Continue to Quit, so the key
                                   // that follows presses Quit.
                                   Key(&t.Title(), Qt::Key_Tab);
                                   Key(&t.Title(), Qt::Key_Return);
                               }},
                      TitleRow{"SpaceAfterTab",
                               [](TitleWindowTest& t) {
                                   Key(&t.Title(), Qt::Key_Tab);
                                   Key(&t.Title(), Qt::Key_Space);
                               }},
                      TitleRow{"CloseRequest",
                               [](TitleWindowTest& t) { t.Title().windowHandle()->close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleWindowTest, QuitEndsTheEventLoopWithStatusZero) {
    StartReader();
    // The timer fires only once exec runs the loop. A click made before exec would ask a loop to
    // quit that had not begun, and exec would then not return.
    QTimer::singleShot(0, &Title(), [this] { Click(Title().quitButton()); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(TitleWindowTest, QuitWhileTheAboutWindowIsOpenClosesItToo) {
    StartReader();
    ContinueReading();
    session->ShowAboutWindow();
    ASSERT_TRUE(session->AboutWindow()->isVisible());
    Activate(&Main());
    // Alt+X is Exit in the main window: it leads back to the title window and does not end the
    // program, which is why Quit has to be clicked afterwards.
    Key(&Main(), Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(session->AboutWindow()->isVisible()) << "Exit left the about window open";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Title()));
    Click(Title().quitButton());
    EXPECT_FALSE(session->AboutWindow()->isVisible());
    EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(TitleWindowTest, TheLanguageKeySwitchesBothWindowsAndContinueShowsTheNewLanguage) {
    StartReader();
    Key(&Title(), Qt::Key_F5);
    EXPECT_EQ(session->Flags().Language, 1);
    // Captions reads the main window as well, which exists and follows the language before it has
    // been shown.
    EXPECT_EQ(Captions(), ExpectedCaptions(1));
    EXPECT_EQ(Title().line1()->text(), QStringLiteral("DRAVO'S  QUARVEL"));
    ContinueReading();
    EXPECT_EQ(Main().noteButton()->text(), QStringLiteral("&Show Notes"));
}

TEST_F(TitleWindowTest, HasNoFrameAndItsControlsTheirColours) {
    StartReader();
    EXPECT_TRUE(Title().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Title().geometry(), QRect(56, 39, 520, 416));
    EXPECT_EQ(Title().line1()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The mask drops the vertical part of the alignment, which is not checked here.
    EXPECT_EQ(Title().line1()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(Title().line1()->focusPolicy(), Qt::NoFocus);
    auto* image = Title().findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixmap().size(), QSize(224, 238)) << "the title picture at its own size";
    // grab draws the window with its children into a picture, so the colours are read without
    // regard to what covers it on the screen.
    const QImage picture = Title().grab().toImage();
    EXPECT_EQ(picture.pixelColor(30, 30), QColor(255, 255, 255)) << "white ground";
    // Cyan bars frame the window along its four edges.
    const QColor cyan(0, 255, 255);
    // Each point lies within four pixels of its edge: x 517 in a width of 520, y 412 in a height
    // of 416. The white point at 30, 30 is inside the bars.
    EXPECT_EQ(picture.pixelColor(260, 3), cyan) << "top";
    EXPECT_EQ(picture.pixelColor(517, 200), cyan) << "right";
    EXPECT_EQ(picture.pixelColor(260, 412), cyan) << "bottom";
    EXPECT_EQ(picture.pixelColor(3, 200), cyan) << "left";
    EXPECT_EQ(picture.pixelColor(3, 3), cyan) << "corner";
}

// A folder with a title of its own: the title window shows and is named by it, in the
// language of the moment, with the code page's letters as written.
TEST_F(TitleWindowTest, NamesAReadingOfItsOwn) {
    data.Write("quatitle.txt", "EPISTULA  AD  FILIUM\r\nL.  Vebri  Tasconis\r\n"
                               "C\xC6SAR'S LETTER\r\nLucius  Vebrius  Tasco\r\n");
    StartReader();
    EXPECT_EQ(Title().line1()->text(), QStringLiteral("EPISTULA  AD  FILIUM"));
    EXPECT_EQ(Title().line3()->text(), QStringLiteral("L.  Vebri  Tasconis"));
    EXPECT_EQ(Title().windowTitle(), QStringLiteral("EPISTULA  AD  FILIUM"));
    Key(&Title(), Qt::Key_F5);
    EXPECT_EQ(Title().line1()->text(), QString::fromUtf8("C\u00C6SAR'S LETTER"));
    EXPECT_EQ(Title().line3()->text(), QStringLiteral("Lucius  Vebrius  Tasco"));
    EXPECT_EQ(Title().windowTitle(), QString::fromUtf8("C\u00C6SAR'S LETTER"));
    // The file replaces the titles only; the buttons still take their captions from the language's
    // table.
    EXPECT_EQ(Title().continueButton()->text(), QStringLiteral("&Continue"));
}

TEST_F(TitleWindowTest, KeepsTheShippedTitleWithoutOneOfTheReadingsOwn) {
    StartReader();
    EXPECT_EQ(Title().line1()->text(), QStringLiteral("QUARVEL  DRAVONIS"));
    EXPECT_EQ(Title().windowTitle(), QStringLiteral("Quarvel Dravonis"));
    EXPECT_EQ(Title().line1()->font().pointSize(), 24) << "the shipped title in the table's font";
}

// A title longer than the line is shown in a smaller font, whole; a short one in the table's.
TEST_F(TitleWindowTest, FitsALongTitleToItsLine) {
    data.Write("quatitle.txt", "EPISTULA  LUCII  VEBRII  TASCONIS  AD  FILIUM  SUUM\r\nTasco\r\n"
                               "A LETTER\r\nTasco\r\n");
    StartReader();
    QLabel* line = Title().line1();
    EXPECT_LT(line->font().pointSize(), 24);
    EXPECT_GE(line->font().pointSize(), 8);
    // Measured in the font finally set, the whole text must fit the label's width; the size may go
    // down to 8 points for that.
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width());
    EXPECT_TRUE(line->font().bold()) << "only the size changes";
    Key(&Title(), Qt::Key_F5);
    EXPECT_EQ(line->text(), QStringLiteral("A LETTER"));
    // The short title gets the full 24 points again, so fitting must start from the table's size
    // and not from the size last fitted.
    EXPECT_EQ(line->font().pointSize(), 24);
}

} // namespace
} // namespace quarvel::test
