// SPDX-License-Identifier: GPL-3.0-or-later
// How the paradigm window lays out tables of every shape: a page for each group of rows, no
// column that no row fills, columns as wide as their cells, the window as large as its table,
// and tables the model may give that have no column headings at all.
#include "DataFiles.h"
#include "FormFile.h"
#include "Paradigm.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::test {
namespace {

// A row with one heading and no cells opens a group of a verb's rows: the two such rows in Verb()
// give two pages, the one in Deponent() gives one.
ParadigmRow Title(const char* word) {
    return {{word}, {}};
}
// Builds a row of forms and marks the cell at index lookedUp as the form the reader asked about.
// The default -1 equals no index, so such a row has no marked cell. Forms({"nom"}, {"a", "b",
// "c"}, 2) marks "c" alone.
ParadigmRow Forms(std::vector<std::string> heading, std::vector<std::string> cells,
                  int lookedUp = -1) {
    ParadigmRow row{std::move(heading), {}};
    for (std::size_t i = 0; i < cells.size(); ++i)
        row.cells.push_back({cells[i], static_cast<int>(i) == lookedUp});
    return row;
}

// A verb of two moods whose cells are long (several forms each), and a noun.
ParadigmTable Verb() {
    // The literals are split because a hex escape takes in every hex digit that follows it:
    // "d\xeec" would be read as one escape, \xeec, and not as \xee and a "c". No split is needed
    // in "d\xeex\xee", since "x" is not a hex digit.
    ParadigmTable table{ParadigmKind::Verb,
                        {"d\xee"
                         "c\xf4",
                         "d\xee"
                         "cere",
                         "d\xeex\xee", "dictum"},
                        {"act", "pass"},
                        {}};
    table.rows.push_back(Title("ind"));
    // Three tenses by three persons make the nine rows that the first page must have; the title
    // row before them is not counted among them.
    for (const char* tense : {"pres", "impf", "fut"})
        for (const char* person : {"1", "2", "3"})
            table.rows.push_back(Forms({tense, "ind", person, "sg"}, {"d\xee"
                                                                      "c\xea"
                                                                      "b\xe2s",
                                                                      "d\xee"
                                                                      "c\xea"
                                                                      "b\xe2ris, d\xee"
                                                                      "c\xea"
                                                                      "b\xe2re"}));
    table.rows.push_back(Title("subj"));
    // The marked form is in the second column of the second page, so a window that merely opened
    // at its first page and first cell would fail the test.
    table.rows.push_back(Forms({"pres", "subj", "1", "sg"},
                               {"d\xee"
                                "cam",
                                "d\xee"
                                "car"},
                               1));
    return table;
}

// A verb whose first column is empty in both rows of forms. The empty strings must stay in the
// rows: a cell belongs to a column by its index, and without them "vagor" would land under "act".
ParadigmTable Deponent() {
    ParadigmTable table{
        ParadigmKind::Verb, {"vagor", "vag\xe2r\xee", "vag\xe2tus sum"}, {"act", "dep"}, {}};
    table.rows.push_back(Title("ind"));
    table.rows.push_back(Forms({"pres", "ind", "1", "sg"}, {"", "vagor"}, 1));
    table.rows.push_back(Forms({"pres", "ind", "2", "sg"}, {"", "vag\xe2ris, vag\xe2re"}));
    return table;
}

// There are no title rows here, so all the rows share one page. Both columns are filled, which
// lets a test show this table after Deponent() and see whether a hidden column comes back.
ParadigmTable Noun() {
    ParadigmTable table{ParadigmKind::Noun, {"gallia", "galliae"}, {"sg", "pl"}, {}};
    for (const char* gramCase : {"nom", "gen", "dat"})
        table.rows.push_back(Forms({gramCase}, {"gallia", "galli\xe2rum"}));
    return table;
}

// GoogleTest makes a new fixture for each test, so a window is never shared between tests. Within
// a test, successive calls of Show reuse it, and whatever one table leaves behind can affect the
// next.
class ParadigmLayout : public ::testing::Test {
protected:
    Paradigm window;
    // Shows the table with English headings (language 1; 0 is Latin). Events are processed before
    // returning because the tests read widths, scroll ranges and visibility, which are settled
    // only once the layout has run.
    void Show(const ParadigmTable& table) {
        window.showTable("verbum,", table, 1);
        window.show();
        QApplication::processEvents();
    }
    // Ask for the pages again after each Show, since their number depends on the table.
    std::vector<FormTable*> Pages() { return window.formPages(); }
};

// The shown columns of a page, and whether any cell's text is wider than its column.
QStringList CutCells(const QTableWidget& page) {
    QStringList cut;
    for (int row = 0; row < page.rowCount(); ++row)
        for (int column = 0; column < page.columnCount(); ++column) {
            const QTableWidgetItem* item = page.item(row, column);
            // Skipped are places without an item, hidden columns, and cells that span several
            // columns, whose text may rightly be wider than the one column measured here.
            if (item == nullptr || page.isColumnHidden(column) || page.columnSpan(row, column) > 1)
                continue;
            // Measured in the item's own font, because the looked-up form is bold and may need
            // more room than the table's ordinary font would suggest.
            const int width = QFontMetrics(item->font()).horizontalAdvance(item->text());
            if (width > page.columnWidth(column))
                cut << item->text();
        }
    return cut;
}

// Every page is made current before it is measured, as a tab widget hides the others and their
// geometry may be out of date. A scroll bar whose maximum is 0 has nowhere to go, so the whole
// table is in view.
TEST_F(ParadigmLayout, EveryShapeOpensWholeWithNoCellCutAndNothingToScroll) {
    const struct {
        const char* name;
        ParadigmTable table;
        int pages;
    } rows[] = {
        {"verb of two moods", Verb(), 2},
        {"deponent", Deponent(), 1},
        {"noun", Noun(), 1},
    };
    for (const auto& row : rows) {
        Show(row.table);
        ASSERT_EQ(static_cast<int>(Pages().size()), row.pages) << row.name;
        for (FormTable* page : Pages()) {
            window.formTabs()->setCurrentWidget(page);
            QApplication::processEvents();
            EXPECT_EQ(CutCells(*page), QStringList()) << row.name;
            EXPECT_EQ(page->verticalScrollBar()->maximum(), 0) << row.name << ": rows to scroll";
            EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0)
                << row.name << ": columns to scroll";
        }
        // The line of principal parts may need more width than the table, and must not be cut
        // either.
        EXPECT_GE(window.width(), window.partsLabel()->sizeHint().width()) << row.name;
    }
}

