// SPDX-License-Identifier: GPL-3.0-or-later
// Figure 4: how much a lookup raises the peak resident memory of an idle process, on the
// dictionary-sized data set and on 10,000 matching pairs of 20,000-byte entries (200 MB of them,
// of which the box shows at most 1 MiB). Each lookup runs in a child forked from the idle process, whose peak is
// reset to its current size first; the child reports its peak before and after.
//
//   quarvel_bench_memory [FOLDER]

#include "DataFiles.h"
#include "LookupBenchData.h"
#include "LexiconLookup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr long LimitKb = 4 * 1024;
// The entries kept while the lexicon is read: at most twice the box's limit of 1 MiB, with the
// lines as read and as shown.
constexpr long ManyLimitKb = 8 * 1024;

class Box : public quarvel::DefinitionBox {
public:
    void Show(const quarvel::DefinitionPage& page) override { text = page.EntryText(); }
    std::string text;
};

long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atol(line.c_str() + prefix.size());
    return -1;
}

bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// Runs one lookup in a child; returns the growth of its peak in KB, or -1.
long Growth(const std::string& word, long& idle) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ResetPeak();
        long before = StatusKb("VmHWM");
        quarvel::WorkingFolder here;
        Box box;
        quarvel::LexiconLookup lookup(here, box);
        lookup.Word = word;
        lookup.LookUpWord();
        long after = StatusKb("VmHWM");
        long report[2] = {before, after};
        ssize_t written = ::write(pipeFds[1], report, sizeof report);
        std::_Exit(written == sizeof report ? 0 : 1);
    }
    ::close(pipeFds[1]);
    long report[2] = {-1, -1};
    ssize_t got = ::read(pipeFds[0], report, sizeof report);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof report || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    idle = report[0];
    return report[1] - report[0];
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "";
    bool temporary = folder.empty();
    if (temporary) {
        char name[] = "/tmp/quarvel-memory-XXXXXX";
        if (!::mkdtemp(name))
            return 2;
        folder = name;
    }
    std::filesystem::create_directories(folder);
    folder = std::filesystem::absolute(folder).string();
    const std::string many = folder + "/many-matches";
    const auto manyCase = quarvel::bench::WriteManyMatches(many, 10000, 10000, 20000);
    // The 50,000-headword dictionary that the lookup figures use too.
    const std::string root = folder;
    folder += "/dictionary-50000";
    auto cases = quarvel::bench::WriteDictionary(folder, 50000);
    if (::chdir(folder.c_str()) != 0)
        return 2;
    if (!ResetPeak())
        std::printf("note: /proc/self/clear_refs cannot reset the peak; each child starts from "
                    "its parent's peak\n");

    int over = 0;
    std::printf("\n%-44s %12s %12s %10s %10s\n", "figure", "idle peak", "after", "growth", "limit");
    for (const auto& c : cases) {
        long idle = -1;
        long growth = Growth(c.word, idle);
        bool missed = growth < 0 || growth > LimitKb;
        over += missed;
        std::printf("%-44s %9ld KB %9ld KB %7ld KB %7ld KB%s\n",
                    ("4. lookup memory, " + c.name).c_str(), idle, idle + growth, growth, LimitKb,
                    missed ? "  OVER" : "");
    }
    if (::chdir(many.c_str()) != 0)
        return 2;
    long idle = -1;
    const long growth = Growth(manyCase.word, idle);
    const bool missed = growth < 0 || growth > ManyLimitKb;
    over += missed;
    std::printf("%-44s %9ld KB %9ld KB %7ld KB %7ld KB%s\n", ("4. lookup memory, " + manyCase.name).c_str(),
                idle, idle + growth, growth, ManyLimitKb, missed ? "  OVER" : "");
    if (temporary)
        std::filesystem::remove_all(root);
    return over == 0 ? 0 : 1;
}
