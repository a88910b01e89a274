// SPDX-License-Identifier: GPL-3.0-or-later
#include "Occurrences.h"

#include "Accessibility.h"
#include "BesideReading.h"
#include "Cp1252.h"
#include "KeyPreview.h"
#include "Layout.h"
#include "VocabularyRows.h"
#include "VocabularyTexts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QTableView>

#include <algorithm>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// Lists the places of one headword in a table and reports the row the user picks. The window
// passes a shared map and a headword number to its model, which fetches the places once and makes
// each cell's text from them when the table asks. A picked row leaves as placeChosen, carrying the
// Occurrence itself. The reading window is known only after placeBeside, and gets the keyboard
// back on Escape.
constexpr Window Frame{"Occurrences", {0, 0, 6300, 5400}, {}};

// clang-format off
constexpr Control Controls[] = {
 //  name                left, top, width, height  back   text   font  scroll tab shown
    {"OccurrencesTable", {120, 120, 6060, 5160},   White, Black, {},   NoBar, 0, Shown},
};
// clang-format on

enum Column { ParagraphColumn, LineColumn, FormColumn, TextColumn, ColumnCount };

} // namespace

// The places point into the paragraphs of the map, so both are replaced within one reset and the
// model shares ownership of the map while its rows stand. A null map empties the table.
void OccurrencesModel::show(std::shared_ptr<const StudyMap> map, std::size_t headword) {
    beginResetModel();
    map_ = std::move(map);
    places_ = map_ ? map_->text->OccurrencesOf(headword) : std::vector<Occurrence>{};
    endResetModel();
}

void OccurrencesModel::setLanguage(std::int16_t language) {
    language_ = language;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

// A valid parent is a cell, and cells of a flat table have no children, hence 0 rows below it.
int OccurrencesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

int OccurrencesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OccurrencesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || !map_ ||
        static_cast<std::size_t>(index.row()) >= places_.size())
        return {};
    const Occurrence& place = places_[static_cast<std::size_t>(index.row())];
    // Paragraphs are numbered from 1 in a place but from 0 in the vector: paragraph 3 is
    // paragraphs[2].
    const PassageParagraph& paragraph =
        map_->paragraphs[static_cast<std::size_t>(place.paragraph - 1)];
    switch (index.column()) {
    case ParagraphColumn:
        return QString::number(place.paragraph);
    case LineColumn:
        return QString::number(place.line);
    case FormColumn:
        // Cut out before conversion, because offset and length count in the core's own string,
        // from the start of the paragraph and not of the line.
        return FromCore(paragraph.latin.substr(place.offset, place.length));
    case TextColumn:
        return FromCore(std::string(LineAt(paragraph, place.line)));
    default:
        return {};
    }
}

QVariant OccurrencesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const VocabularyTexts& texts = VocabularyTextsFor(language_);
    // In the order of the Column values, since the section number indexes this array directly.
    const char* const headings[] = {texts.Paragraph, texts.Line, texts.Form, texts.Text};
    return section >= 0 && section < ColumnCount ? FromCore(headings[section]) : QVariant();
}

Occurrences::Occurrences() {
    table_ = Named(new QTableView(this), "OccurrencesTable");
    layout::PlaceControls(*this, Controls);
    model_ = new OccurrencesModel(this);
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on out of the table instead of stepping from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    // Rows of one line each, so that a long list is laid out without measuring every row.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setFocus();
    setObjectName(QString::fromLatin1(Frame.name));
    layout::PlaceWindow(*this, Frame);
    auto* preview = new KeyPreview(*this);
    connect(preview, &KeyPreview::keyDown, this, &Occurrences::keyDown);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &Occurrences::closeByKey);
    // Qt tells the main Return key from the keypad's Enter, so each has a shortcut, live only
    // while the table itself has the focus.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), table_, nullptr, nullptr,
                                    Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &Occurrences::choose);
    }
    connect(table_, &QTableView::doubleClicked, this, &Occurrences::choose);
    NameForAccessibility(this);
}

void Occurrences::showHeadword(std::shared_ptr<const StudyMap> map, std::size_t headword) {
    // Read before the map is moved into the model on the next line. With a map, the headword must
    // be a valid index into Headwords(); it is not checked here.
    headword_ = map ? HeadwordText(map->text->Headwords()[headword].key) : std::string();
    model_->show(std::move(map), headword);
    // The text column is left out: as the last section it stretches over the width that remains.
    for (int column : {ParagraphColumn, LineColumn, FormColumn})
        table_->resizeColumnToContents(column);
    // The model's reset leaves no current row, so the first is made current and Enter works at
    // once.
    if (model_->rowCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
    writeTitle();
}

void Occurrences::setLanguage(std::int16_t language) {
    language_ = language;
    model_->setLanguage(language);
    writeTitle();
}

void Occurrences::writeTitle() {
    setWindowTitle(FromCore(VocabularyTextsFor(language_).OccurrencesTitle + headword_));
}

// Serves Enter and double-click alike through the current row, which a double-click has already
// set. Without one, row() is -1 and nothing is emitted. The signal takes its place by value, so a
// receiver may list another headword meanwhile.
void Occurrences::choose() {
    const int row = table_->currentIndex().row();
    if (row >= 0 && row < model_->rowCount())
        emit placeChosen(model_->places()[static_cast<std::size_t>(row)]);
}

void Occurrences::closeByKey() {
    hide();
    if (reading_ && reading_->isVisible())
        reading_->activateWindow();
}

// Uses table_, which the constructor therefore creates before it calls PlaceWindow.
void Occurrences::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    GrowWithWindow(*table_, Controls[0].rect, Frame.frame, *this);
}

void Occurrences::placeBeside(QWidget& reading) {
    reading_ = &reading;
    PlaceBesideReading(*this, reading);
}

} // namespace quarvel
