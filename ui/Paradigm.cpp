// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paradigm.h"

#include "Accessibility.h"
#include "AnalysisWords.h"
#include "BesideReading.h"
#include "Cp1252.h"
#include "KeyPreview.h"
#include "Layout.h"
#include "ParadigmHeadings.h"
#include "VowelMarks.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <optional>
#include <string_view>

namespace quarvel {

namespace {

using namespace layout;
using enum layout::ScrollBar;

// The client area before a table is shown; the window is sized to its table and placed beside
// the reading window when it opens.
constexpr Window Frame{"Paradigm", {0, 0, 6600, 7200}, {}};

// clang-format off
constexpr Control Controls[] = {
 //  name          left, top, width, height  back   text   font    scroll  tab shown
    {"PartsLabel", {120, 60, 6360, 360},     {},    {},    Bold10, NoBar,  NoTab, Shown},
    {"FormTabs",   {120, 480, 6360, 6600},   {},    {},    {},     NoBar,  0, Shown},
};
// clang-format on

// The layout table's row of a control.
constexpr const Control& RowNamed(std::string_view name) {
    for (const Control& row : Controls)
        if (name == row.name)
            return row;
    throw "no such control";
}

// Room between the reading window and this one, in pixels; the least size it is narrowed to.
constexpr int Gap = 8;
constexpr int LeastWidth = 240;
constexpr int LeastHeight = 160;
// Room above and below a row's line, and at either side of a cell's text.
constexpr int RowPadding = 6;
constexpr int CellPadding = 12;
// The looked-up form's cell.
const QColor LookedUpBackground(255, 255, 160);

// The blank the layout table leaves around the pages, right and below as at the left.
QSize Border() {
    const QRect tabs = layout::Pixels(RowNamed("FormTabs").rect);
    return {2 * tabs.left(), tabs.top() + tabs.left()};
}

// A window of the size in one of the rooms beside the reading window (0 right of it, 1 left,
// 2 below, 3 above), against the reading window and level with its top or its left edge as far
// as the room lets it; no larger than the room.
QRect InRoom(const QRect& reading, const QRect& room, int side, QSize size) {
    size = size.boundedTo(QSize(std::max(0, room.width()), std::max(0, room.height())));
    const int x = side == 0   ? room.left()
                  : side == 1 ? room.right() + 1 - size.width()
                              : std::clamp(reading.left(), room.left(),
                                           std::max(room.left(), room.right() + 1 - size.width()));
    const int y = side == 2   ? room.top()
                  : side == 3 ? room.bottom() + 1 - size.height()
                              : std::clamp(reading.top(), room.top(),
                                           std::max(room.top(), room.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

} // namespace

FormTable::FormTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("FormTable"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    // A cell of several forms is one line, and its column as wide as it: nothing is cut short.
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    const int line = fontMetrics().height() + RowPadding;
    verticalHeader()->setMinimumSectionSize(line);
    verticalHeader()->setDefaultSectionSize(line);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
}

void FormTable::fitContents() {
    ensurePolished();
    // Measured by the font alone, which is what the cells are drawn in (the looked-up ones bold):
    // asking the delegate for every cell's size would cost more than filling the table.
    const QFontMetrics plain(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    for (int column = 0; column < columnCount(); ++column) {
        int widest = -1;
        for (int row = 0; row < rowCount(); ++row) {
            const QTableWidgetItem* cell = item(row, column);
            if (cell == nullptr || cell->text().isEmpty())
                continue;
            // A cell across the row fills its column without asking for its width.
            if (columnSpan(row, column) > 1) {
                widest = std::max(widest, 0);
                continue;
            }
            const QFontMetrics& metrics = cell->font().bold() ? bold : plain;
            widest = std::max(widest, metrics.horizontalAdvance(cell->text()));
        }
        setColumnHidden(column, widest < 0);
        if (widest >= 0)
            setColumnWidth(column, std::max(horizontalHeader()->sectionSizeHint(column),
                                            widest + CellPadding));
    }
}

QSize FormTable::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {verticalHeader()->sizeHint().width() + horizontalHeader()->length() + frame,
            horizontalHeader()->sizeHint().height() + verticalHeader()->length() + frame};
}

QSize FormTable::minimumSizeHint() const {
    return {LeastWidth / 2, 4 * verticalHeader()->defaultSectionSize()};
}

Paradigm::Paradigm() {
    createControls();
    placeWindow();
    connectKeys();
    NameForAccessibility(this);
}

void Paradigm::createControls() {
    partsLabel_ = Named(new QLabel(this), "PartsLabel");
    formTabs_ = Named(new QTabWidget(this), "FormTabs");
    layout::PlaceControls(*this, Controls);
    partsLabel_->setTextFormat(Qt::PlainText);
    formTabs_->setDocumentMode(true);
    formTabs_->setTabBarAutoHide(true);
    formTabs_->setFocusPolicy(Qt::NoFocus);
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

QTableWidget* Paradigm::formTable() const {
    return qobject_cast<QTableWidget*>(formTabs_->currentWidget());
}

std::vector<FormTable*> Paradigm::formPages() const {
    std::vector<FormTable*> pages;
    for (int i = 0; i < formTabs_->count(); ++i)
        pages.push_back(qobject_cast<FormTable*>(formTabs_->widget(i)));
    return pages;
}

void Paradigm::showTable(const std::string& key, const ParadigmTable& table,
                         std::int16_t language) {
    key_ = key;
    table_ = table;
    fillPages();
    setLanguage(language);
    markLookedUp();
    fitToTable();
}

void Paradigm::fillPages() {
    // A title row (no cells) begins a page of its own.
    pages_.clear();
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
        const ParadigmRow& cells = table_.rows[row];
        if (cells.cells.empty() || pages_.empty())
            pages_.push_back({});
        if (cells.cells.empty())
            pages_.back().title = cells.heading.empty() ? std::string() : cells.heading.front();
        else
            pages_.back().rows.push_back(row);
    }
    if (pages_.empty())
        pages_.push_back({});
    // The pages of the last table serve again, emptied: making a table costs more than filling it.
    const int wanted = static_cast<int>(pages_.size());
    while (formTabs_->count() > wanted) {
        QWidget* page = formTabs_->widget(formTabs_->count() - 1);
        formTabs_->removeTab(formTabs_->count() - 1);
        delete page;
    }
    const bool added = formTabs_->count() < wanted;
    while (formTabs_->count() < wanted)
        formTabs_->addTab(new FormTable(formTabs_), QString());
    // A new page is described for a screen reader as the others are.
    if (added)
        NameForAccessibility(this);
    const std::vector<FormTable*> pages = formPages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        pages[p]->clearSpans();
        pages[p]->clear();
        pages[p]->setCurrentItem(nullptr);
        fillPage(*pages[p], pages_[p]);
    }
}

void Paradigm::fillPage(FormTable& page, const Page& rows) {
    // As many columns as the table names, or as its longest row fills where it names fewer (a
    // table of rows without column headings is shown as a list).
    std::size_t columns = std::max<std::size_t>(1, table_.columns.size());
    for (std::size_t row : rows.rows)
        columns = std::max(columns, table_.rows[row].cells.size());
    page.setColumnCount(static_cast<int>(columns));
    page.setRowCount(static_cast<int>(rows.rows.size()));
    for (int row = 0; row < page.rowCount(); ++row) {
        const std::vector<ParadigmCell>& cells = table_.rows[rows.rows[row]].cells;
        // A single cell stands for the whole row (the adverbs).
        if (columns > 1 && cells.size() == 1)
            page.setSpan(row, 0, 1, page.columnCount());
        for (std::size_t column = 0; column < cells.size(); ++column)
            page.setItem(row, static_cast<int>(column),
                         new QTableWidgetItem(FromCore(cells[column].text)));
    }
}

void Paradigm::markLookedUp() {
    QFont bold = font();
    bold.setBold(true);
    // The first looked-up form's page is on show and its cell current, so that a screen reader
    // starts there.
    int firstPage = -1;
    const std::vector<FormTable*> pages = formPages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        FormTable& page = *pages[p];
        for (int row = 0; row < page.rowCount(); ++row) {
            const std::vector<ParadigmCell>& cells = table_.rows[pages_[p].rows[row]].cells;
            for (std::size_t column = 0; column < cells.size(); ++column) {
                QTableWidgetItem* item = page.item(row, static_cast<int>(column));
                if (!cells[column].lookedUp || item == nullptr)
                    continue;
                item->setBackground(LookedUpBackground);
                item->setFont(bold);
                if (firstPage < 0) {
                    firstPage = static_cast<int>(p);
                    page.setCurrentItem(item);
                }
            }
        }
    }
    for (FormTable* page : pages)
        if (page->currentItem() == nullptr && page->rowCount() > 0)
            page->setCurrentCell(0, 0);
    formTabs_->setCurrentIndex(std::max(0, firstPage));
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
    const std::vector<FormTable*> pages = formPages();
    for (std::size_t p = 0; p < pages.size() && p < pages_.size(); ++p) {
        formTabs_->setTabText(static_cast<int>(p), full(pages_[p].title));
        headPage(*pages[p], pages_[p]);
    }
}

void Paradigm::headPage(FormTable& page, const Page& rows) {
    auto full = [this](const std::string& word) {
        return FromCore(std::string(HeadingTitle(word, language_)));
    };
    for (int column = 0; column < page.columnCount(); ++column)
        page.setHorizontalHeaderItem(
            column, new QTableWidgetItem(static_cast<std::size_t>(column) < table_.columns.size()
                                             ? full(table_.columns[column])
                                             : QString()));
    for (int row = 0; row < page.rowCount(); ++row) {
        const std::vector<std::string>& heading = table_.rows[rows.rows[row]].heading;
        // On screen the page's tab says what the headings of its rows leave out; a screen
        // reader, which reads a cell with its row's heading, hears the heading whole.
        std::vector<std::string> shown;
        for (const std::string& word : heading)
            if (word != rows.title)
                shown.push_back(word);
        if (shown.empty())
            shown = heading;
        auto* item = new QTableWidgetItem(FromCore(PrintAnalysis(shown, language_)));
        item->setData(Qt::AccessibleTextRole, FromCore(PrintAnalysis(heading, language_)));
        page.setVerticalHeaderItem(row, item);
        const std::vector<ParadigmCell>& cells = table_.rows[rows.rows[row]].cells;
        for (std::size_t column = 0; column < cells.size(); ++column)
            if (QTableWidgetItem* cell = page.item(row, static_cast<int>(column));
                cell != nullptr && cells[column].lookedUp)
                cell->setData(Qt::AccessibleDescriptionRole, full("lookedup"));
    }
    page.fitContents();
}

void Paradigm::fitToTable() {
    QSize tabs = formTabs_->sizeHint();
    for (FormTable* page : formPages())
        tabs = tabs.expandedTo(page->sizeHint());
    // Every tab in sight, none behind the tab bar's scroll buttons.
    if (formTabs_->count() > 1)
        tabs.setWidth(std::max(tabs.width(), formTabs_->tabBar()->sizeHint().width()));
    const QSize client(std::max(tabs.width(), partsLabel_->sizeHint().width()), tabs.height());
    resize(client + Border());
}

void Paradigm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The pages take the whole window but for the layout table's border.
    const QRect tabs = layout::Pixels(RowNamed("FormTabs").rect);
    formTabs_->setGeometry(QRect(tabs.topLeft(), size() - Border()));
    partsLabel_->resize(formTabs_->width(), partsLabel_->height());
}

void Paradigm::placeBeside(QWidget& reading) {
    reading_ = &reading;
    PlaceBesideReading(*this, reading);
}

QRect PlaceBeside(const QRect& reading, const QSize& frame, const QRect& screen) {
    // The room right, left, below and above the reading window, the gap left out.
    const QRect rooms[] = {
        QRect(QPoint(reading.right() + 1 + Gap, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(reading.left() - Gap - 1, screen.bottom())),
        QRect(QPoint(screen.left(), reading.bottom() + 1 + Gap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(screen.right(), reading.top() - Gap - 1)),
    };
    auto placed = [&](int side, QSize size) { return InRoom(reading, rooms[side], side, size); };
    auto area = [](const QRect& r) { return r.width() * r.height(); };
    std::optional<QRect> best;
    for (int side = 0; side < 4; ++side) {
        const QRect place = placed(side, frame);
        if (place.size() == frame)
            return place;
        if (place.width() >= LeastWidth && place.height() >= LeastHeight &&
            (!best || area(place) > area(*best)))
            best = place;
    }
    if (best)
        return *best;
    // No room beside it worth the name: against the screen's right edge, over the reading.
    const QSize size = frame.boundedTo(screen.size());
    return {std::max(screen.left(), screen.right() + 1 - size.width()),
            std::clamp(reading.top(), screen.top(), screen.bottom() + 1 - size.height()),
            size.width(), size.height()};
}

} // namespace quarvel
