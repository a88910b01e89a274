// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paradigm.h"
#include "ReaderTest.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest/QTest>

namespace quarvel::test {
namespace {

// The forms of the fixture's two headwords.
const char* const FormsBytes = "@gallia\r\n"
                               "Gallia nom sg\r\n"
                               "Galliae gen sg\r\n"
                               "Galliae dat sg\r\n"
                               "Galliam acc sg\r\n"
                               "Galli~a abl sg\r\n"
                               "Gallia voc sg\r\n"
                               "@omnis\r\n"
                               "omnis nom sg m\r\n"
                               "omnis nom sg f\r\n"
                               "omne nom sg n\r\n";

// Drives the paradigm window through the running reader. A test first looks a word up with
// LookUpAt, which supplies the dictionary entries, then opens the table with the paradigm key or
// DoubleClickEntry, and reads it through the helpers below. The interface starts in Latin, so
// headings are Latin until F5 is pressed.
class ParadigmWindowTest : public ReaderTest {
public:
    void SetUp() override {
        // The forms are written before the reader starts, so every test begins with them in place;
        // the one that wants no form file removes it later.
        data.Write("quaforms.dat", FormsBytes);
        StartReader();
        ContinueReading();
    }
    // Double-clicks the word of the Latin text that begins at the position.
    void LookUpAt(int position) {
        QPlainTextEdit* latin = Main().box(Box::Latin);
        QTextCursor cursor(latin->document());
        // One character further on puts the point inside the word and not on its edge: for
        // position 0 the click falls between "G" and "a" of "Gallia".
        cursor.setPosition(position + 1);
        const QPoint inWord = latin->cursorRect(cursor).center();
        // cursorRect answers in coordinates of the viewport, while the click is sent to the main
        // window, so the point has to be mapped.
        DoubleClick(&Main(), latin->viewport()->mapTo(&Main(), inWord));
    }
    // Needs a lookup first, since it clicks two characters into the text of the entry box, which
    // is within the first entry.
    void DoubleClickEntry() {
        QPlainTextEdit* lex = Main().lexBox();
        QTextCursor cursor(lex->document());
        cursor.setPosition(2);
        DoubleClick(&Main(), lex->viewport()->mapTo(&Main(), lex->cursorRect(cursor).center()));
    }
    // Null until a table has been opened. The helpers after it use the pointer unchecked, so a
    // test must assert that it is not null before calling them.
    Paradigm* Window() { return session->ParadigmWindow(); }
    QTableWidget* Table() { return Window()->formTable(); }
    QString ColumnHeading(int column) { return Table()->horizontalHeaderItem(column)->text(); }
    QString RowHeading(int row) { return Table()->verticalHeaderItem(row)->text(); }
};

// Row numbers follow the order of the forms in FormsBytes, which puts the ablative at row 4. Its
// "~a" is shown as a long a, yet the cell still counts as the word looked up, because the
// comparison leaves length marks out. Of the matching cells, the first becomes the current one.
TEST_F(ParadigmWindowTest, TheKeyOpensTheFirstEntrysTableWithTheWordMarked) {
    LookUpAt(0); // "Gallia"
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Paradigma: gallia"));
    EXPECT_EQ(Table()->columnCount(), 1);
    EXPECT_EQ(ColumnHeading(0), QStringLiteral("Singularis"));
    EXPECT_EQ(RowHeading(4), QStringLiteral("abl."));
    EXPECT_EQ(Table()->item(4, 0)->text(), QStringLiteral("Galli\u0101"));
    EXPECT_TRUE(Table()->item(0, 0)->font().bold()) << "the word looked up is marked";
    EXPECT_TRUE(Table()->item(4, 0)->font().bold()) << "marks aside, the ablative is the word";
    EXPECT_FALSE(Table()->item(1, 0)->font().bold());
    EXPECT_EQ(Table()->currentRow(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Main().isVisible()) << "the paradigm window is modeless";
}

TEST_F(ParadigmWindowTest, ADoubleClickOnAnEntryOpensItsTableAndAnotherReplacesIt) {
    LookUpAt(0);
    DoubleClickEntry();
    ASSERT_NE(Window(), nullptr);
    // Kept to compare addresses after the second lookup: the same window must take the new table,
    // not a second one open beside it.
    Paradigm* first = Window();
    EXPECT_EQ(Table()->item(0, 0)->text(), QStringLiteral("Gallia"));
    LookUpAt(11); // "omnis"
    DoubleClickEntry();
    EXPECT_EQ(Window(), first) << "one window, reused";
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Paradigma: omnis"));
    // An adjective has its genders as columns, so the number moves into the row heading, "nom.
    // sing."; for the noun the number was the column heading.
    EXPECT_EQ(Table()->columnCount(), 3);
    EXPECT_EQ(ColumnHeading(2), QStringLiteral("Neutrum"));
    EXPECT_EQ(RowHeading(0), QStringLiteral("nom. sing."));
    EXPECT_EQ(Table()->item(0, 2)->text(), QStringLiteral("omne"));
}

// F5 goes once to each window. The first press turns Latin into English, the second turns it back,
// and both times the paradigm's headings and the main window's captions must agree.
TEST_F(ParadigmWindowTest, TheLanguageKeySwitchesItsHeadingsInEitherWindow) {
    LookUpAt(0);
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    Key(Window(), Qt::Key_F5);
    EXPECT_EQ(ColumnHeading(0), QStringLiteral("Singular"));
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Paradigm: gallia"));
    EXPECT_EQ(Captions(), ExpectedCaptions(1)) << "the rest of the interface switches with it";
    Key(&Main(), Qt::Key_F5);
    EXPECT_EQ(ColumnHeading(0), QStringLiteral("Singularis"));
    EXPECT_EQ(Captions(), ExpectedCaptions(0));
}

TEST_F(ParadigmWindowTest, AScreenReaderHearsEachCellWithItsHeadings) {
    LookUpAt(11); // "omnis"
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Row 0, column 2 is the neuter nominative. Its name is the form alone; the headings come
    // separately through the cell's table interface.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("omne"));
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    // This Qt makes the header cells afresh on every call and leaves them to the caller, who can
    // free them only by handing them to its cache of interfaces first.
    const QList<QAccessibleInterface*> rows = place->rowHeaderCells();
    const QList<QAccessibleInterface*> columns = place->columnHeaderCells();
    const auto names = [](const QList<QAccessibleInterface*>& cells) {
        QStringList texts;
        for (QAccessibleInterface* header : cells)
            texts << header->text(QAccessible::Name);
        return texts;
    };
    EXPECT_EQ(names(rows), QStringList{QStringLiteral("nom. sing.")});
    EXPECT_EQ(names(columns), QStringList{QStringLiteral("Neutrum")});
    // The names are compared above because these calls free the header interfaces, after which the
    // pointers in both lists are dangling.
    for (QAccessibleInterface* header : rows + columns)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    // Bold type cannot be heard, so the looked-up cell also carries a description that says what
    // it is.
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Description),
              QStringLiteral("verbum quaesitum"));
}

// The window is hidden by Escape, not destroyed, so the pointer can still be asked whether it is
// visible. The last key press comes with no new lookup: the entries found before the page was
// turned still serve.
TEST_F(ParadigmWindowTest, EscapeHidesItAndTheReadingGoesOnWhileItIsOpen) {
    LookUpAt(0);
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    Click(Main().findChild<QPushButton*>(QStringLiteral("ForButton")));
    EXPECT_EQ(MainTitle(), TitleFor(2));
    EXPECT_TRUE(Window()->isVisible());
    Key(Window(), Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    Key(&Main(), Quarvel::ParadigmKey);
    EXPECT_TRUE(Window()->isVisible()) << "the hidden window opens again";
}

TEST_F(ParadigmWindowTest, ItOpensBesideTheReadingWindow) {
    LookUpAt(0);
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    // Frame geometry takes in title bars and borders, so this fails even if only the frames
    // overlap.
    EXPECT_FALSE(Window()->frameGeometry().intersects(Main().frameGeometry()))
        << "over the reading window";
    EXPECT_TRUE(Main().screen()->availableGeometry().contains(Window()->frameGeometry()));
}

TEST_F(ParadigmWindowTest, ItsTableGrowsWithTheWindow) {
    LookUpAt(0);
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    QWidget* pages = Window()->formTabs();
    const QSize before = pages->size();
    Window()->resize(Window()->size() + QSize(100, 60));
    // The pages take the whole gain in both directions, 100 pixels in width and 60 in height, so
    // the line of principal parts gets wider but no taller.
    EXPECT_EQ(pages->size(), before + QSize(100, 60));
    EXPECT_EQ(Window()->partsLabel()->width(), pages->width());
}

TEST_F(ParadigmWindowTest, ExitHidesItWithTheReadingWindow) {
    LookUpAt(0);
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Window()->isVisible());
    // Exit here leaves the reading and not the program: both windows disappear, but the session
    // has no exit status yet.
    Main().menuItem(Caption::ChooseExit)->trigger();
    EXPECT_FALSE(Main().isVisible());
    EXPECT_FALSE(Window()->isVisible()) << "left on screen beside the title window";
    EXPECT_FALSE(session->ExitStatus().has_value());
}

TEST_F(ParadigmWindowTest, AScreenReaderHearsThePrincipalPartsAsShown) {
    LookUpAt(11); // "omnis"
    Key(&Main(), Quarvel::ParadigmKey);
    ASSERT_NE(Window(), nullptr);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Window()->partsLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(Window()->partsLabel()->text().isEmpty());
    // The name must be the very text on display, so that the two cannot drift apart when the parts
    // or the language change.
    EXPECT_EQ(label->text(QAccessible::Name), Window()->partsLabel()->text());
    EXPECT_FALSE(label->text(QAccessible::Description).isEmpty());
}

// Two separate causes must each leave the pointer null: no entries because nothing was looked up,
// then entries but no form file. The file is removed while the reader is running, and its absence
// must not end the session.
TEST_F(ParadigmWindowTest, NothingOpensWithoutFormsOrEntries) {
    Key(&Main(), Quarvel::ParadigmKey);
    EXPECT_EQ(Window(), nullptr) << "no lookup yet";
    data.Remove("quaforms.dat");
    LookUpAt(0);
    Key(&Main(), Quarvel::ParadigmKey);
    EXPECT_EQ(Window(), nullptr) << "no form file";
    EXPECT_FALSE(session->ExitStatus().has_value());
}

// Checks the placing as plain arithmetic on rectangles, with no window involved. The sides are
// tried in the order right, left, below, above, with a gap of 8 pixels: a reading window at 53,
// 520 wide, ends at 573, so the other starts at 581.
TEST(ParadigmPlacementTest, BesideTheReadingWindowOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    struct Row {
        const char* name;
        QRect reading;
        QSize frame;
        // The size may shrink as well as the position move. With 700 pixels taken, 1280 - 708
        // leaves 572, so a frame of 800 is narrowed to that. A frame that would run off the bottom
        // is moved up instead: 1024 - 500 gives 524.
        QRect place;
    } rows[] = {
        {"room on the right", {53, 61, 520, 420}, {440, 500}, {581, 61, 440, 500}},
        {"room on the left only", {800, 61, 520, 420}, {440, 500}, {352, 61, 440, 500}},
        {"below with no room at either side",
         {300, 61, 900, 420},
         {440, 500},
         {300, 489, 440, 500}},
        {"above with no room elsewhere", {300, 500, 900, 524}, {440, 400}, {300, 92, 440, 400}},
        {"narrowed to the largest room", {0, 0, 700, 1000}, {800, 500}, {708, 0, 572, 500}},
        {"a side too narrow passed over", {0, 0, 1100, 700}, {303, 810}, {0, 708, 303, 316}},
        {"shortened below", {0, 0, 1270, 700}, {800, 500}, {0, 708, 800, 316}},
        {"kept on the screen below", {53, 800, 520, 420}, {440, 500}, {581, 524, 440, 500}},
        {"no taller than the screen", {53, 61, 520, 420}, {440, 1500}, {581, 0, 440, 1024}},
        {"no room around it", {0, 0, 1280, 1000}, {440, 500}, {840, 0, 440, 500}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlaceBeside(row.reading, row.frame, screen), row.place) << row.name;
}

} // namespace
} // namespace quarvel::test
