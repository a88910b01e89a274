// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyModel.h"

#include "Cp1252.h"
#include "VocabularyTexts.h"

namespace quarvel {

// Keeps one paragraph's vocabulary as sorted rows and answers a view's questions from them. Each
// row names its headword by index, and the cells look up its text, count and first paragraph in
// map_ by that index, so rows_ and map_ must change together. Changes happen inside a model reset,
// after which views ask for everything again.
void VocabularyModel::show(std::shared_ptr<const StudyMap> map, int paragraph,
                           VocabularyOrder order) {
    beginResetModel();
    map_ = std::move(map);
    paragraph_ = paragraph;
    order_ = order;
    rows_ = map_ ? ParagraphVocabulary(*map_, paragraph) : std::vector<VocabularyRow>{};
    if (map_)
        SortVocabulary(*map_, rows_, order_);
    endResetModel();
}

void VocabularyModel::setOrder(VocabularyOrder order) {
    // With no map the order is not kept, as the next show brings its own. The same order returns
    // early, since a reset would clear a view's selection.
    if (!map_ || order == order_)
        return;
    beginResetModel();
    order_ = order;
    SortVocabulary(*map_, rows_, order_);
    endResetModel();
}

void VocabularyModel::setLanguage(std::int16_t language) {
    // The language changes the forms cells as well as the headings, so the whole model is reset.
    beginResetModel();
    language_ = language;
    endResetModel();
}

int VocabularyModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int VocabularyModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VocabularyModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !map_ || static_cast<std::size_t>(index.row()) >= rows_.size())
        return {};
    const VocabularyRow& row = rows_[static_cast<std::size_t>(index.row())];
    const MappedHeadword& headword = map_->text->Headwords()[row.headword];
    // Relies on the enum's order: the columns from HereColumn on hold numbers.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= HereColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                            : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case HeadwordColumn:
        return FromCore(HeadwordText(headword.key));
    case EntryColumn:
        return FromCore(EntryText(*map_, row.headword));
    case FormsColumn:
        return FromCore(FormsText(*map_, row, language_));
    case HereColumn:
        return QString::number(row.here);
    case TextColumn:
        return QString::number(map_->counts[row.headword]);
    case FirstColumn:
        return QString::number(map_->firstParagraphs[row.headword]);
    default:
        return {};
    }
}

QVariant VocabularyModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1: section 0 shows "1".
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const VocabularyTexts& texts = VocabularyTextsFor(language_);
    // Must stay in the order of Column, which indexes it.
    const char* const headings[] = {texts.Headword, texts.Entry,
                                    texts.FormsHere, texts.Here, texts.InText,
                                    texts.FirstParagraph};
    return section >= 0 && section < ColumnCount ? FromCore(headings[section]) : QVariant();
}

} // namespace quarvel
