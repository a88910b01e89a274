// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <vector>

namespace quarvel::test {
namespace {

// Records the windows in the order they are first shown.
class ShowRecorder : public QObject {
public:
    // A filter on the application sees the events of widgets made later too, so the recorder is
    // set up before the reader starts.
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    std::vector<QString> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Child widgets get show events as well, and isWindow leaves them out. A window shown
        // again is recorded again.
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow())
            shown.push_back(widget->objectName());
        // False lets the event go on to its receiver, so that recording changes nothing in the
        // start-up.
        return false;
    }
};

using StartUp = ReaderTest;

TEST_F(StartUp, TheTitleWindowIsTheFirstAndOnlyWindowOnShow) {
    ShowRecorder recorder;
    StartReader();
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_EQ(recorder.shown.front(), QStringLiteral("Titlepg"));
    for (const QString& name : recorder.shown)
        EXPECT_NE(name, QStringLiteral("Quarvel")) << "the main window was shown at start-up";
    EXPECT_TRUE(Title().isVisible());
    EXPECT_FALSE(Main().isVisible());
    // The first check is the focus kept within the title window. The second also needs that window
    // to be active, which StartReader has waited for.
    EXPECT_EQ(Title().focusWidget(), Title().continueButton());
    EXPECT_EQ(QApplication::focusWidget(), Title().continueButton());
}

TEST_F(StartUp, TheTitleWindowComesIntoBeingAtTheFirstCaptionWrite) {
    // Built without StartReader, to look at the session between its construction and Start.
    session = std::make_unique<Session>(folder);
    EXPECT_FALSE(session->TitleWindowExists()) << "created before the main window's load";
    ASSERT_TRUE(session->Start());
    EXPECT_TRUE(session->TitleWindowExists());
    int titleWindows = 0;
    // Counted over the application's top-level windows, so a second title window would be found
    // even if the session did not know of it.
    for (QWidget* window : QApplication::topLevelWidgets())
        titleWindows += qobject_cast<Titlepg*>(window) != nullptr ? 1 : 0;
    EXPECT_EQ(titleWindows, 1);
}

TEST_F(StartUp, TheTitleWindowsLoadRunsNestedInsideTheFirstCaptionProcedure) {
    // With the English interface asked for, the title window's own load switches to Latin in the
    // middle of the outer caption procedure, which then writes its English captions once more.
    session = std::make_unique<Session>(folder);
    // Set before Start, so that the captions written during the load already see it.
    session->Flags().Language = 1;
    ASSERT_TRUE(session->Start());
    EXPECT_EQ(session->Flags().Language, 1);
    EXPECT_EQ(Captions(), ExpectedCaptions(1));
}

TEST_F(StartUp, EveryCaptionIsLatinAndParagraphOneIsReadAsLatinText) {
    StartReader();
    EXPECT_EQ(session->Flags().Language, 0);
    EXPECT_EQ(session->Flags().ViewMode, 1);
    EXPECT_EQ(Captions(), ExpectedCaptions(0));
    // Spelled out here because the comparison above takes its expected texts from the core's own
    // table.
    EXPECT_EQ(Main().noteButton()->text(), QStringLiteral("&Ostende Notas"));
    EXPECT_EQ(MainTitle(), TitleFor(1));
    EXPECT_EQ(Main().box(Box::Latin)->toPlainText(), LatinShown(1));
    EXPECT_EQ(Main().box(Box::Notes)->toPlainText(), NotesShown(1));
    // The main window is not on show yet, so isVisible would be false for both boxes. isHidden
    // tells the state of the box itself.
    EXPECT_FALSE(Main().box(Box::Latin)->isHidden());
    EXPECT_TRUE(Main().box(Box::Notes)->isHidden());
    EXPECT_EQ(Main().lexBox()->toPlainText(), QStringLiteral(" "));
}

TEST_F(StartUp, ContinueShowsParagraphOneWithTheNotesButtonFocused) {
    StartReader();
    ContinueReading();
    EXPECT_FALSE(Title().isVisible());
    // Now that the main window is on show, isVisible tells the two boxes apart.
    EXPECT_TRUE(Main().box(Box::Latin)->isVisible());
    EXPECT_FALSE(Main().box(Box::Notes)->isVisible());
    EXPECT_EQ(MainTitle(), TitleFor(1));
    EXPECT_EQ(QApplication::focusWidget(), Main().noteButton());
}

TEST_F(StartUp, TheNoticeShowsFourLinesAfterTheCopyrightSign) {
    StartReader();
    auto* notice = Title().findChild<QLabel*>(QStringLiteral("CopyriteBox"));
    ASSERT_NE(notice, nullptr);
    const QStringList lines = notice->text().split(QLatin1Char('\n'));
    // Four lines, with a line end after the fourth, split into five parts of which the last is
    // empty. The size is asserted because the checks below index into the list.
    ASSERT_EQ(lines.size(), 5) << notice->text().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QChar(0xA9)));
    EXPECT_NE(lines[0].at(1), QLatin1Char(' '));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(lines[i].trimmed().isEmpty()) << "line " << i + 1;
    EXPECT_TRUE(lines[4].isEmpty()) << "a fifth line of text";
    // Measured in the label's own font: a line wider than the contents would wrap, and the four
    // line heights together must fit its height.
    const QFontMetrics metrics(notice->font());
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), notice->contentsRect().width())
            << "line " << i + 1 << " wraps";
    EXPECT_LE(4 * metrics.lineSpacing(), notice->contentsRect().height()) << "a line is cut off";
}

TEST_F(StartUp, TheMainWindowCarriesTheProgramIcon) {
    StartReader();
    EXPECT_FALSE(Main().windowIcon().isNull());
    // A resource that was not built in or cannot be decoded gives a null image of size 0 by 0,
    // which fails here.
    EXPECT_EQ(QImage(QStringLiteral(":/quarvel.ico")).size(), QSize(32, 32));
    EXPECT_EQ(QImage(QStringLiteral(":/quarvel.png")).size(), QSize(32, 32));
}

} // namespace
} // namespace quarvel::test
