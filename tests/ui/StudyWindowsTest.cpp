// SPDX-License-Identifier: GPL-3.0-or-later
#include "Handout.h"
#include "LexBox.h"
#include "ListFile.h"
#include "LookupField.h"
#include "Occurrences.h"
#include "ReaderTest.h"
#include "StudyWindows.h"
#include "Vocabulary.h"
#include "VocabularyModel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace quarvel::test {
namespace {

// Checks the bytes and the writing of a list file, then drives the vocabulary, the occurrences,
// the lookup field and the handout on a running reader. The window tests begin in
// StudyWindowsTest::SetUp with the main window open, and those that read a table or the handout
// first wait in MapReady for the text map. Lookups are judged by what they leave on the clipboard
// and in the lexicon box. Contents gives "(none)" for a file that can't be opened, so a missing
// file never compares equal to an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(ListFileTest, IsUtf8WithItsMarkMacronsAndLineFeeds) {
    // Byte FB comes out as u with a macron (C5 AB) and C2 as capital A with a macron (C4 80),
    // while the tabs and quotes pass unchanged. The literals are split before "cius" because c is
    // a hex digit and would be read into the escape.
    EXPECT_EQ(ListFileBytes("L\xFB" "cius\t\"a\tb\"\r\nr\xC2x\r\n"),
              QByteArray("\xEF\xBB\xBF" "L\xC5\xAB" "cius\t\"a\tb\"\nr\xC4\x80x\n"));
}

// Writes into the folder while the process may write no more than limit bytes to a file (0: no
// limit), as a full disk would refuse them.
QString WriteWithLimit(const QString& path, const QByteArray& bytes, rlim_t limit) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    if (limit > 0) {
        // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays, for an ordinary process could not
        // raise that again afterwards.
        rlimit tight{limit, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    const QString reason = WriteListFile(path, bytes);
    // The limit holds for the whole process, so it is put back before anything else is written.
    setrlimit(RLIMIT_FSIZE, &old);
    return reason;
}

// Each row's written flag settles both checks: the reason is empty just when the write succeeded,
// and the file then holds the new list. Otherwise it holds what was there before, "old" or
// nothing.
TEST(ListFileTest, AFailedWriteIsSaidAndLeavesTheOldFileAsItWas) {
    struct Row {
        const char* name;
        const char* file; // in the folder; "" for a folder that is not there
        bool old;         // an old file is there first
        rlim_t limit;
        bool written;
    } rows[] = {
        {"a new file", "list.tsv", false, 0, true},
        {"over an old file", "list.tsv", true, 0, true},
        {"a write the disk refuses, over an old file", "list.tsv", true, 1000, false},
        {"a folder that is not there", "", false, 0, false},
    };
    // Five times the 1000 bytes that the third row allows, so that write must break off before its
    // end.
    const QByteArray list(5000, 'x');
    for (const Row& row : rows) {
        QTemporaryDir dir;
        // An empty name stands for a path in the folder "none", which is not created here, so the
        // file can't be opened.
        const QString path = *row.file ? dir.filePath(QString::fromLatin1(row.file))
                                       : dir.filePath(QStringLiteral("none/list.tsv"));
        if (row.old) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly)) << row.name;
            old.write("old\n");
        }
        const QString reason = WriteWithLimit(path, list, row.limit);
        EXPECT_EQ(reason.isEmpty(), row.written) << row.name << ": " << reason.toStdString();
        const QByteArray expected = row.written ? list : QByteArray(row.old ? "old\n" : "(none)");
        EXPECT_EQ(Contents(path), expected) << row.name;
        const QStringList left = QDir(dir.path()).entryList(QDir::Files);
        // The condition groups as (written or old) ? 1 : 0. The refused write leaves 1 file, the
        // old one; the folder that is not there leaves 0.
        EXPECT_EQ(left.size(), row.written || row.old ? 1 : 0)
            << row.name << ": no temporary file is left";
    }
}

