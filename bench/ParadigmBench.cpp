// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the paradigm window on the largest verb of the form file: its block read, its table
// built and set into the window's table and drawn, beside its floor: the same texts set into the
// same table widget and drawn, measured in turn in each repetition. The check says whether the
// window was open within one frame of a 60 Hz screen, and that the window and the floor were
// both drawn: a table whose window is not yet on screen takes a repaint without drawing a cell.
//
//   quarvel_bench_paradigm [--data=FOLDER] [--repetitions=N]

#include "Cp1252.h"
#include "DataFiles.h"
#include "FormFile.h"
#include "Paradigm.h"
#include "ParadigmTable.h"
#include "RatioTable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double FrameMs = 1000.0 / 60;

// The key of the verb with the most analyses in the form file of the current folder.
std::string LargestVerb() {
    std::ifstream in(quarvel::FormFile, std::ios::binary);
    std::string line, key, largest;
    std::size_t lines = 0, most = 0;
    bool verb = false;
    auto close = [&] {
        if (verb && lines > most) {
            most = lines;
            largest = key;
        }
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '@') {
            close();
            key = line.substr(1);
            lines = 0;
            verb = false;
            continue;
        }
        ++lines;
        verb = verb || line.ends_with(" ind");
    }
    close();
    return largest;
}

// Shows a window and waits, a second at most, until the X server has it on screen.
bool ShowOnScreen(QWidget& window) {
    window.show();
    QElapsedTimer waited;
    waited.start();
    auto exposed = [&window] { return window.windowHandle() && window.windowHandle()->isExposed(); };
    while (!exposed() && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return exposed();
}

// The tables whose cells were drawn since the last clear.
class DrawnTables : public QObject {
public:
    DrawnTables() { QApplication::instance()->installEventFilter(this); }
    bool drew(const QTableWidget* table) const { return drawn_.contains(table); }
    void clear() { drawn_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (const auto* table = qobject_cast<const QTableWidget*>(watched->parent()))
                if (watched == table->viewport())
                    drawn_.insert(table);
        return false;
    }

private:
    std::set<const QTableWidget*> drawn_;
};

// What is wrong when the table of the figure or the floor's was not drawn.
std::string NotDrawn(const DrawnTables& drawn, const QTableWidget* figure, const QTableWidget* floor) {
    if (!drawn.drew(figure))
        return "the window's table was not drawn";
    return drawn.drew(floor) ? std::string() : "the floor's table was not drawn";
}

// The table's texts as the window shows them, set the plain way.
struct Texts {
    QStringList columns, rows;
    std::vector<QStringList> cells;
};

Texts TextsOfTable(const QTableWidget& table) {
    Texts texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts.columns << table.horizontalHeaderItem(c)->text();
    for (int r = 0; r < table.rowCount(); ++r) {
        texts.rows << table.verticalHeaderItem(r)->text();
        QStringList row;
        for (int c = 0; c < table.columnCount(); ++c)
            row << (table.item(r, c) ? table.item(r, c)->text() : QString());
        texts.cells.push_back(row);
    }
    return texts;
}

// The texts of every page of the window, the page on show first.
std::vector<Texts> TextsOf(const quarvel::Paradigm& window) {
    std::vector<Texts> pages;
    std::vector<quarvel::FormTable*> tables = window.formPages();
    std::stable_partition(tables.begin(), tables.end(), [&window](const QTableWidget* page) {
        return page == window.formTable();
    });
    for (const QTableWidget* table : tables)
        pages.push_back(TextsOfTable(*table));
    return pages;
}

void SetTexts(QTableWidget& table, const Texts& texts) {
    table.clear();
    table.setColumnCount(static_cast<int>(texts.columns.size()));
    table.setRowCount(static_cast<int>(texts.rows.size()));
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            table.setItem(r, c, new QTableWidgetItem(texts.cells[static_cast<std::size_t>(r)][c]));
    table.setHorizontalHeaderLabels(texts.columns);
    table.setVerticalHeaderLabels(texts.rows);
    table.resizeRowsToContents();
}

} // namespace

