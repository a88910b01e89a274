// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vocabulary.h"

#include "Accessibility.h"
#include "BesideReading.h"
#include "CellWords.h"
#include "Cp1252.h"
#include "KeyPreview.h"
#include "Layout.h"
#include "VocabularyModel.h"
#include "VocabularyTexts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTableView>

#include <algorithm>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// The client area; the window is placed beside the reading window when it opens.
constexpr Window Frame{"Vocabulary", {0, 0, 6300, 7200}, {}};

// clang-format off
constexpr Control Controls[] = {
 //  name               left, top, width, height   back   text   font  scroll tab shown
    {"OrderLabel",      {120, 90, 900, 300},       {},    {},    {},   NoBar, NoTab, Shown},
    {"OrderBox",        {1020, 60, 2400, 360},     {},    {},    {},   NoBar, 1, Shown},
    {"NoteLabel",       {3540, 90, 2640, 300},     {},    {},    {},   NoBar, NoTab, Shown},
    {"VocabularyTable", {120, 480, 6060, 6600},    White, Black, {},   NoBar, 0, Shown},
};
// clang-format on

constexpr const Control& TableRow = Controls[3];

// The orders of the order box, in its order.
constexpr VocabularyOrder Orders[] = {VocabularyOrder::FirstAppearance, VocabularyOrder::Alphabet,
                                      VocabularyOrder::Frequency};

} // namespace

// The controls come first: placeWindow may change the window's size, and resizeEvent uses table_,
// which must exist by then.
Vocabulary::Vocabulary() {
    createControls();
    placeWindow();
    connectKeys();
    NameForAccessibility(this);
}

// Each name given here is also the name of a row in Controls, so the four widgets are created and
// named before PlaceControls goes through that table.
void Vocabulary::createControls() {
    orderLabel_ = Named(new QLabel(this), "OrderLabel");
    orderBox_ = Named(new QComboBox(this), "OrderBox");
    noteLabel_ = Named(new QLabel(this), "NoteLabel");
    table_ = Named(new QTableView(this), "VocabularyTable");
    layout::PlaceControls(*this, Controls);
    orderLabel_->setBuddy(orderBox_);
    noteLabel_->setTextFormat(Qt::PlainText);
    model_ = new VocabularyModel(this);
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of stepping from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setStretchLastSection(false);
    // Rows of one line each, which need no measuring of their texts.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One line of the table's font plus 6 pixels: a font 16 pixels high gives rows of 22.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // The items stay blank until setLanguage writes their captions. They are added before the
    // signal is connected, because the first item moves the box from index -1 to 0, which would
    // already call chooseOrder.
    for (int i = 0; i < 3; ++i)
        orderBox_->addItem(QString());
    connect(orderBox_, &QComboBox::currentIndexChanged, this, &Vocabulary::chooseOrder);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &Vocabulary::sortByColumn);
    connect(table_, &QTableView::customContextMenuRequested, this, &Vocabulary::showMenu);
    connect(table_, &QTableView::doubleClicked, this, &Vocabulary::lookUpAt);
    table_->setFocus();
}

void Vocabulary::placeWindow() {
    setObjectName(QString::fromLatin1(Frame.name));
    layout::PlaceWindow(*this, Frame);
}

// The shortcuts work for the whole window, whether the table or the order box has the focus.
void Vocabulary::connectKeys() {
    auto* preview = new KeyPreview(*this);
    connect(preview, &KeyPreview::keyDown, this, &Vocabulary::keyDown);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &Vocabulary::closeByKey);
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, this, &Vocabulary::saveRequested);
    auto* occurrences = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(occurrences, &QShortcut::activated, this, &Vocabulary::askForOccurrences);
}

// Hides the window and keeps its contents. reading_ is null until placeBeside has run, and a
// hidden reading window is not brought forward.
void Vocabulary::closeByKey() {
    hide();
    if (reading_ && reading_->isVisible())
        reading_->activateWindow();
}

