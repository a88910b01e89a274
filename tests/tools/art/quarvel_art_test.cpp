// SPDX-License-Identifier: GPL-3.0-or-later
// The tool, run into a fresh folder, writes exactly the committed files, the same on every run,
// and fails plainly on a bad command line or source.
#include "Pictures.h"
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace quarvel::art::test {
namespace {

namespace fs = std::filesystem;

// Every file the tool writes.
std::vector<std::string> pictureNames() {
    // The PNG names come from kIconSides, so a side added there is compared by the tests below
    // without a change here.
    std::vector<std::string> names = {"title.bmp", "quarvel.ico", "quarvel.svg"};
    for (int side : kIconSides) {
        names.push_back(pngIconName(side).toStdString());
    }
    return names;
}

// Gives each test a fresh temporary folder and runs the tool there through the shell. The tests
// judge a run by its exit status, its standard error and the files it leaves.
class QuarvelArt : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quarvel-art-XXXXXX");
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and pattern holds
        // the real folder name only after this call. A failed assertion here keeps the test body
        // from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(folder, ignored);
    }

    // Runs the tool with arguments; what it says on standard error goes to the file errors.
    int run(const std::string& arguments) const {
        // The tool and the error file are quoted here, but arguments goes to the shell as it is,
        // so callers put their own paths in quotes.
        const std::string command = std::string("'") + QUARVEL_ART_TOOL + "' " + arguments +
                                    " 2>'" + (folder / "errors").string() + "'";
        // The result is a wait status, not the exit code. It can be compared with 0 directly;
        // other codes need WEXITSTATUS.
        return std::system(command.c_str());
    }
    // Each run overwrites the file, so this gives the output of the latest run and must be read
    // before the next.
    std::string errors() const { return readFile((folder / "errors").string()); }

    // Draws from the committed sources into a new subfolder of the given name.
    fs::path drawInto(const std::string& name) const {
        const fs::path output = folder / name;
        fs::create_directory(output);
        EXPECT_EQ(run("'" + std::string(QUARVEL_ART_SOURCES) + "' '" + output.string() + "'"), 0)
            << errors();
        return output;
    }

    fs::path folder;
};

TEST_F(QuarvelArt, ReproducesTheCommittedFilesByteForByte) {
    const fs::path output = drawInto("made");
    for (const std::string& name : pictureNames()) {
        const std::string made = readFile((output / name).string());
        const std::string committed = readFile(dataFile(name));
        EXPECT_EQ(made.size(), committed.size()) << name;
        // Comparing inside EXPECT_TRUE keeps the bytes of binary files out of the failure message;
        // the sizes above give a first hint.
        EXPECT_TRUE(made == committed) << name << " differs from the committed file";
    }
}

TEST_F(QuarvelArt, WritesTheSameBytesOnEveryRun) {
    const fs::path first = drawInto("first");
    const fs::path second = drawInto("second");
    for (const std::string& name : pictureNames()) {
        EXPECT_TRUE(readFile((first / name).string()) == readFile((second / name).string()))
            << name;
    }
}

TEST_F(QuarvelArt, FailsWithoutTwoFolders) {
    // A wrong command line exits with 2, while a source or output that fails, as in the tests
    // below, exits with 1.
    EXPECT_EQ(WEXITSTATUS(run("")), 2);
    EXPECT_NE(errors().find("usage: quarvel-art SOURCE_FOLDER OUTPUT_FOLDER"), std::string::npos);
    EXPECT_EQ(WEXITSTATUS(run("'" + folder.string() + "'")), 2);
}

TEST_F(QuarvelArt, FailsNamingTheFileItCannotWrite) {
    // The folder is never created, so the first file cannot be opened.
    const fs::path absent = folder / "absent";
    EXPECT_EQ(
        WEXITSTATUS(run("'" + std::string(QUARVEL_ART_SOURCES) + "' '" + absent.string() + "'")),
        1);
    EXPECT_NE(errors().find("quarvel-art: cannot write " + (absent / "title.bmp").string()),
              std::string::npos)
        << errors();
}

TEST_F(QuarvelArt, FailsNamingASourceThatIsMissingOrNoPicture) {
    const fs::path sources = folder / "sources";
    fs::create_directory(sources);
    // With the icon alone copied, title.svg is missing in the first run; the second run finds it
    // there but broken.
    fs::copy_file(fs::path(QUARVEL_ART_SOURCES) / "quarvel.svg", sources / "quarvel.svg");
    const std::string arguments = "'" + sources.string() + "' '" + folder.string() + "'";
    EXPECT_EQ(WEXITSTATUS(run(arguments)), 1);
    EXPECT_NE(errors().find("quarvel-art: " + (sources / "title.svg").string() + ": "),
              std::string::npos)
        << errors();

    std::FILE* broken = std::fopen((sources / "title.svg").c_str(), "w");
    ASSERT_NE(broken, nullptr);
    // The size is right and the tag is left open, so the refusal must come from parsing and not
    // from the size check.
    std::fputs("<svg width='224' height='238'", broken);
    std::fclose(broken);
    EXPECT_EQ(WEXITSTATUS(run(arguments)), 1);
    // A source that is read but cannot be drawn is named without its folder, unlike the missing
    // one above.
    EXPECT_NE(errors().find("quarvel-art: title.svg: not an SVG picture that Qt can draw"),
              std::string::npos)
        << errors();
    // The output folder is the fixture's own folder, and the icon source is good, so an icon
    // written before the title was checked would turn up here.
    EXPECT_FALSE(fs::exists(folder / "quarvel.ico")) << "nothing is written from a bad source";
}

} // namespace
} // namespace quarvel::art::test