class StudyWindowsTest : public ReaderTest {
public:
    void SetUp() override {
        StartReader();
        ContinueReading();
    }
    StudyWindows& Study() { return session->Study(); }
    // The map's build ended and told.
    void MapReady() {
        // Goes on while a build runs or no map is there, for at most 500 turns of about 12 ms
        // each, some 6 seconds. Events are processed in each turn because the build's end may have
        // to be delivered through them.
        for (int i = 0; i < 500 && (Study().mapBuild().building() || !Study().mapBuild().map());
             ++i) {
            // Asked for on each turn, so a test may call MapReady without having opened a window
            // that wants the map.
            Study().mapBuild().request();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        ASSERT_NE(Study().mapBuild().map(), nullptr);
    }
    // A failed ASSERT in MapReady leaves only MapReady, so this still returns whatever window
    // there is; callers check it for null before use.
    Vocabulary* OpenVocabulary() {
        Key(&Main(), Quarvel::VocabularyKey);
        MapReady();
        return Study().vocabularyWindow();
    }
    QString Cell(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }
    // Looks up the word by the lookup field.
    void TypeLookUp(const QString& word) {
        // Ctrl+L comes before lookupField is asked for, since the key is what brings the field up.
        // The word is then set whole, without key events, and Return starts the lookup.
        Key(&Main(), Qt::Key_L, Qt::ControlModifier);
        LookupField* field = Study().lookupField();
        ASSERT_NE(field, nullptr);
        field->field()->setText(word);
        Key(field, Qt::Key_Return);
    }
};

TEST_F(StudyWindowsTest, TheVocabularyListsEachHeadwordOfTheParagraphWithItsCounts) {
    Vocabulary* window = OpenVocabulary();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vocabularium capituli 1"));
    QTableView* table = window->table();
    ASSERT_EQ(table->model()->rowCount(), 2);
    // The first row's cells in column order. The 21 agrees with the 21 rows that the occurrences
    // window lists for the same headword.
    const QStringList gallia{QStringLiteral("gallia"), QString::fromLatin1(GalliaEntry),
                             QStringLiteral("gallia"), QStringLiteral("1"), QStringLiteral("21"),
                             QStringLiteral("1")};
    for (int column = 0; column < gallia.size(); ++column)
        EXPECT_EQ(Cell(table, 0, column), gallia[column]) << column;
    EXPECT_EQ(Cell(table, 1, 0), QStringLiteral("omnis"));
    EXPECT_TRUE(Main().isVisible()) << "the window is modeless";
}

TEST_F(StudyWindowsTest, ItFollowsTheReadingAndTheLanguage) {
    Vocabulary* window = OpenVocabulary();
    ASSERT_NE(window, nullptr);
    Click(Main().findChild<QPushButton*>(QStringLiteral("ForButton")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vocabularium capituli 2"));
    // The key goes to the vocabulary window, not the main one, to show that the language can be
    // switched from here for the whole interface.
    Key(window, Qt::Key_F5);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vocabulary of paragraph 2"));
    EXPECT_EQ(window->table()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Headword"));
    EXPECT_EQ(Captions(), ExpectedCaptions(1)) << "the rest of the interface switches with it";
    // Setting the index emits currentIndexChanged just as a choice by hand does, so the table is
    // ordered anew before the cell is read.
    window->orderBox()->setCurrentIndex(1);
    EXPECT_EQ(Cell(window->table(), 0, 0), QStringLiteral("gallia"));
}

TEST_F(StudyWindowsTest, AScreenReaderHearsTheControlsByNameAndEachCellWithItsColumn) {
    Vocabulary* window = OpenVocabulary();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->table());
    ASSERT_NE(table, nullptr);
    // The accessible names are in English even while the interface is in Latin, as the heading
    // Significatio below shows.
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Vocabulary"));
    EXPECT_TRUE(table->text(QAccessible::Description).contains(QStringLiteral("Ctrl+S")));
    ASSERT_NE(table->tableInterface(), nullptr);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(OmnisEntry));
    const QList<QAccessibleInterface*> columns = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(columns.front()->text(QAccessible::Name), QStringLiteral("Significatio"));
    // Registering gives each header interface an id in Qt's cache, and the cache needs that id to
    // delete it. This has to come after the heading's name is read.
    for (QAccessibleInterface* header : columns)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    Activate(&Main());
    Key(&Main(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(Study().lookupField(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Study().lookupField()->field())
                  ->text(QAccessible::Name),
              QStringLiteral("Word"));
}

TEST_F(StudyWindowsTest, TheOccurrencesOfTheFirstEntryLeadToTheChosenPlace) {
    // The word typed is an inflected form; the box must answer with the entry of its headword,
    // gallia. The occurrences key further down works from that entry, so the lookup comes first.
    TypeLookUp(QStringLiteral("Galliam"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Galliam"));
    // Only the first 21 characters are compared, so whatever follows the first entry in the box
    // does not matter.
    EXPECT_EQ(Main().lexBox()->toPlainText().left(21), QString::fromLatin1(GalliaEntry));
    Activate(&Main());
    Key(&Main(), Quarvel::OccurrencesKey);
    MapReady();
    Occurrences* window = Study().occurrencesWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Loci verbi gallia"));
    QTableView* table = window->table();
    ASSERT_EQ(table->model()->rowCount(), 21);
    // Row 2 is the third occurrence and lies in paragraph 3, which is where Return must lead.
    EXPECT_EQ(Cell(table, 2, 0), QStringLiteral("3"));
    EXPECT_EQ(Cell(table, 2, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(table, 2, 2), QStringLiteral("Gallia"));
    EXPECT_EQ(Cell(table, 2, 3), QStringLiteral("Gallia est omnis divisa in partes 3."));
    // Return acts on the current row, so the row is made current first.
    table->setCurrentIndex(table->model()->index(2, 0));
    Key(window, Qt::Key_Return);
    EXPECT_EQ(MainTitle(), TitleFor(3));
    EXPECT_EQ(Main().box(Box::Latin)->textCursor().selectedText(), QStringLiteral("Gallia"));
}

TEST_F(StudyWindowsTest, ADoubleClickOnAWordOfTheNotesLooksItUp) {
    Click(Main().noteButton());
    QPlainTextEdit* notes = Main().box(Box::Notes);
    ASSERT_TRUE(notes->isVisible());
    notes->setPlainText(QStringLiteral("De omnibus: omnem.\n"));
    QTextCursor cursor(notes->document());
    // Position 13 falls between the o (12) and the m of "omnem", so the click lands inside the
    // second word and not on "omnibus".
    cursor.setPosition(13);
    DoubleClick(&Main(), notes->viewport()->mapTo(&Main(), notes->cursorRect(cursor).center()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("omnem"));
    EXPECT_EQ(Main().lexBox()->toPlainText().left(21), QString::fromLatin1(OmnisEntry));
}

TEST_F(StudyWindowsTest, ADoubleClickOnAWordOfARowLooksThatWordUp) {
    Vocabulary* window = OpenVocabulary();
    ASSERT_NE(window, nullptr);
    QTableView* table = window->table();
    struct Row {
        const char* name;
        int row;
        int column;
        const char* before; // the text of the cell before the word pointed at
        const char* word;
        const char* entry;
    } rows[] = {
        {"a headword", 1, 0, "", "omnis", OmnisEntry},
        {"the first word of an entry", 0, 1, "", "gallia", GalliaEntry},
        {"a later word of an entry, found in no index", 1, 1, "omnis, -e: ", "all",
         "nihil inventum"},
    };
    for (const Row& row : rows) {
        const QRect cell = table->visualRect(table->model()->index(row.row, row.column));
        // The width of the text before the word, in the table's font, gives where the word starts;
        // 8 pixels more step over the cell's margin and into the word. With nothing before it, x
        // is just 8.
        const int x = table->fontMetrics().horizontalAdvance(QString::fromLatin1(row.before)) + 8;
        const QPoint inWord = cell.topLeft() + QPoint(x, cell.height() / 2);
        // The pointer itself is moved too, so that code asking for the cursor's position finds the
        // same place as the double click's event.
        QCursor::setPos(table->viewport()->mapToGlobal(inWord));
        DoubleClick(window, table->viewport()->mapTo(window, inWord));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(row.word)) << row.name;
        // The entries differ in length, so each is compared over its own: "nihil inventum" over 14
        // characters. That row still expects "all" on the clipboard, though no entry is found.
        EXPECT_EQ(Main().lexBox()->toPlainText().left(static_cast<int>(std::strlen(row.entry))),
                  QString::fromLatin1(row.entry))
            << row.name;
    }
}

TEST_F(StudyWindowsTest, AnIndexBrokenSinceTheMapWasBuiltIsNamedAndEndsTheReading) {
    ASSERT_NE(OpenVocabulary(), nullptr);
    // Replaces the index after the map was built from the good one. A single line is left, a
    // headword without the line of forms that should follow.
    data.Write("quahdwds.dat", "gallia\r\n");
    QString shown;
    // Set up before the key is pressed, because a modal message box would otherwise hold the test
    // until someone closed it.
    ModalAnswer reply([&shown](QWidget* dialog) { shown = AnswerMessageBox(dialog); });
    Activate(&Main());
    Key(&Main(), Quarvel::VocabularyKey);
    // ExitStatus is empty until the session ends. A status of 0 would stop the loop as well; the
    // last check tells it from the 1 expected.
    for (int i = 0; i < 500 && !session->ExitStatus(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    EXPECT_TRUE(reply.Answered());
    EXPECT_EQ(shown, QStringLiteral("quahdwds.dat: the file ends after line 1, a headword key "
                                    "without its list of forms"));
    EXPECT_EQ(session->ExitStatus(), 1);
}

TEST_F(StudyWindowsTest, TheHandoutHoldsTheTextTheNotesAndTheVocabulary) {
    MapReady();
    const auto map = Study().mapBuild().map();
    ASSERT_NE(map, nullptr);
    // The last 1 asks for English headings, "paragraph 1" and "Notes"; the 0 in the next call
    // gives the Latin "capitulum 2".
    const QString html = HandoutHtml(*map, 1, LatinShown(1), NotesShown(1), 1);
    EXPECT_TRUE(HandoutHtml(*map, 2, LatinShown(2), NotesShown(2), 0, "Epistulae")
                    .contains(QStringLiteral("<h1>Epistulae: capitulum 2</h1>")))
        << "a reading of one's own is headed by its title";
    for (const QString& part :
         {QStringLiteral("<h1>Quarvel Dravonis: paragraph 1</h1>"),
          QStringLiteral("Gallia est omnis divisa in partes 1.<br>Caput 1 finitur."),
          QStringLiteral("<h2>Notes</h2><p>Nota \u0101 capituli 1."),
          QStringLiteral("<h2>Vocabulary</h2>"), QStringLiteral("<td><b>gallia</b></td>"),
          QString::fromLatin1(OmnisEntry)})
        EXPECT_TRUE(html.contains(part)) << part.toStdString();
}

} // namespace
} // namespace quarvel::test
