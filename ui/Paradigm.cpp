// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paradigm.h"

#include "Accessibility.h"
#include "AnalysisWords.h"
#include "Cp1252.h"
#include "KeyPreview.h"
#include "Layout.h"
#include "ParadigmHeadings.h"
#include "VowelMarks.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>

#include <algorithm>
#include <string_view>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// The client area; the window is placed beside the reading window when it opens.
constexpr Window Frame{"Paradigm", {0, 0, 6600, 7200}, {}};

// clang-format off
constexpr Control Controls[] = {
 //  name          left, top, width, height  back   text   font    scroll  tab shown
    {"PartsLabel", {120, 60, 6360, 360},     {},    {},    Bold10, NoBar,  NoTab, Shown},
    {"FormTable",  {120, 480, 6360, 6600},   White, Black, {},     NoBar,  0, Shown},
};
// clang-format on

// The layout table's row of a control.
constexpr const Control& RowNamed(std::string_view name) {
    for (const Control& row : Controls)
        if (name == row.name)
            return row;
    throw "no such control";
}

// Room between the reading window and this one, and above and below a row's line, in pixels.
constexpr int Gap = 8;
constexpr int RowPadding = 6;
// The looked-up form's cell.
const QColor LookedUpBackground(255, 255, 160);

} // namespace

Paradigm::Paradigm() {
    createControls();
    placeWindow();
    connectKeys();
    NameForAccessibility(this);
}

void Paradigm::createControls() {
    partsLabel_ = Named(new QLabel(this), "PartsLabel");
    formTable_ = Named(new QTableWidget(this), "FormTable");
    layout::PlaceControls(*this, Controls);
    partsLabel_->setTextFormat(Qt::PlainText);
    formTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    formTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    formTable_->setTabKeyNavigation(false);
    // Rows as high as a line of text; a cell of several forms wraps between them.
    formTable_->setWordWrap(true);
    const int line = formTable_->fontMetrics().height() + RowPadding;
    formTable_->verticalHeader()->setMinimumSectionSize(line);
    formTable_->verticalHeader()->setDefaultSectionSize(line);
    formTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    formTable_->setFocus();
}

void Paradigm::placeWindow() {
    setObjectName(QString::fromLatin1(Frame.name));
    layout::PlaceWindow(*this, Frame);
}

void Paradigm::connectKeys() {
    auto* preview = new KeyPreview(*this);
    connect(preview, &KeyPreview::keyDown, this, &Paradigm::keyDown);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &Paradigm::closeByKey);
}

void Paradigm::closeByKey() {
    hide();
    if (reading_ && reading_->isVisible())
        reading_->activateWindow();
}

void Paradigm::showTable(const std::string& key, const ParadigmTable& table,
                         std::int16_t language) {
    key_ = key;
    table_ = table;
    language_ = language;
    fillCells();
    setLanguage(language);
    formTable_->scrollToTop();
    // The first looked-up form is the current cell, so that a screen reader starts there.
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
        const std::vector<ParadigmCell>& cells = table_.rows[row].cells;
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [](const ParadigmCell& cell) { return cell.lookedUp; });
        if (found != cells.end()) {
            formTable_->setCurrentCell(static_cast<int>(row),
                                       static_cast<int>(found - cells.begin()));
            formTable_->scrollToItem(formTable_->currentItem());
            return;
        }
    }
    formTable_->setCurrentCell(0, 0);
}

void Paradigm::fillCells() {
    QTableWidget& table = *formTable_;
    table.clearSpans();
    table.clear();
    table.setColumnCount(static_cast<int>(table_.columns.size()));
    table.setRowCount(static_cast<int>(table_.rows.size()));
    QFont bold = table.font();
    bold.setBold(true);
    for (int row = 0; row < table.rowCount(); ++row) {
        const ParadigmRow& cells = table_.rows[static_cast<std::size_t>(row)];
        if (table.columnCount() > 1 && cells.cells.size() < table_.columns.size())
            table.setSpan(row, 0, 1, table.columnCount());
        for (std::size_t column = 0; column < cells.cells.size(); ++column) {
            const ParadigmCell& cell = cells.cells[column];
            auto* item = new QTableWidgetItem(FromCore(cell.text));
            if (cell.lookedUp) {
                item->setBackground(LookedUpBackground);
                item->setFont(bold);
            }
            table.setItem(row, static_cast<int>(column), item);
        }
        if (cells.cells.empty()) {
            auto* title = new QTableWidgetItem;
            title->setFont(bold);
            table.setItem(row, 0, title);
        }
    }
}