void Vocabulary::showParagraph(std::shared_ptr<const StudyMap> map, int paragraph) {
    // Read before the map is moved into the model, as the moved pointer is null afterwards. A null
    // map still goes to the model, and the note that the list is being prepared shows in the
    // meantime.
    const bool ready = map != nullptr;
    model_->show(std::move(map), paragraph, Orders[std::max(0, orderBox_->currentIndex())]);
    noteLabel_->setVisible(!ready);
    table_->resizeColumnsToContents();
    // Long entries or form lists may take at most a third of the window each: in a window 600
    // pixels wide, a column that needs 350 gets 200.
    for (int column : {VocabularyModel::EntryColumn, VocabularyModel::FormsColumn})
        table_->setColumnWidth(column, std::min(table_->columnWidth(column), width() / 3));
    // With the first row current, F9 has a headword to work on at once.
    if (model_->rowCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
    writeTitle();
}

// Changing the item texts leaves the box's index alone, so the chosen order survives a change of
// language. The captions must stand in the same sequence as Orders.
void Vocabulary::setLanguage(std::int16_t language) {
    language_ = language;
    model_->setLanguage(language);
    const VocabularyTexts& texts = VocabularyTextsFor(language);
    orderLabel_->setText(FromCore(texts.OrderCaption));
    const char* const captions[] = {texts.ByFirstAppearance, texts.ByAlphabet, texts.ByFrequency};
    for (int i = 0; i < 3; ++i)
        orderBox_->setItemText(i, FromCore(captions[i]));
    noteLabel_->setText(FromCore(texts.Preparing));
    writeTitle();
}

// Reads language_ and the model's paragraph, so callers update those first.
void Vocabulary::writeTitle() {
    setWindowTitle(FromCore(VocabularyTextsFor(language_).VocabularyTitle) +
                   QString::number(model_->paragraph()));
}

void Vocabulary::chooseOrder(int index) {
    // The box reports -1 when it has no current item, which would fall outside Orders.
    if (index >= 0 && index < 3)
        model_->setOrder(Orders[index]);
    if (model_->rowCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
}

// Goes through the order box rather than the model, so that box and table agree. A click on the
// headword column sets index 1, the box's signal calls chooseOrder, and that applies Orders[1],
// the alphabet. A click for the order already chosen changes nothing and does not reverse the
// list.
void Vocabulary::sortByColumn(int column) {
    if (column == VocabularyModel::HeadwordColumn)
        orderBox_->setCurrentIndex(1);
    else if (column == VocabularyModel::HereColumn || column == VocabularyModel::TextColumn)
        orderBox_->setCurrentIndex(2);
    else
        orderBox_->setCurrentIndex(0);
}

// Without a current cell the row is -1, and the result is empty. The table shows the model
// directly, with no sorting layer between, so a view row is also an index into rows().
std::optional<std::size_t> Vocabulary::currentHeadword() const {
    const int row = table_->currentIndex().row();
    if (row < 0 || row >= model_->rowCount())
        return std::nullopt;
    return model_->rows()[static_cast<std::size_t>(row)].headword;
}

void Vocabulary::askForOccurrences() {
    if (const auto headword = currentHeadword())
        emit occurrencesRequested(*headword);
}

void Vocabulary::lookUpAt(const QModelIndex& index) {
    // The double-click signal names only the cell, so the place within it is taken from the
    // pointer, in the viewport's coordinates.
    const QPoint at = table_->viewport()->mapFromGlobal(QCursor::pos());
    const QString word = WordInCell(*table_, index, at);
    if (!word.isEmpty())
        emit lookUpRequested(word);
}

void Vocabulary::showMenu(const QPoint& at) {
    const QModelIndex index = table_->indexAt(at);
    if (!index.isValid())
        return;
    // askForOccurrences goes by the current row, so the row under the pointer has to become
    // current before the menu opens.
    table_->setCurrentIndex(index);
    const VocabularyTexts& texts = VocabularyTextsFor(language_);
    QMenu menu(this);
    QAction* occurrences = menu.addAction(FromCore(texts.ShowOccurrences));
    const QString word = WordInCell(*table_, index, at);
    QAction* lookUp = menu.addAction(FromCore(texts.LookUp) + QStringLiteral(" ") + word);
    lookUp->setEnabled(!word.isEmpty());
    // The result is null when the menu is dismissed, which matches neither action.
    QAction* chosen = menu.exec(table_->viewport()->mapToGlobal(at));
    if (chosen == occurrences)
        askForOccurrences();
    else if (chosen == lookUp)
        emit lookUpRequested(word);
}

void Vocabulary::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // TableRow is Controls[3], so the table's row must stay fourth there, or another control's
    // rectangle would be used here.
    GrowWithWindow(*table_, TableRow.rect, Frame.frame, *this);
}

void Vocabulary::placeBeside(QWidget& reading) {
    // Kept without ownership for closeByKey, so the reading window must outlive any use of Escape
    // here.
    reading_ = &reading;
    PlaceBesideReading(*this, reading);
}

} // namespace quarvel