int main(int argc, char** argv) {
    int repetitions = 15;
    std::string data = QUARVEL_SHIPPED_DATA;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--repetitions=", 14) == 0) {
            repetitions = std::max(1, std::atoi(argv[i] + 14));
        } else if (std::strncmp(argv[i], "--data=", 7) == 0) {
            data = argv[i] + 7;
        } else {
            std::fprintf(stderr, "usage: %s [--data=FOLDER] [--repetitions=N]\n", argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QDir::setCurrent(QString::fromStdString(data));
    const std::string key = LargestVerb();
    if (key.empty()) {
        std::fprintf(stderr, "%s/%s: no verb in the form file\n", data.c_str(), quarvel::FormFile);
        return 1;
    }
    quarvel::WorkingFolder folder;
    const std::string word; // nothing looked up: every cell is read alike
    quarvel::Paradigm window;
    if (!ShowOnScreen(window)) {
        std::fprintf(stderr, "the paradigm window did not come on screen\n");
        return 1;
    }
    DrawnTables drawn;

    auto open = [&] {
        const quarvel::FormBlock block = quarvel::ReadFormBlocks(folder, {key}).front();
        window.showTable(key, quarvel::BuildParadigm(block, word), 0);
        window.formTable()->viewport()->repaint();
    };
    open();
    const std::vector<Texts> texts = TextsOf(window);
    std::size_t rows = 0;
    for (const Texts& page : texts)
        rows += page.rows.size();
    // The floor shows the same texts in bare tables, one a page, the first on show.
    std::vector<std::unique_ptr<QTableWidget>> pages;
    for (std::size_t i = 0; i < texts.size(); ++i)
        pages.push_back(std::make_unique<QTableWidget>());
    pages.front()->resize(window.formTable()->size());
    if (!ShowOnScreen(*pages.front())) {
        std::fprintf(stderr, "the floor's table did not come on screen\n");
        return 1;
    }
    auto fillPages = [&](std::vector<std::unique_ptr<QTableWidget>>& tables) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            SetTexts(*tables[i], texts[i]);
        tables.front()->viewport()->repaint();
    };
    quarvel::bench::Figure figure;
    figure.label = "paradigm window, " + key + " (" + std::to_string(texts.size()) + " pages, " +
                   std::to_string(rows) + " rows)";
    figure.passes = 5;
    figure.target = 3;
    figure.run = open;
    figure.floors = {[&] { fillPages(pages); }};
    figure.check = [&] {
        drawn.clear();
        const auto start = std::chrono::steady_clock::now();
        open();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        fillPages(pages);
        if (ms > FrameMs)
            return "opened in " + std::to_string(ms) + " ms, more than a frame";
        return NotDrawn(drawn, window.formTable(), pages.front().get());
    };
    // The first opening makes the window too and waits for it to come on screen before drawing
    // its table; its floor makes bare table widgets, shows the first of the same size alike and
    // shows the same texts in them.
    std::unique_ptr<quarvel::Paradigm> fresh;
    std::vector<std::unique_ptr<QTableWidget>> bare;
    quarvel::bench::Figure first;
    first.label = "paradigm window made and opened, " + key;
    first.passes = 3;
    first.target = 3;
    first.run = [&] {
        fresh = std::make_unique<quarvel::Paradigm>();
        const quarvel::FormBlock block = quarvel::ReadFormBlocks(folder, {key}).front();
        fresh->showTable(key, quarvel::BuildParadigm(block, word), 0);
        ShowOnScreen(*fresh);
        fresh->formTable()->viewport()->repaint();
    };
    first.floors = {[&] {
        bare.clear();
        for (std::size_t i = 0; i < texts.size(); ++i)
            bare.push_back(std::make_unique<QTableWidget>());
        bare.front()->resize(window.formTable()->size());
        ShowOnScreen(*bare.front());
        fillPages(bare);
    }};
    first.check = [&] {
        drawn.clear();
        first.run();
        first.floors.front()();
        return NotDrawn(drawn, fresh->formTable(), bare.front().get());
    };
    return quarvel::bench::RunAndTabulate({figure, first}, repetitions, "") == 0 ? 0 : 1;
}
