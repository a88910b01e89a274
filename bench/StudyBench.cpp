// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary and the occurrences: the map of the reading built (its time beside reading its
// four files, and the heap it keeps), then, with the map there, the vocabulary window opened on
// the largest paragraph, moved to another paragraph, and the occurrences of the most frequent
// headword listed, each set into its window and drawn, beside its floor: the same texts, made
// beforehand, shown by the same kind of table over a model that only hands them out. On the
// shipped reading and on the 21 x 500 KB reading with the 50,000-headword index (the shipped
// index, lexicon and form file at its end, so that the text's words have their headwords). The
// checks say whether each step was drawn within one frame of a 60 Hz screen, two on the larger.
//
//   quarvel_bench_study [--data=FOLDER] [--large=FOLDER] [--repetitions=N]

#include "DataFiles.h"
#include "DataSets.h"
#include "Floors.h"
#include "FormOffsets.h"
#include "LookupBenchData.h"
#include "Occurrences.h"
#include "RatioTable.h"
#include "StudyMap.h"
#include "Vocabulary.h"
#include "VocabularyModel.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QTableView>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double FrameMs = 1000.0 / 60;
const char* const MapFiles[] = {"quarvel.txt", "quahdwds.dat", "qualex.txt", "quaforms.dat"};

// Texts made beforehand, handed out as they are: the floor's model.
class Texts : public QAbstractTableModel {
public:
    void take(std::vector<std::vector<QString>> cells) {
        beginResetModel();
        cells_ = std::move(cells);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(cells_.size()); }
    int columnCount(const QModelIndex& = {}) const override {
        return cells_.empty() ? 0 : static_cast<int>(cells_.front().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    }

private:
    std::vector<std::vector<QString>> cells_;
};

std::vector<std::vector<QString>> CellsOf(const QAbstractItemModel& model) {
    std::vector<std::vector<QString>> cells(static_cast<std::size_t>(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            cells[static_cast<std::size_t>(r)].push_back(model.index(r, c).data().toString());
    return cells;
}

double Ms(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

std::function<std::string()> WithinFrames(const std::function<void()>& work, int frames) {
    return [work, frames] {
        const double ms = Ms(work);
        return ms <= frames * FrameMs ? std::string()
                                      : std::to_string(ms) + " ms, more than " +
                                            std::to_string(frames) + " frame(s)";
    };
}

// The largest paragraph by its Latin text, and the headword whose words stand most often.
int LargestParagraph(const quarvel::StudyMap& map) {
    std::size_t best = 0;
    for (std::size_t p = 1; p < map.paragraphs.size(); ++p)
        if (map.paragraphs[p].latin.size() > map.paragraphs[best].latin.size())
            best = p;
    return static_cast<int>(best + 1);
}

std::size_t MostFrequent(const quarvel::StudyMap& map) {
    return static_cast<std::size_t>(std::max_element(map.counts.begin(), map.counts.end()) -
                                    map.counts.begin());
}

// The map built once: its time beside reading its files, and the heap it holds.
std::vector<quarvel::bench::Figure> BuildFigures(const std::string& name,
                                                 std::shared_ptr<quarvel::StudyMap>& map) {
    quarvel::WorkingFolder folder;
    // The heap in use, the blocks that malloc maps on their own included.
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const std::size_t before = inUse();
    double ms = Ms([&] { map = std::make_shared<quarvel::StudyMap>(quarvel::BuildStudyMap(folder)); });
    const double heapMb = static_cast<double>(inUse() - before) / (1 << 20);
    std::size_t places = 0;
    for (const quarvel::MappedWord& word : map->text->Words())
        places += word.occurrences.size();
    std::printf("%s: map built in %.1f ms (first build), holding %.1f MB of heap: %zu words, "
                "%zu headwords, %zu places\n",
                name.c_str(), ms, heapMb, map->text->Words().size(),
                map->text->Headwords().size(), places);
    quarvel::bench::Figure build;
    build.label = name + ": map of the reading built";
    build.passes = 1;
    build.run = [] {
        quarvel::WorkingFolder again;
        quarvel::BuildStudyMap(again);
    };
    build.floors = {[] {
        for (const char* file : MapFiles)
            quarvel::bench::ReadFile(file);
    }};
    build.reason = "reported, no target: it runs on a thread of its own, the window answering";
    return {build};
}

} // namespace

namespace {

// The three steps a user waits for with the map there, each beside its floor.
struct Windows {
    quarvel::Vocabulary vocabulary;
    quarvel::Occurrences occurrences;
    QTableView floorView;
    Texts floorTexts;
};

void Draw(QTableView* table) {
    table->viewport()->repaint();
}

// The floor of a step: the texts set into the plain table, its columns fitted as the window
// fits its own, and drawn.
std::function<void()> FloorOf(Windows& w, std::vector<std::vector<QString>> cells,
                              bool allColumns) {
    return [&w, cells = std::move(cells), allColumns] {
        w.floorTexts.take(cells);
        if (allColumns) {
            w.floorView.resizeColumnsToContents();
        } else {
            for (int column = 0; column < 3; ++column)
                w.floorView.resizeColumnToContents(column);
        }
        Draw(&w.floorView);
    };
}

quarvel::bench::Figure StepFigure(const std::string& label, const std::function<void()>& step,
                                  std::function<void()> floor, int frames) {
    return {label, step, {}, {std::move(floor)}, 0, "", 5, WithinFrames(step, frames)};
}

// The vocabulary opened on the largest paragraph and moved to the next one and back.
std::vector<quarvel::bench::Figure> VocabularyFigures(
    const std::string& name, const std::shared_ptr<const quarvel::StudyMap>& map, Windows& w,
    int frames) {
    const int largest = LargestParagraph(*map);
    const int other = largest % static_cast<int>(map->paragraphs.size()) + 1;
    auto open = [&w, map, largest] {
        w.vocabulary.showParagraph(map, largest);
        Draw(w.vocabulary.table());
    };
    open();
    const auto cells = CellsOf(w.vocabulary.model());
    auto shown = std::make_shared<int>(largest);
    auto move = [&w, map, largest, other, shown] {
        *shown = *shown == largest ? other : largest;
        w.vocabulary.showParagraph(map, *shown);
        Draw(w.vocabulary.table());
    };
    return {StepFigure(name + ": vocabulary of paragraph " + std::to_string(largest) + " (" +
                           std::to_string(cells.size()) + " rows)",
                       open, FloorOf(w, cells, true), frames),
            StepFigure(name + ": vocabulary moved to another paragraph", move,
                       FloorOf(w, cells, true), frames)};
}

// The places of the most frequent headword listed.
quarvel::bench::Figure OccurrencesFigure(const std::string& name,
                                         const std::shared_ptr<const quarvel::StudyMap>& map,
                                         Windows& w, int frames) {
    const std::size_t frequent = MostFrequent(*map);
    auto list = [&w, map, frequent] {
        w.occurrences.showHeadword(map, frequent);
        Draw(w.occurrences.table());
    };
    list();
    const auto cells = CellsOf(w.occurrences.model());
    return StepFigure(name + ": occurrences of " + map->text->Headwords()[frequent].key + " (" +
                          std::to_string(cells.size()) + " rows)",
                      list, FloorOf(w, cells, false), frames);
}

using quarvel::bench::ReadAll;
using quarvel::bench::Write;

// The blocks of a form file, without the offset table at its head: a table is read only there.
std::string FormBlocks(const std::string& path) {
    std::string file = ReadAll(path);
    if (!file.starts_with(quarvel::OffsetTableHead))
        return file;
    const std::size_t headEnd = file.find('\n');
    std::string_view head = std::string_view(file).substr(0, headEnd);
    if (head.ends_with('\r'))
        head.remove_suffix(1);
    const std::optional<quarvel::OffsetTableHeadLine> table = quarvel::ParseOffsetTableHead(head);
    if (!table || headEnd == std::string::npos)
        throw std::runtime_error(path + ": the head of its offset table cannot be read");
    return file.substr(headEnd + 1 + table->pairs * quarvel::OffsetEntryBytes);
}

// What the large reading is made from: when it is the same, the files in the folder are kept.
std::string LargeStamp(const std::string& dictionary, const std::string& shipped) {
    std::string stamp = "large reading 2\n" + ReadAll(dictionary + "/made-from");
    for (const char* file : {"quarvel.txt", "quahdwds.dat", "qualex.txt", "quaforms.dat"})
        stamp += std::string(file) + " " +
                 std::to_string(std::filesystem::file_size(shipped + "/" + file)) + " " +
                 std::to_string(std::filesystem::last_write_time(shipped + "/" + file)
                                    .time_since_epoch()
                                    .count()) +
                 "\n";
    return stamp;
}

// The large reading: the long paragraphs, the 50,000 made-up headwords and the shipped index,
// lexicon and form file after them, the form file with one offset table for all its blocks, as
// the generator writes it. Made again when what it is made from has changed.
void WriteLarge(const std::string& folder, const std::string& shipped) {
    const std::string dictionary = folder + "/dictionary";
    quarvel::bench::WriteDictionary(dictionary, 50000);
    const std::string stamp = LargeStamp(dictionary, shipped);
    const std::string stampFile = folder + "/made-from";
    if (std::filesystem::exists(stampFile) && ReadAll(stampFile) == stamp)
        return;
    std::filesystem::remove(stampFile);
    quarvel::bench::WriteLongParagraphs(folder);
    const std::string index =
        ReadAll(dictionary + "/quahdwds.dat") + ReadAll(shipped + "/quahdwds.dat");
    Write(folder + "/quahdwds.dat", index);
    Write(folder + "/qualex.txt",
          ReadAll(dictionary + "/qualex.txt") + ReadAll(shipped + "/qualex.txt"));
    const auto pairs = static_cast<std::size_t>(std::count(index.begin(), index.end(), '\n') / 2);
    Write(folder + "/quaforms.dat",
          quarvel::WithOffsetTable(FormBlocks(dictionary + "/quaforms.dat") +
                                       FormBlocks(shipped + "/quaforms.dat"),
                                   {pairs, index.size()}));
    Write(stampFile, stamp);
}

// The figures of one reading, the one in the current folder.
int RunSet(const std::string& name, int repetitions) {
    std::shared_ptr<quarvel::StudyMap> map;
    std::vector<quarvel::bench::Figure> figures = BuildFigures(name, map);
    Windows windows;
    windows.vocabulary.show();
    windows.occurrences.show();
    QApplication::processEvents();
    const int frames = name == "shipped" ? 1 : 2;
    windows.floorView.setModel(&windows.floorTexts);
    windows.floorView.resize(windows.vocabulary.table()->size());
    windows.floorView.show();
    QApplication::processEvents();
    for (quarvel::bench::Figure& f : VocabularyFigures(name, map, windows, frames))
        figures.push_back(std::move(f));
    figures.push_back(OccurrencesFigure(name, map, windows, frames));
    return quarvel::bench::RunAndTabulate(figures, repetitions, "");
}

} // namespace

int main(int argc, char** argv) {
    int repetitions = 7;
    std::string data = QUARVEL_SHIPPED_DATA;
    std::string large = std::filesystem::temp_directory_path() / "quarvel-bench-study";
    for (int i = 1; i < argc; ++i) {
        // The folders are made absolute: the figures move the current folder from one to the other.
        if (std::strncmp(argv[i], "--repetitions=", 14) == 0)
            repetitions = std::max(1, std::atoi(argv[i] + 14));
        else if (std::strncmp(argv[i], "--data=", 7) == 0)
            data = std::filesystem::absolute(argv[i] + 7);
        else if (std::strncmp(argv[i], "--large=", 8) == 0)
            large = std::filesystem::absolute(argv[i] + 8);
        else {
            std::fprintf(stderr, "usage: %s [--data=FOLDER] [--large=FOLDER] [--repetitions=N]\n",
                         argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        WriteLarge(large, data);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "quarvel_bench_study: the large reading cannot be made: %s\n",
                     fault.what());
        return 1;
    }
    int failed = 0;
    const std::pair<std::string, std::string> sets[] = {{"shipped", data}, {"21 x 500 KB", large}};
    for (const auto& [name, folder] : sets) {
        // A fault of a set's files is named, and the set counts as failed.
        try {
            if (!QDir::setCurrent(QString::fromStdString(folder)))
                throw std::runtime_error(folder + ": cannot be made the current folder");
            failed += RunSet(name, repetitions);
        } catch (const std::exception& fault) {
            std::fprintf(stderr, "quarvel_bench_study: %s: %s\n", name.c_str(), fault.what());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
