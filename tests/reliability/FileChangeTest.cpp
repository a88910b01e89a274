// SPDX-License-Identifier: GPL-3.0-or-later
// A data file changed on disk while the program reads it: shrunk, cut to nothing, grown, replaced
// by another file or deleted between two actions, or while a reader holds it open. Each gives the
// old text, the new text or a message, and never a signal: the reader only reads.

#include "GoodData.h"
#include "Script.h"
#include "TempFolder.h"

#include "DataFileError.h"
#include "DataFiles.h"
#include "LineReader.h"
#include "ParagraphReader.h"
#include "Reading.h"
#include "Recorders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace quarvel::reliability {
namespace {

namespace fs = std::filesystem;

// Paragraphs of about 100 KB each, so that a reader holds only part of the file at a time.
std::string LongParagraphs(int count, char letter) {
    std::string file;
    for (int n = 1; n <= count; ++n) {
        file += "note " + std::to_string(n) + "\r\n#\r\n";
        for (int line = 0; line < 2000; ++line)
            file += std::string(48, letter) + "\r\n";
        file += "*\r\n";
    }
    return file;
}

enum class Change { Shrink, Truncate, Grow, Replace, Delete };

struct Row {
    const char* name;
    Change change;
};

const Row Rows[] = {
    {"Shrunk", Change::Shrink},   {"Truncated", Change::Truncate}, {"Grown", Change::Grow},
    {"Replaced", Change::Replace}, {"Deleted", Change::Delete},
};

void Make(Change change) {
    const std::string name = "quarvel.txt";
    switch (change) {
    case Change::Shrink:
        fs::resize_file(name, fs::file_size(name) / 3);
        break;
    case Change::Truncate:
        fs::resize_file(name, 0);
        break;
    case Change::Grow:
        std::ofstream(name, std::ios::binary | std::ios::app) << LongParagraphs(3, 'g');
        break;
    case Change::Replace:
        TempFolder::Write("new.txt", LongParagraphs(21, 'n'));
        fs::rename("new.txt", name);
        break;
    case Change::Delete:
        fs::remove(name);
        break;
    }
}

class FileChange : public ::testing::TestWithParam<Row> {};

// A reader that has read part of the file reads on after the change: what it hands out is old or
// new bytes, or it ends, or it fails with a message naming the file.
TEST_P(FileChange, WhileAReaderHoldsTheFileOpen) {
    TempFolder dir;
    const std::string old = LongParagraphs(21, 'o');
    TempFolder::Write("quarvel.txt", old);
    WorkingFolder folder;
    LineReader reader(folder, "quarvel.txt", ShownLine);
    std::size_t lines = 0;
    for (; lines < 3000; ++lines)
        reader.NextLine();
    Make(GetParam().change);
    try {
        while (!reader.AtEnd()) {
            const std::string_view line = reader.NextLine();
            // A line of one letter, or a notes line, whole or cut short where the file now ends.
            const std::size_t head = std::min<std::size_t>(line.size(), 5);
            const bool known = line.empty() || line.find_first_not_of(line[0]) == line.npos ||
                               line.substr(0, head) == std::string_view("note ").substr(0, head);
            EXPECT_TRUE(known) << GetParam().name << ": line " << lines << " is neither old nor new";
            ++lines;
        }
    } catch (const DataFileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("quarvel.txt: ", 0), 0u) << e.what();
    }
}

// The reading steps, jumps back and forward and looks up after the change: each shows a
// paragraph of the old or the new file, or ends with a message naming the file.
TEST_P(FileChange, BetweenTheReadersActions) {
    TempFolder dir;
    TempFolder::Write("quarvel.txt", LongParagraphs(21, 'o'));
    TempFolder::Write("quahdwds.dat", GoodIndex);
    TempFolder::Write("qualex.txt", GoodLexicon);
    TempFolder::Write("preface.doc", GoodPreface);
    WorkingFolder folder;
    const Outcome before = RunScript(folder, "start next*5");
    ASSERT_EQ(before.error, "");
    Make(GetParam().change);
    const Outcome after = RunScript(folder, "start jump:12 back next");
    if (!after.error.empty()) {
        EXPECT_EQ(after.error.rfind("quarvel.txt: ", 0), 0u) << after.error;
    } else {
        // A file that now holds fewer than 12 paragraphs takes no jump to 12: the step back at
        // paragraph 1 does nothing, and the step forward shows paragraph 2.
        const std::string shown = after.shown;
        const char* expected = CountParagraphs(folder) >= 12 ? "12 | note 12\r\n | "
                                                             : "2 | note 2\r\n | ";
        EXPECT_EQ(shown.rfind(expected, 0), 0u) << GetParam().name;
    }
}

// The file rewritten in place to the same size, as "cat new > quarvel.txt" does, while the reading
// holds it open part read: the step forward shows the next paragraph whole of the old file or of
// the new one, never the old bytes buffered joined to the new ones behind them; also when the
// rewrite's last-write time is put back to the old one's, as a copy that keeps times does.
TEST(FileRewrittenInPlace, AStepForwardShowsOneVersionsParagraph) {
    const struct {
        const char* name;
        std::chrono::seconds later; // the new last-write time after the old one
    } rows[] = {{"a last-write time of its own", std::chrono::seconds(1)},
                {"the last-write time put back", std::chrono::seconds(0)}};
    for (const auto& row : rows) {
        TempFolder dir;
        TempFolder::Write("quarvel.txt", LongParagraphs(21, 'o'));
        WorkingFolder folder;
        SharedFlags flags;
        testing::RecordingDisplay display;
        testing::RecordingCaptions titleWindow, mainWindow;
        InterfaceLanguage language(flags, titleWindow, mainWindow);
        Reading reading(flags, language, folder, display, mainWindow);
        reading.StartReading();
        for (int step = 0; step < 3; ++step)
            reading.StepForward();
        {
            // Truncated and written again through the same file, as a shell's redirection does.
            const auto before = fs::last_write_time("quarvel.txt");
            std::ofstream("quarvel.txt", std::ios::binary | std::ios::trunc)
                << LongParagraphs(21, 'n');
            fs::last_write_time("quarvel.txt", before + row.later);
        }
        for (int step = 0; step < 3; ++step) {
            reading.StepForward();
            const std::string& latin = display.Text[Box::Latin];
            ASSERT_FALSE(latin.empty()) << row.name;
            const std::string whole = std::string(48, latin[0]) + "\r\n";
            std::string expected;
            for (int line = 0; line < 2000; ++line)
                expected += whole;
            EXPECT_EQ(latin, expected)
                << row.name << ": paragraph " << reading.Para << " joins two versions";
            EXPECT_EQ(latin[0], 'n') << row.name << ": paragraph " << reading.Para;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnDisk, FileChange, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::reliability
