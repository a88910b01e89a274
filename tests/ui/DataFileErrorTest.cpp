// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileError.h"
#include "Cp1252.h"
#include "ReaderTest.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

// Spoils one of the reader's data files and checks that the failure reaches the user in a message
// box and gives status 1. Each row of the table spoils its file after the main window is open,
// then acts from inside the running event loop so that the file is needed again. A ModalAnswer set
// up beforehand closes the box, since the code that opens it waits for it. The two StartUpFault
// tests spoil the paragraph file before the start instead, one going through RunReader and the
// other through a Session whose windows can be looked at afterwards.
constexpr int NoFault = 99;

// The cursor rectangle is the thin caret in front of the character, so two pixels to the right lie
// within the character itself. The rows use index 12: "Gallia est " fills positions 0 to 10, which
// makes 12 the "m" of "omnis".
void DoubleClickWord(ReaderTest& t, int index) {
    QPlainTextEdit* box = t.Main().box(Box::Latin);
    QTextCursor cursor(box->document());
    cursor.setPosition(index);
    const QPoint inside = box->cursorRect(cursor).center() + QPoint(2, 0);
    DoubleClick(&t.Main(), box->viewport()->mapTo(&t.Main(), inside));
}

void ClickButton(ReaderTest& t, const char* name) {
    Click(t.Main().findChild<QPushButton*>(QString::fromLatin1(name)));
}

// A data file that fails while the reader runs: the message box shows the core's message, which
// begins with the file's name, and the event loop ends with status 1.
struct FaultRow {
    const char* name;
    const char* file;
    // Runs once the first paragraph is on show, so the start itself still finds the files whole.
    void (*spoil)(DataFolder&);
    void (*act)(ReaderTest&);
};

class DataFileFault : public ReaderTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(DataFileFault, IsShownAndEndsTheProgramWithStatusOne) {
    const FaultRow& row = GetParam();
    StartReader();
    ContinueReading();
    row.spoil(data);
    QString shown;
    ModalAnswer reply([&shown](QWidget* dialog) { shown = AnswerMessageBox(dialog); });
    // The action waits for the event loop to run, because an exit asked for before exec() has no
    // effect on it.
    QTimer::singleShot(0, &Main(), [this, &row] {
        row.act(*this);
        // No status means that the action raised no failure. Ending the loop with 99 then makes
        // the comparison with 1 fail, where the test would otherwise wait forever.
        if (!session->ExitStatus())
            QCoreApplication::exit(NoFault);
    });
    EXPECT_EQ(QApplication::exec(), 1);
    EXPECT_TRUE(reply.Answered());
    EXPECT_TRUE(shown.startsWith(QString::fromLatin1(row.file) + ": ")) << shown.toStdString();
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DataFileFault,
    ::testing::Values(
        FaultRow{"ParagraphFileEndsInsideTheNextParagraph", "quarvel.txt",
                 [](DataFolder& d) {
                     // The fragment has neither the "#" line, the Latin lines nor the closing "*"
                     // line that a whole paragraph has.
                     d.Write("quarvel.txt", DataFolder::Paragraphs(1) + "note 2\r\n");
                 },
                 // The step forward finds the file changed, counts its two paragraphs anew
                 // and reads the second, which the file cuts short inside its notes.
                 [](ReaderTest& t) { ClickButton(t, "ForButton"); }},
        FaultRow{"ParagraphFileMissingOnAStepBack", "quarvel.txt",
                 [](DataFolder& d) { d.Remove("quarvel.txt"); },
                 [](ReaderTest& t) {
                     ClickButton(t, "ForButton");
                     ClickButton(t, "RevButton");
                 }},
        FaultRow{"IndexMissingOnALookup", "quahdwds.dat",
                 [](DataFolder& d) { d.Remove("quahdwds.dat"); },
                 [](ReaderTest& t) { DoubleClickWord(t, 12); }},
        FaultRow{"IndexEndsInsideAPair", "quahdwds.dat",
                 [](DataFolder& d) { d.Write("quahdwds.dat", "gallia\r\n"); },
                 [](ReaderTest& t) { DoubleClickWord(t, 12); }},
        FaultRow{"LexiconMissingOnALookup", "qualex.txt",
                 [](DataFolder& d) { d.Remove("qualex.txt"); },
                 [](ReaderTest& t) { DoubleClickWord(t, 12); }},
        FaultRow{"PrefaceMissing", "preface.doc", [](DataFolder& d) { d.Remove("preface.doc"); },
                 [](ReaderTest& t) { Key(&t.Main(), Qt::Key_D, Qt::AltModifier); }},
        FaultRow{"PrefaceEmpty", "preface.doc", [](DataFolder& d) { d.Write("preface.doc", ""); },
                 [](ReaderTest& t) { Key(&t.Main(), Qt::Key_D, Qt::AltModifier); }}),
    [](const auto& info) { return std::string(info.param.name); });

using StartUpFault = ReaderTest;

TEST_F(StartUpFault, AMissingParagraphFileIsShownAndTheReaderReturnsOne) {
    data.Remove("quarvel.txt");
    QString expected;
    try {
        folder.Open("quarvel.txt");
    } catch (const DataFileError& error) {
        expected = FromCore(error.what());
    }
    // An empty text would mean that opening the missing file threw nothing, and the comparison at
    // the end would have no message to go by.
    ASSERT_FALSE(expected.isEmpty());
    QString shown;
    ModalAnswer reply([&shown](QWidget* dialog) { shown = AnswerMessageBox(dialog); });
    EXPECT_EQ(RunReader(folder), 1);
    EXPECT_TRUE(reply.Answered());
    EXPECT_EQ(shown, expected);
}

TEST_F(StartUpFault, TheTitleWindowExistsButIsNeverShown) {
    data.Write("quarvel.txt", "");
    // The text that AnswerMessageBox returns is dropped here, as the test looks at the windows and
    // not at the wording.
    ModalAnswer reply(AnswerMessageBox);
    session = std::make_unique<Session>(folder);
    EXPECT_FALSE(session->Start());
    EXPECT_TRUE(reply.Answered());
    EXPECT_EQ(session->ExitStatus(), 1);
    ASSERT_TRUE(session->TitleWindowExists()) << "made before the paragraph file is read";
    EXPECT_FALSE(Title().isVisible());
    EXPECT_FALSE(Main().isVisible());
}

} // namespace
} // namespace quarvel::test
