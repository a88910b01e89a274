// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyMap.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QTableView;

namespace quarvel {

// Every place of one headword as a table: the paragraph, the number of the line, the form as it
// stands there and the line.
class OccurrencesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(std::shared_ptr<const StudyMap> map, std::size_t headword);
    void setLanguage(std::int16_t language);
    const std::vector<Occurrence>& places() const { return places_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const StudyMap> map_;
    std::vector<Occurrence> places_;
    std::int16_t language_ = 0;
};

// The occurrences window: every place in the text where a form of one headword stands. One
// window, reused. Enter or a double-click on a row asks for that place to be shown; Escape hides
// the window; F5 in it is reported as in the other windows.
class Occurrences : public QWidget {
    Q_OBJECT

public:
    Occurrences();

    // Lists the places of the headword of the map.
    void showHeadword(std::shared_ptr<const StudyMap> map, std::size_t headword);
    void setLanguage(std::int16_t language);
    void placeBeside(QWidget& reading);

    QTableView* table() const { return table_; }
    OccurrencesModel& model() const { return *model_; }

signals:
    void keyDown(int keyCode, int modifiers);
    // The place of a row, to be shown in the reading window.
    void placeChosen(Occurrence place);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void closeByKey();
    void choose();

private:
    void writeTitle();

    QTableView* table_ = nullptr;
    OccurrencesModel* model_ = nullptr;
    std::string headword_;
    std::int16_t language_ = 0;
    QPointer<QWidget> reading_;
};

} // namespace quarvel
