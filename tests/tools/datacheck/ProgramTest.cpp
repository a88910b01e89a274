// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built checker on folders on disk, for its output and its exit status.
#include "GoodData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::datacheck {
namespace {

namespace fs = std::filesystem;

// Starts the built checker through the shell on data sets written to disk, and compares its
// standard output, character for character, and its exit status. Each test works in a folder of
// its own: the fixture creates it, Write fills it, the test may then damage it, and the folder is
// removed at the end. RunChecker hands back an Outcome, whose status stays -1 when the pipe could
// not be opened or the command did not exit normally.
struct Outcome {
    int status = -1;
    std::string out;
};

// Runs the checker with the arguments, already quoted for the shell, in the folder where when one
// is given, and keeps its standard output.
Outcome RunChecker(const std::string& args, const std::string& where = "") {
    std::string command = std::string("'") + QUARVEL_DATACHECK_EXE + "' " + args + " 2>/dev/null";
    // The folder goes into the command as it stands, so the caller must quote it for the shell, as
    // Dir() does. With && the checker does not start at all when cd fails.
    if (!where.empty())
        command = "cd " + where + " && " + command;
    Outcome run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char block[4096];
    // fread returns 0 at the end of the output, which ends the loop; a short last block is
    // appended by its length n.
    while (std::size_t n = std::fread(block, 1, sizeof block, pipe))
        run.out.append(block, n);
    // pclose waits for the command and gives a wait status, not an exit code, so an exit with 2 is
    // only 2 after WEXITSTATUS.
    int wait = ::pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quarvel-datacheck-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const testing::DataSet& data) {
        Put("quarvel.txt", testing::Crlf(data.text));
        Put("quahdwds.dat", testing::Crlf(data.index));
        Put("qualex.txt", testing::Crlf(data.lexicon));
        Put("preface.doc", testing::Crlf(data.preface));
        Put("quaforms.dat", testing::Crlf(data.forms));
    }
    void Put(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the CRLF bytes as given, and the temporary stream closes at the end of
        // the statement, so the file is complete before the checker starts.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string Dir() const { return "'" + dir_.string() + "'"; }

    fs::path dir_;
};

TEST_F(Program, PassesAGoodFolder) {
    Write(testing::DataSet());
    Outcome run = RunChecker(Dir());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              dir_.string() + ": all checks passed (21 paragraphs, 3 words, 3 headwords)\n");
}

TEST_F(Program, ReportsFaultsAndExitsWithOne) {
    testing::DataSet data;
    data.index.pop_back();
    data.forms.resize(7);
    Write(data);
    // This must come after Write, which puts all five files in the folder.
    fs::remove(dir_ / "preface.doc");
    Outcome run = RunChecker(Dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "quarvel.txt:3: word \"cano\" of paragraph 1 is in no form list of quahdwds.dat\n"
              "quahdwds.dat:5: key line without its form-list line; the file has an odd number "
              "of lines\n"
              "preface.doc: the file is missing from the folder the program was started in (" +
                  dir_.string() +
                  ")\n"
                  "3 faults in " +
                  dir_.string() + "\n");
}

TEST_F(Program, ChecksTheCurrentFolderByDefault) {
    Write(testing::DataSet());
    Outcome run = RunChecker("", Dir());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ".: all checks passed (21 paragraphs, 3 words, 3 headwords)\n");
}

TEST_F(Program, UsageErrorsExitWithTwo) {
    EXPECT_EQ(RunChecker("a b").status, 2);
    EXPECT_EQ(RunChecker("-x").status, 2);
    // The shell joins the quoted folder and the bare tail into one argument.
    EXPECT_EQ(RunChecker(Dir() + "/no-such-folder").status, 2);
    EXPECT_EQ(RunChecker("--help").status, 0);
}

} // namespace
} // namespace quarvel::datacheck
