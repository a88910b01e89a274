// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyMap.h"
#include "VocabularyRows.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarvel {

// The vocabulary of one paragraph as a table: headword, entry, forms here with their analyses,
// how often here, how often in the text, the paragraph of the first place; headed in the
// interface language. It sorts itself by the orders of the core.
class VocabularyModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { HeadwordColumn, EntryColumn, FormsColumn, HereColumn, TextColumn, FirstColumn,
                  ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The vocabulary of the paragraph of the map, in the order given.
    void show(std::shared_ptr<const StudyMap> map, int paragraph, VocabularyOrder order);
    void setOrder(VocabularyOrder order);
    void setLanguage(std::int16_t language);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<VocabularyRow>& rows() const { return rows_; }
    const StudyMap* map() const { return map_.get(); }
    int paragraph() const { return paragraph_; }

private:
    std::shared_ptr<const StudyMap> map_;
    int paragraph_ = 0;
    VocabularyOrder order_ = VocabularyOrder::FirstAppearance;
    std::vector<VocabularyRow> rows_;
    std::int16_t language_ = 0;
};

} // namespace quarvel
