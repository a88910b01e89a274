// SPDX-License-Identifier: GPL-3.0-or-later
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

// Reads a few bytes, looks at the rest in place, passes over part of it and reads on: what is
// read after the pass must be the bytes right behind it.
void CheckShowsTheRestInPlace(Folder& folder, const std::string& name, const std::string& all) {
    for (std::size_t first : {std::size_t{0}, std::size_t{5}, std::size_t{4095}, std::size_t{4097},
                              all.size() - 3, all.size()}) {
        auto source = folder.Open(name);
        std::string head(first, '\0');
        std::size_t got = 0;
        while (got < first) {
            std::size_t n = source->Read(head.data() + got, first - got);
            ASSERT_GT(n, 0u);
            got += n;
        }
        std::string_view rest = source->Unread();
        EXPECT_EQ(rest, std::string_view(all).substr(first)) << "after " << first;
        const std::size_t pass = std::min<std::size_t>(rest.size(), 7000);
        source->PassOver(pass);
        EXPECT_EQ(source->Unread(), std::string_view(all).substr(first + pass))
            << "after " << first;
        char next[2];
        std::size_t n = source->Read(next, 2);
        EXPECT_EQ(std::string(next, n), all.substr(first + pass, 2)) << "after " << first;
    }
}

std::string PagesOfText() {
    std::string all;
    for (int i = 0; all.size() < 3 * 4096 + 100; ++i)
        all += std::to_string(i) + (i % 7 ? " " : "\r\n");
    return all;
}

TEST_F(WorkingFolderTest, ShowsTheRestOfAFileInPlaceFromAnyOffset) {
    const std::string all = PagesOfText();
    std::ofstream("quarvel.txt", std::ios::binary) << all;
    WorkingFolder mapsAll(0);
    CheckShowsTheRestInPlace(mapsAll, "quarvel.txt", all);
}

TEST_F(WorkingFolderTest, ShowsOnlyALongRestInPlace) {
    std::ofstream("empty.txt", std::ios::binary) << "";
    EXPECT_TRUE(WorkingFolder(0).Open("empty.txt")->Unread().empty());

    const std::string all(WorkingFolder::MapAtLeast + 10, 'x');
    std::ofstream("quarvel.txt", std::ios::binary) << all;
    auto source = folder_.Open("quarvel.txt");
    EXPECT_EQ(source->Unread().size(), all.size());
    char head[11];
    EXPECT_EQ(source->Read(head, sizeof head), sizeof head);
    // Less than the least that is mapped is left: it is read, not shown.
    EXPECT_TRUE(source->Unread().empty());
    EXPECT_EQ(source->Read(head, 1), 1u);
}

TEST(MemoryFolder, ShowsTheRestInPlaceFromAnyOffset) {
    MemoryFolder folder;
    const std::string all = PagesOfText();
    folder.Put("quarvel.txt", all);
    CheckShowsTheRestInPlace(folder, "quarvel.txt", all);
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
