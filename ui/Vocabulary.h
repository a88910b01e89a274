// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyMap.h"
#include "VocabularyRows.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QTableView;

namespace quarvel {

class VocabularyModel;

// The vocabulary window: each headword of the paragraph on show once, in a table that a screen
// reader reads cell by cell, listed in the order chosen. One window, reused: it follows the
// reading from paragraph to paragraph. Escape hides it; F5 in it is reported as in the other
// windows; Ctrl+S asks for the list to be saved, F9 and the context menu for the occurrences of
// the row's headword; a double-click on a word of a row looks it up.
class Vocabulary : public QWidget {
    Q_OBJECT

public:
    // Creates the window and its controls, hidden.
    Vocabulary();

    // Shows the vocabulary of the paragraph of the map; with no map, says that it is on its way.
    void showParagraph(std::shared_ptr<const StudyMap> map, int paragraph);
    // Writes the title, the headings and the order's captions in the language.
    void setLanguage(std::int16_t language);
    // Moves the window beside the reading window, where the screen has room.
    void placeBeside(QWidget& reading);

    VocabularyModel& model() const { return *model_; }
    QTableView* table() const { return table_; }
    QComboBox* orderBox() const { return orderBox_; }
    // The headword of the current row; none when the table is empty.
    std::optional<std::size_t> currentHeadword() const;

signals:
    // A key-down, before the control with the focus: as in the other windows.
    void keyDown(int keyCode, int modifiers);
    void saveRequested();
    void occurrencesRequested(std::size_t headword);
    void lookUpRequested(const QString& word);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void closeByKey();
    void chooseOrder(int index);
    void sortByColumn(int column);
    void askForOccurrences();
    void showMenu(const QPoint& at);
    void lookUpAt(const QModelIndex& index);

private:
    void createControls();
    void placeWindow();
    void connectKeys();
    void writeTitle();

    QLabel* orderLabel_ = nullptr;
    QComboBox* orderBox_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QTableView* table_ = nullptr;
    VocabularyModel* model_ = nullptr;
    std::int16_t language_ = 0;
    QPointer<QWidget> reading_;
};

} // namespace quarvel
