// SPDX-License-Identifier: GPL-3.0-or-later
// Each of the four data files missing, a folder in its place, unreadable, failing to read, or
// empty, in a real folder on disk that the test works in: the row runs the action that reads the
// file and states what must be on show or which message must end the run.

#include "GoodData.h"
#include "Script.h"
#include "TempFolder.h"
#include "Unprivileged.h"

#include "DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace quarvel::reliability {
namespace {

namespace fs = std::filesystem;

// ReadFails: the name leads to /proc/self/mem, which opens but whose first read fails with EIO,
// as a damaged disk would.
enum class Fault { None, Missing, Folder, Unreadable, ReadFails, Empty };

struct Row {
    const char* name;
    const char* file;
    Fault fault;
    const char* actions; // the action where the file is read
    std::string shown;   // what is on show after the last action that completed
    std::string error;   // the whole message; "{dir}" stands for the folder; "" for none
};

const std::string Missing =
    ": the file is missing from the folder the program was started in ({dir})";
const std::string IsFolder =
    ": this is a folder, not a file, in the folder the program was started in ({dir})";
const std::string Unreadable = ": the file cannot be opened: Permission denied";
const std::string ReadFails = ": the file cannot be read: Input/output error";

const Row Rows[] = {
    {"ParagraphFileGood", "quarvel.txt", Fault::None, "start", Shows(1), ""},
    {"ParagraphFileMissing", "quarvel.txt", Fault::Missing, "start", "", "quarvel.txt" + Missing},
    {"ParagraphFileIsAFolder", "quarvel.txt", Fault::Folder, "start", "", "quarvel.txt" + IsFolder},
    {"ParagraphFileUnreadable", "quarvel.txt", Fault::Unreadable, "start", "",
     "quarvel.txt" + Unreadable},
    {"ParagraphFileReadFails", "quarvel.txt", Fault::ReadFails, "start", "",
     "quarvel.txt" + ReadFails},
    {"ParagraphFileEmpty", "quarvel.txt", Fault::Empty, "start", "",
     "quarvel.txt: the file ends after line 0, before the paragraph asked for. A reading needs "
     "at least one paragraph, each ending with a line that begins with \"*\"."},

    {"IndexGood", "quahdwds.dat", Fault::None, "lookup:amor", GoodEntry, ""},
    {"IndexMissing", "quahdwds.dat", Fault::Missing, "lookup:amor", "", "quahdwds.dat" + Missing},
    {"IndexIsAFolder", "quahdwds.dat", Fault::Folder, "lookup:amor", "", "quahdwds.dat" + IsFolder},
    {"IndexUnreadable", "quahdwds.dat", Fault::Unreadable, "lookup:amor", "",
     "quahdwds.dat" + Unreadable},
    {"IndexReadFails", "quahdwds.dat", Fault::ReadFails, "lookup:amor", "",
     "quahdwds.dat" + ReadFails},
    {"IndexEmpty", "quahdwds.dat", Fault::Empty, "lookup:amor", "", ""},
    {"IndexMissingNoLetters", "quahdwds.dat", Fault::Missing, "lookup:12", "", ""},

    {"LexiconGood", "qualex.txt", Fault::None, "lookup:amor", GoodEntry, ""},
    {"LexiconMissing", "qualex.txt", Fault::Missing, "lookup:amor", "", "qualex.txt" + Missing},
    {"LexiconIsAFolder", "qualex.txt", Fault::Folder, "lookup:amor", "", "qualex.txt" + IsFolder},
    {"LexiconUnreadable", "qualex.txt", Fault::Unreadable, "lookup:amor", "",
     "qualex.txt" + Unreadable},
    {"LexiconReadFails", "qualex.txt", Fault::ReadFails, "lookup:amor", "",
     "qualex.txt" + ReadFails},
    {"LexiconEmpty", "qualex.txt", Fault::Empty, "lookup:amor", "", ""},
    {"LexiconMissingWordNotListed", "qualex.txt", Fault::Missing, "lookup:nihil", "", ""},

    {"PrefaceGood", "preface.doc", Fault::None, "preface", GoodPreface, ""},
    {"PrefaceMissing", "preface.doc", Fault::Missing, "preface", "", "preface.doc" + Missing},
    {"PrefaceIsAFolder", "preface.doc", Fault::Folder, "preface", "", "preface.doc" + IsFolder},
    {"PrefaceUnreadable", "preface.doc", Fault::Unreadable, "preface", "",
     "preface.doc" + Unreadable},
    {"PrefaceReadFails", "preface.doc", Fault::ReadFails, "preface", "", "preface.doc" + ReadFails},
    {"PrefaceEmpty", "preface.doc", Fault::Empty, "preface", "",
     "preface.doc: the file is empty; it should hold the preface text"},

    // The form file is optional: missing or empty, the entries show without analyses and F6
    // shows nothing; any other fault is named at the lookup.
    {"FormFileGood", "quaforms.dat", Fault::None, "lookup:amor paradigm",
     "columns: sg\n" + NounRows("amor", "am\xF4ris"), ""},
    {"FormFileMissing", "quaforms.dat", Fault::Missing, "lookup:amor", GoodEntry, ""},
    {"FormFileMissingParadigm", "quaforms.dat", Fault::Missing, "lookup:amor paradigm", "", ""},
    {"FormFileIsAFolder", "quaforms.dat", Fault::Folder, "lookup:amor", "",
     "quaforms.dat" + IsFolder},
    {"FormFileUnreadable", "quaforms.dat", Fault::Unreadable, "lookup:amor", "",
     "quaforms.dat" + Unreadable},
    {"FormFileReadFails", "quaforms.dat", Fault::ReadFails, "lookup:amor", "",
     "quaforms.dat" + ReadFails},
    {"FormFileEmpty", "quaforms.dat", Fault::Empty, "lookup:amor", GoodEntry, ""},
};

std::string WithFolder(std::string message, const fs::path& dir) {
    if (auto at = message.find("{dir}"); at != std::string::npos)
        message.replace(at, 5, dir.string());
    return message;
}

// Writes the good data folder with the row's file spoilt.
void Prepare(const Row& row) {
    TempFolder::Write("quarvel.txt", GoodParagraphs());
    TempFolder::Write("quahdwds.dat", GoodIndex);
    TempFolder::Write("qualex.txt", GoodLexicon);
    TempFolder::Write("preface.doc", GoodPreface);
    if (std::string(row.file) == "quaforms.dat")
        TempFolder::Write("quaforms.dat", GoodForms);
    switch (row.fault) {
    case Fault::None:
        break;
    case Fault::Missing:
        fs::remove(row.file);
        break;
    case Fault::Folder:
        fs::remove(row.file);
        fs::create_directory(row.file);
        TempFolder::Write(std::string(row.file) + "/" + row.file, "inside");
        break;
    case Fault::Unreadable:
        ::chmod(row.file, 0);
        break;
    case Fault::ReadFails:
        fs::remove(row.file);
        fs::create_symlink("/proc/self/mem", row.file);
        break;
    case Fault::Empty:
        TempFolder::Write(row.file, "");
        break;
    }
}

std::string Describe(const Outcome& outcome) {
    return "shown \"" + Visible(outcome.shown) + "\", error \"" + outcome.error + "\"";
}

class FileSystemTable : public ::testing::TestWithParam<Row> {};

TEST_P(FileSystemTable, ShowsTheFileOrNamesItsFault) {
    const Row& row = GetParam();
    TempFolder folder;
    Prepare(row);
    WorkingFolder working;
    const std::string expected = Describe({row.shown, WithFolder(row.error, folder.Path())});

    std::string actual;
    if (row.fault == Fault::Unreadable && ::geteuid() == 0) {
        // A chmod 000 does not stop root: read the folder as nobody instead.
        auto asNobody = AsNobody([&] { return Describe(RunScript(working, row.actions)); });
        if (!asNobody)
            GTEST_SKIP() << "running as root and cannot switch to the user nobody, so a file "
                            "with no read permission cannot be made unreadable here";
        actual = *asNobody;
    } else {
        actual = Describe(RunScript(working, row.actions));
    }
    EXPECT_EQ(actual, expected) << "row " << row.name;
}

INSTANTIATE_TEST_SUITE_P(BadFiles, FileSystemTable, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarvel::reliability
