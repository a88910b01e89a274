#include "Folder.h"
#include "DataFileError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh temporary folder, as the program runs in its data folder.
class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = fs::current_path();
        dir_ =
            fs::temp_directory_path() /
            ("quarvel-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(before_);
        fs::remove_all(dir_);
    }
    std::string ReadAll(const std::string& name) {
        auto source = folder_.Open(name);
        std::string all;
        char buf[3];
        while (std::size_t n = source->Read(buf, sizeof buf))
            all.append(buf, n);
        return all;
    }
    std::string MessageOf(const std::string& name) {
        try {
            folder_.Open(name);
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.File(), name);
            return e.what();
        }
        return "no error";
    }

    fs::path before_;
    fs::path dir_;
    WorkingFolder folder_;
};

TEST_F(WorkingFolderTest, ReadsAFileByItsBareName) {
    std::ofstream("qualex.txt", std::ios::binary) << "a\r\nb\x1A\xFF";
    EXPECT_EQ(ReadAll("qualex.txt"), "a\r\nb\x1A\xFF");
}

TEST_F(WorkingFolderTest, AMissingFileIsNamedWithTheFolder) {
    EXPECT_EQ(MessageOf("quarvel.txt"), "quarvel.txt: the file is missing from the folder the "
                                        "program was started in (" +
                                            dir_.string() + ")");
}

TEST_F(WorkingFolderTest, AFolderInPlaceOfTheFileIsNamed) {
    fs::create_directory("qualex.txt");
    EXPECT_EQ(MessageOf("qualex.txt"), "qualex.txt: this is a folder, not a file, in the folder "
                                       "the program was started in (" +
                                           dir_.string() + ")");
}

TEST(MemoryFolder, CountsOpensAndMissesNames) {
    MemoryFolder folder;
    folder.Put("a", "text");
    folder.Open("a");
    folder.Open("a");
    EXPECT_EQ(folder.OpenCount("a"), 2);
    EXPECT_THROW(folder.Open("b"), DataFileError);
}

} // namespace
} // namespace quarvel