void Paradigm::setLanguage(std::int16_t language) {
    language_ = language;
    auto full = [language](const std::string& word) {
        return FromCore(std::string(HeadingTitle(word, language)));
    };
    std::string headword = key_;
    ExpandVowelMarks(headword);
    while (!headword.empty() && (headword.back() == ',' || headword.back() == ' '))
        headword.pop_back();
    setWindowTitle(full("paradigm") + QStringLiteral(": ") + FromCore(headword));
    // A verb is headed by its principal parts, another word by the forms a dictionary gives.
    std::string parts;
    for (const std::string& part : table_.principalParts)
        parts += (parts.empty() ? "" : ", ") + part;
    if (parts.empty())
        partsLabel_->setText(FromCore(headword));
    else if (table_.kind == ParadigmKind::Verb)
        partsLabel_->setText(full("parts") + QStringLiteral(": ") + FromCore(parts));
    else
        partsLabel_->setText(FromCore(parts));
    QStringList columns;
    for (const std::string& column : table_.columns)
        columns << full(column);
    formTable_->setHorizontalHeaderLabels(columns);
    const QString lookedUp = full("lookedup");
    std::string group;
    for (int row = 0; row < formTable_->rowCount(); ++row) {
        const ParadigmRow& cells = table_.rows[static_cast<std::size_t>(row)];
        auto* heading = new QTableWidgetItem;
        if (cells.cells.empty()) {
            group = cells.heading.front();
            formTable_->item(row, 0)->setText(full(group));
        } else {
            // On screen the group's title row says what the headings of its rows leave out; a
            // screen reader, which reads a cell with its row's heading, hears the heading whole.
            std::vector<std::string> shown;
            for (const std::string& word : cells.heading)
                if (word != group)
                    shown.push_back(word);
            if (shown.empty())
                shown = cells.heading;
            heading->setText(FromCore(PrintAnalysis(shown, language)));
            heading->setData(Qt::AccessibleTextRole,
                             FromCore(PrintAnalysis(cells.heading, language)));
        }
        formTable_->setVerticalHeaderItem(row, heading);
        for (std::size_t column = 0; column < cells.cells.size(); ++column)
            if (cells.cells[column].lookedUp)
                formTable_->item(row, static_cast<int>(column))
                    ->setData(Qt::AccessibleDescriptionRole, lookedUp);
    }
    if (isVisible())
        formTable_->resizeRowsToContents();
}

void Paradigm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The table takes what the window grows by beyond the size its layout table gives it.
    const QRect table = layout::Pixels(RowNamed("FormTable").rect);
    const QSize client = layout::Pixels(Frame.frame).size();
    formTable_->resize(std::max(table.width(), table.width() + width() - client.width()),
                       std::max(table.height(), table.height() + height() - client.height()));
    partsLabel_->resize(formTable_->width(), partsLabel_->height());
}

void Paradigm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The columns have their widths now; a cell too long for its column wraps.
    formTable_->resizeRowsToContents();
}

void Paradigm::placeBeside(QWidget& reading) {
    reading_ = &reading;
    const QScreen* screen = reading.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    const QSize frame = frameGeometry().size();
    move(PlaceBeside(reading.frameGeometry(), frame, available));
}

QPoint PlaceBeside(const QRect& reading, const QSize& frame, const QRect& screen) {
    const int top =
        std::max(screen.top(), std::min(reading.top(), screen.bottom() + 1 - frame.height()));
    const int right = reading.right() + 1 + Gap;
    if (right + frame.width() <= screen.right() + 1)
        return {right, top};
    const int left = reading.left() - Gap - frame.width();
    if (left >= screen.left())
        return {left, top};
    return {std::max(screen.left(), screen.right() + 1 - frame.width()), top};
}

} // namespace quarvel