// The tabs follow the order of the title rows. The later call of setLanguage comes with no new
// showTable, so the tabs and column headings already on display have to change in place.
TEST_F(ParadigmLayout, AVerbHasAPageForEachMoodHeadedByItAndOpensAtTheLookedUpForm) {
    Show(Verb());
    QTabWidget& tabs = *window.formTabs();
    EXPECT_TRUE(tabs.tabBar()->isVisible());
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Indicative"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Subjunctive"));
    EXPECT_EQ(Pages()[0]->rowCount(), 9);
    EXPECT_EQ(Pages()[1]->rowCount(), 1);
    EXPECT_EQ(tabs.currentIndex(), 1) << "the page of the looked-up form";
    EXPECT_EQ(window.formTable()->currentColumn(), 1);
    EXPECT_TRUE(window.formTable()->currentItem()->font().bold());
    window.setLanguage(0);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Indicativus"));
    EXPECT_EQ(Pages()[0]->horizontalHeaderItem(1)->text(), QStringLiteral("Passivum"));
}

// Shows two tables in one window on purpose: column 0 is hidden for the deponent and has to be
// shown again for the noun, which fills it.
TEST_F(ParadigmLayout, AColumnThatNoRowFillsIsNotShown) {
    Show(Deponent());
    FormTable& page = *Pages().front();
    EXPECT_TRUE(page.isColumnHidden(0)) << "the empty active column of a deponent";
    EXPECT_FALSE(page.isColumnHidden(1));
    EXPECT_EQ(page.horizontalHeaderItem(1)->text(), QStringLiteral("Deponent"));
    EXPECT_FALSE(window.formTabs()->tabBar()->isVisible()) << "one page needs no tab";
    Show(Noun());
    EXPECT_FALSE(Pages().front()->isColumnHidden(0)) << "a column hidden before stays hidden";
}

