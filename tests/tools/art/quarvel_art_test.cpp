// The drawer, run into a fresh folder, writes exactly the committed files.
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace quarvel::art::test {
namespace {

class QuarvelArt : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarvel-art-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    int run(const std::string& arguments) const {
        const std::string command =
            std::string("'") + QUARVEL_ART_TOOL + "' " + arguments + " 2>/dev/null";
        return std::system(command.c_str());
    }

    std::filesystem::path folder;
};

TEST_F(QuarvelArt, ReproducesTheCommittedFilesByteForByte) {
    ASSERT_EQ(run("'" + folder.string() + "'"), 0);
    for (const char* name : {"title.bmp", "quarvel.ico", "quarvel.png", "quarvel-64.png"}) {
        const std::string made = readFile((folder / name).string());
        const std::string committed = readFile(dataFile(name));
        EXPECT_EQ(made.size(), committed.size()) << name;
        EXPECT_TRUE(made == committed) << name << " differs from the committed file";
    }
}

TEST_F(QuarvelArt, FailsWithoutAFolder) {
    EXPECT_NE(run(""), 0);
}

TEST_F(QuarvelArt, FailsWhenTheFolderIsMissing) {
    EXPECT_NE(run("'" + (folder / "absent").string() + "'"), 0);
}

} // namespace
} // namespace quarvel::art::test
