// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ParadigmTable.h"

#include <QPointer>
#include <QTableWidget>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QTabWidget;

namespace quarvel {

// One page of the paradigm window: a table whose columns are as wide as their contents and
// whose wanted size is the whole table, headings included, so that nothing of it is cut.
class FormTable : public QTableWidget {
    Q_OBJECT

public:
    explicit FormTable(QWidget* parent);
    // Sizes the columns and rows to their contents and hides every column that no row fills.
    void fitContents();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// The paradigm window: every form of one headword in tables with row and column headings, as a
// school grammar prints them, the principal parts above them. A verb has a page for each group
// of its rows (a mood, the infinitives, the participles), so that a whole mood is seen at once;
// another word has one page and no tabs. The window opens at the size of its table, within the
// screen. One window, reused: showing another headword replaces the pages. Escape hides it; F5
// in it is reported as in the other windows.
class Paradigm : public QWidget {
    Q_OBJECT

public:
    // Creates the window and its controls, hidden.
    Paradigm();

    // Shows the table of the headword whose key is given, headed in the language (1 English,
    // else Latin), in place of what was on show, and sizes the window to it.
    void showTable(const std::string& key, const ParadigmTable& table, std::int16_t language);
    // Writes every heading, the title and the principal parts' caption in the language.
    void setLanguage(std::int16_t language);
    // Moves the window beside the reading window, on the side of the screen that has room,
    // narrowed to that room when the table is wider.
    void placeBeside(QWidget& reading);

    QLabel* partsLabel() const { return partsLabel_; }
    // The key of the headword on show.
    const std::string& key() const { return key_; }
    QTabWidget* formTabs() const { return formTabs_; }
    // The page on show.
    QTableWidget* formTable() const;
    // Every page, in order.
    std::vector<FormTable*> formPages() const;

signals:
    // A key-down, before the control with the focus: the key code (116 for F5, else 0) and the
    // modifier state.
    void keyDown(int keyCode, int modifiers);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void closeByKey();

private:
    // The rows of one page: its title row's word (empty for the rows before any title row) and
    // the numbers of its rows in the table.
    struct Page {
        std::string title;
        std::vector<std::size_t> rows;
    };

    void createControls();
    void placeWindow();
    void connectKeys();
    void fillPages();
    void fillPage(FormTable& page, const Page& rows);
    void headPage(FormTable& page, const Page& rows);
    void markLookedUp();
    void fitToTable();

    QLabel* partsLabel_ = nullptr;
    QTabWidget* formTabs_ = nullptr;
    std::string key_;
    ParadigmTable table_;
    std::vector<Page> pages_;
    std::int16_t language_ = 0;
    // The window it was last placed beside, which gets the keyboard back when Escape hides this.
    QPointer<QWidget> reading_;
};

// Where a window of the given frame size goes beside the reading window's frame, on the screen:
// to its right, else its left, else below, else above it, wherever the whole window has room;
// with room nowhere, in the largest room, narrowed or shortened to it, unless that is smaller
// than the least size, when it goes against the screen's right edge. Never off the screen.
QRect PlaceBeside(const QRect& reading, const QSize& frame, const QRect& screen);

} // namespace quarvel
