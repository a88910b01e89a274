// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"
#include "DataFileError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh temporary folder, as the program runs in its data folder.
class WorkingFolderTest : public ::testing::Test {
protected:
    // The folder to return to is read before anything changes. The name joins the run's seed and
    // the test's name, so tests of different names get different folders. What an earlier run left
    // under the same name is removed first, and the program's folder moves only once the new one
    // exists.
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
    // Steps out of the folder before removing it, so that the process is not left standing in a
    // deleted folder when the next test asks for its current path.
    void TearDown() override {
        fs::current_path(before_);
        fs::remove_all(dir_);
    }
    // Collects the file in reads of at most three bytes, so that even a short text takes several
    // calls of Read. A return of 0 ends the loop.
    std::string ReadAll(const std::string& name) {
        auto source = folder_.Open(name);
        std::string all;
        char buf[3];
        while (std::size_t n = source->Read(buf, sizeof buf))
            all.append(buf, n);
        return all;
    }
    // Gives the text of the DataFileError that opening name throws, after checking that the error
    // carries the same name. A file that opens gives "no error", which equals none of the messages
    // expected here, and an exception of another type goes through and fails the test.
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
    // Written in binary and compared byte for byte: the CR LF must stay two bytes, byte 26 must
    // not end the text, and byte 255, which is -1 as a signed char, must not pass for the end of
    // the file.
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

// What stands in a data file's place and is not a regular file, links followed: refused at once
// when it is opened, so that nothing waits for a writer or reads without end.
TEST_F(WorkingFolderTest, AnythingButARegularFileIsRefusedAtItsOpen) {
    struct Row {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // Each maker puts one kind of object under the name it is given. An ASSERT in a maker leaves
    // only that lambda, so the check of the message still runs after it.
    const Row rows[] = {
        {"a pipe with no writer", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a link to a pipe",
         [](const std::string& f) {
             // The link's target is relative and is resolved from the link's own folder, which is
             // the working folder, so it finds the pipe made just before.
             ASSERT_EQ(::mkfifo("pipe", 0600), 0);
             fs::create_symlink("pipe", f);
         }},
        {"a link to an endless device", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }},
        {"a link to a device", [](const std::string& f) { fs::create_symlink("/dev/null", f); }},
        {"a socket",
         [](const std::string& f) {
             int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(s, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The bare name is used and not the full path, because sun_path holds only about a
             // hundred bytes and a temporary folder's path could overrun it.
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", f.c_str());
             // It is bind that makes the file in the folder. The file stays there after the socket
             // is closed, until it is removed by name.
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(s);
         }},
    };
    for (const Row& row : rows) {
        for (const char* name : {"quarvel.txt", "quahdwds.dat", "qualex.txt", "preface.doc"}) {
            // The makers fail on a name that is already taken, so both names are cleared before
            // each round. remove_all takes away a link itself and not its target, so the devices
            // are not touched.
            fs::remove_all(name);
            fs::remove_all("pipe");
            row.make(name);
            EXPECT_EQ(MessageOf(name), std::string(name) +
                                           ": this is not a regular file, in the folder the "
                                           "program was started in (" +
                                           dir_.string() + ")")
                << row.name;
        }
    }
}

// A file open for reading tells whether the file under its name has changed since: its size or
// its last-write time, or another file or none in its place.
TEST_F(WorkingFolderTest, AnOpenFileTellsWhetherItHasChanged) {
    struct Row {
        const char* name;
        std::function<void()> change;
        bool changed;
    };
    // Moves the file's time on by a full second, since two writes close together may get the same
    // time on a file system with coarse time stamps.
    const auto later = [] {
        fs::last_write_time("quarvel.txt", fs::last_write_time("quarvel.txt") + std::chrono::seconds(1));
    };
    const Row rows[] = {
        {"left alone", [] {}, false},
        {"read to its end by another reader", [] { std::ifstream("quarvel.txt").ignore(100); }, false},
        {"grown", [] { std::ofstream("quarvel.txt", std::ios::app) << "more"; }, true},
        {"cut short", [] { fs::resize_file("quarvel.txt", 3); }, true},
        {"rewritten to the same size a moment later",
         [&] {
             // Six bytes replace six, so the size gives nothing away and the time set by later()
             // has to tell.
             std::ofstream("quarvel.txt", std::ios::trunc) << "b\r\nb\r\n";
             later();
         },
         true},
        {"only its time set later", later, true},
        {"replaced by another file",
         [] {
             // The new file has the same six bytes and a time one hour earlier, so neither the
             // size nor a test for a newer time alone would notice the exchange.
             std::ofstream("other", std::ios::binary) << "a\r\na\r\n";
             fs::last_write_time("other", fs::last_write_time("quarvel.txt") - std::chrono::hours(1));
             fs::rename("other", "quarvel.txt");
         },
         true},
        {"deleted", [] { fs::remove("quarvel.txt"); }, true},
    };
    for (const Row& row : rows) {
        // Gives each row the same six-byte file again, also after the row before has changed,
        // replaced or deleted it. The stream is a temporary and is closed at the end of this
        // statement, before the file is opened for reading.
        std::ofstream("quarvel.txt", std::ios::binary | std::ios::trunc) << "a\r\na\r\n";
        auto source = folder_.Open("quarvel.txt");
        // The change is made by name while source is still open, so Changed has to compare the
        // open file with what the name leads to now.
        row.change();
        EXPECT_EQ(source->Changed(), row.changed) << row.name;
    }
}

TEST_F(WorkingFolderTest, ALinkToARegularFileIsRead) {
    std::ofstream("elsewhere", std::ios::binary) << "text\r\n";
    fs::create_symlink("elsewhere", "qualex.txt");
    EXPECT_EQ(ReadAll("qualex.txt"), "text\r\n");
}

} // namespace
} // namespace quarvel
