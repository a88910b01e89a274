// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileError.h"
#include "ReadingFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;

// The data files that make up a reading. The tests lay out a start folder and an installed one on
// disk, let ChooseReadingFolder pick between them, and tell its choice from the bytes it reads and
// from the working directory afterwards.
const char* const Four[] = {"quarvel.txt", "quahdwds.dat", "qualex.txt", "preface.doc"};

// A start folder and an installed reading side by side in a fresh folder; each data file holds
// the name of its folder. The test runs in the start folder, and goes back and removes both at
// its end.
class TwoPlaces {
public:
    // The old working directory is noted before anything changes it, since the destructor goes
    // back there.
    TwoPlaces() : before_(fs::current_path()) {
        // mkdtemp writes the name it chose over the X's, so it needs a string it may change, and
        // top_ is taken from that string afterwards.
        std::string pattern = (fs::temp_directory_path() / "quarvel-places-XXXXXX").string();
        // If this throws, the destructor does not run, but no folder has been made yet and the
        // working directory is unchanged.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        top_ = pattern;
        fs::create_directory(Start());
        fs::create_directory(Installed());
        fs::current_path(Start());
    }
    ~TwoPlaces() {
        // The error_code forms report a failure without throwing a filesystem error, which must
        // not leave a destructor.
        std::error_code ec;
        // Goes back first, so that the process does not stand in a folder that is being removed.
        fs::current_path(before_, ec);
        fs::remove_all(top_, ec);
    }
    // A copy would remove the same folder a second time and change the working directory again.
    TwoPlaces(const TwoPlaces&) = delete;
    TwoPlaces& operator=(const TwoPlaces&) = delete;

    fs::path Start() const { return top_ / "start"; }
    fs::path Installed() const { return top_ / "installed"; }

    static void Put(const fs::path& folder, const char* name) {
        // Writes "start" or "installed" without a line end, which is the text FirstBytes is
        // compared with. The temporary stream closes at the end of the statement, so the bytes are
        // in the file before a reader opens it.
        std::ofstream(folder / name) << folder.filename().string();
    }
    static void PutAll(const fs::path& folder) {
        for (const char* name : Four)
            Put(folder, name);
    }

private:
    fs::path before_;
    fs::path top_;
};

std::string FirstBytes(Folder& folder, const char* name) {
    char bytes[64];
    // The bytes carry no terminating zero, so the string is built from the count. The longest
    // content, "installed", takes 9 of the 64 bytes.
    const std::size_t n = folder.Open(name)->Read(bytes, sizeof bytes);
    return std::string(bytes, n);
}

struct PlaceRow {
    const char* name;
    // A plain function pointer; the lambdas in the rows capture nothing and so convert to it.
    void (*arrange)(const TwoPlaces&);
    const char* readFrom; // "start", "installed", or null when neither holds a reading
};

// A start folder that holds part of a reading is kept even beside a complete installed one, so a
// missing file is reported rather than filled in from elsewhere. The installed reading is taken
// when the start folder holds none of the files. In the last row the installed folder has one file
// of the four, which is not enough for it to be chosen.
const PlaceRow PlaceRows[] = {
    {"BothHoldAReading_TheStudentsOwnWins",
     [](const TwoPlaces& p) {
         TwoPlaces::PutAll(p.Start());
         TwoPlaces::PutAll(p.Installed());
     },
     "start"},
    {"AnEmptyStartFolder_TheInstalledReading",
     [](const TwoPlaces& p) { TwoPlaces::PutAll(p.Installed()); }, "installed"},
    {"AStartFolderWithThreeOfTheFour_TheStartFolder",
     [](const TwoPlaces& p) {
         TwoPlaces::PutAll(p.Installed());
         for (const char* name : {"quarvel.txt", "quahdwds.dat", "qualex.txt"})
             TwoPlaces::Put(p.Start(), name);
     },
     "start"},
    {"AFolderInAFilesPlace_TheStartFolder",
     [](const TwoPlaces& p) {
         TwoPlaces::PutAll(p.Installed());
         TwoPlaces::PutAll(p.Start());
         // The name is still there but now belongs to a directory, so the other three files
         // decide.
         fs::remove(p.Start() / "qualex.txt");
         fs::create_directory(p.Start() / "qualex.txt");
     },
     "start"},
    {"AStartFolderOfItsOwnWithoutAnInstalledReading_TheStartFolder",
     [](const TwoPlaces& p) { TwoPlaces::PutAll(p.Start()); }, "start"},
    {"NeitherHoldsAReading", [](const TwoPlaces& p) { TwoPlaces::Put(p.Installed(), "quarvel.txt"); },
     nullptr},
};

class ReadingPlace : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(ReadingPlace, IsChosenByTheFourDataFiles) {
    const PlaceRow& row = GetParam();
    TwoPlaces places;
    row.arrange(places);
    const std::unique_ptr<Folder> folder = ChooseReadingFolder(places.Installed());
    if (row.readFrom != nullptr) {
        EXPECT_EQ(FirstBytes(*folder, "quarvel.txt"), row.readFrom) << row.name;
        // The choice also moves the working directory into the chosen folder; the parent of
        // Start() is the folder that holds both places.
        EXPECT_EQ(fs::current_path(), places.Start().parent_path() / row.readFrom) << row.name;
        return;
    }
    // With no reading in either place a folder object still comes back and the working directory
    // stays as it was. The error comes when a file is opened, and its message names both places.
    EXPECT_EQ(fs::current_path(), places.Start()) << row.name;
    try {
        folder->Open("qualex.txt");
        ADD_FAILURE() << row.name << ": a missing file was opened";
    } catch (const MissingFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "qualex.txt: the file is missing from the folder the program was started in (" +
                      places.Start().string() + ") and from the installed reading (" +
                      places.Installed().string() + ")")
            << row.name;
    }
}

// The row names become part of the test names, so they must differ from one another and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ReadingPlace, ::testing::ValuesIn(PlaceRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingPlace, AFileMissingFromAStudentsFolderIsNamedThere) {
    TwoPlaces places;
    TwoPlaces::PutAll(places.Installed());
    // One file is enough to make this the student's folder, so the message names this folder and
    // leaves out the installed one.
    TwoPlaces::Put(places.Start(), "quarvel.txt");
    const std::unique_ptr<Folder> folder = ChooseReadingFolder(places.Installed());
    try {
        folder->Open("qualex.txt");
        ADD_FAILURE() << "the installed lexicon stood in for the student's";
    } catch (const MissingFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "qualex.txt: the file is missing from the folder the program was started in (" +
                      places.Start().string() + ")");
    }
}

TEST(InstalledReading, IsWhereThePackagePutsTheDataFiles) {
    EXPECT_EQ(InstalledReading(), fs::path("/usr/share/quarvel"));
}

} // namespace
} // namespace quarvel::test