TEST_F(ParadigmLayout, TablesWithoutColumnHeadingsAreShownAsListsWithoutFailing) {
    const struct {
        const char* name;
        ParadigmTable table;
        // The expected count agrees with the largest of three numbers: the column headings, the
        // cells of the longest row, and 1. One heading over three cells gives 3; no headings and
        // no rows give 1.
        int columns;
    } rows[] = {
        {"rows but no columns", {ParadigmKind::Other, {}, {}, {Forms({"adv"}, {"bene"})}}, 1},
        {"rows longer than the columns",
         {ParadigmKind::Other, {}, {"sg"}, {Forms({"nom"}, {"a", "b", "c"}, 2)}},
         3},
        {"a title row without a heading", {ParadigmKind::Verb, {}, {}, {{{}, {}}}}, 1},
        {"no rows at all", {ParadigmKind::Other, {}, {}, {}}, 1},
        {"only title rows", {ParadigmKind::Verb, {}, {"act"}, {Title("ind"), Title("subj")}}, 1},
        {"only rows across the table",
         {ParadigmKind::Adjective, {}, {"m", "f", "n"}, {Forms({"adv"}, {"bene"})}},
         3},
    };
    for (const auto& row : rows) {
        Show(row.table);
        ASSERT_FALSE(Pages().empty()) << row.name;
        EXPECT_EQ(Pages().front()->columnCount(), row.columns) << row.name;
        EXPECT_EQ(CutCells(*Pages().front()), QStringList()) << row.name;
    }
    // Cases 5 and 1 are picked by position, so a new case belongs at the end of the list. In case
    // 5 a single cell stretches over all three columns, and hiding the first column as unfilled
    // would disturb the cell that starts there.
    Show(rows[5].table);
    EXPECT_FALSE(window.formTable()->isColumnHidden(0)) << "the row across the table is hidden";
    EXPECT_EQ(window.formTable()->columnSpan(0, 0), 3);
    // The third cell has no heading above it, yet it must keep both its text and its mark.
    Show(rows[1].table);
    EXPECT_EQ(window.formTable()->item(0, 2)->text(), QStringLiteral("c"));
    EXPECT_TRUE(window.formTable()->item(0, 2)->font().bold());
}

// The headwords of the shipped reading that the window is most often asked for: a noun, a verb
// of the text, a deponent and the verb whose passive is another verb's, each sized to its table:
// a whole mood on a 1280 x 1024 screen, less a title bar and a panel, with no cell cut.
TEST_F(ParadigmLayout, TheShippedHeadwordsFitAScreenOfTheSchoolsSizeAMoodAtATime) {
    // The working directory belongs to the whole process. It is restored before the block count is
    // asserted, because a failed ASSERT leaves the test at once and would otherwise leave later
    // tests in the data folder.
    const QString start = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(QUARVEL_SHIPPED_DATA)));
    WorkingFolder folder;
    const std::vector<std::string> keys = {"annus,", "d~ic~o,", "vagor,", "f~i~o,"};
    const std::vector<FormBlock> blocks = ReadFormBlocks(folder, keys);
    QDir::setCurrent(start);
    // The loop pairs blocks[i] with keys[i], so the counts must match before it starts.
    ASSERT_EQ(blocks.size(), keys.size());
    // This leaves 944 pixels of height. The title bar has to be taken off here because
    // QWidget::height() does not include the window frame.
    const QSize room(1280, 1024 - 80);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Calls showTable directly since Show would give English headings, and this test measures
        // the Latin ones.
        window.showTable(keys[i], BuildParadigm(blocks[i], ""), 0);
        window.show();
        QApplication::processEvents();
        EXPECT_LE(window.width(), room.width()) << keys[i];
        EXPECT_LE(window.height(), room.height()) << keys[i];
        for (FormTable* page : Pages()) {
            window.formTabs()->setCurrentWidget(page);
            QApplication::processEvents();
            EXPECT_EQ(CutCells(*page), QStringList()) << keys[i];
            EXPECT_EQ(page->verticalScrollBar()->maximum(), 0)
                << keys[i] << ": the page of " << page->rowCount() << " rows scrolls";
            EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << keys[i];
        }
        // Tabs run from left to right, so if the right edge of the last one lies within the bar,
        // the others do too.
        const QTabBar& bar = *window.formTabs()->tabBar();
        if (bar.count() > 1)
            EXPECT_LE(bar.tabRect(bar.count() - 1).right(), bar.width())
                << keys[i] << ": a tab out of sight";
    }
}

} // namespace
} // namespace quarvel::test
