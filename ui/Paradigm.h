// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ParadigmTable.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;
class QTableWidget;

namespace quarvel {

// The paradigm window: every form of one headword in a table with row and column headings, as
// a school grammar prints it, the principal parts above it. One window, reused: showing another
// headword replaces the table. Escape hides it; F5 in it is reported as in the other windows.
class Paradigm : public QWidget {
    Q_OBJECT

public:
    // Creates the window and its controls, hidden.
    Paradigm();

    // Shows the table of the headword whose key is given, headed in the language (1 English,
    // else Latin), in place of what was on show.
    void showTable(const std::string& key, const ParadigmTable& table, std::int16_t language);
    // Writes every heading, the title and the principal parts' caption in the language.
    void setLanguage(std::int16_t language);
    // Moves the window beside the reading window, to its right where the screen has room.
    void placeBeside(QWidget& reading);

    QLabel* partsLabel() const { return partsLabel_; }
    // The key of the headword on show.
    const std::string& key() const { return key_; }
    QTableWidget* formTable() const { return formTable_; }

signals:
    // A key-down, before the control with the focus: the key code (116 for F5, else 0) and the
    // modifier state.
    void keyDown(int keyCode, int modifiers);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void closeByKey();

private:
    void createControls();
    void placeWindow();
    void connectKeys();
    void fillCells();

    QLabel* partsLabel_ = nullptr;
    QTableWidget* formTable_ = nullptr;
    std::string key_;
    ParadigmTable table_;
    std::int16_t language_ = 0;
    // The window it was last placed beside, which gets the keyboard back when Escape hides this.
    QPointer<QWidget> reading_;
};

// The top-left corner for a window of the given frame size beside the reading window's frame:
// to its right if the screen has room there, else to its left, else against the screen's right
// edge; never above or left of the screen.
QPoint PlaceBeside(const QRect& reading, const QSize& frame, const QRect& screen);

} // namespace quarvel
