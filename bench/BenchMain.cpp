// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the reader's speed, each beside its floor, measured in turn.
//
//   quarvel_bench [--data=FOLDER] [--repetitions=N] [--filter=TEXT]
//
// Data sets are written into FOLDER, or into a fresh folder under /tmp. A filter that begins
// with a figure's number ("2.") makes only the data sets of that figure; any other filter, or
// none, makes them all.

#include "Benches.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace quarvel::bench {

// The current folder belongs to the whole process, so the lookup figures call this in their
// prepare step instead of relying on where an earlier figure left it.
void Enter(const std::string& folder) {
    if (::chdir(folder.c_str()) != 0)
        throw std::runtime_error(folder + ": cannot be entered");
}

} // namespace quarvel::bench

int main(int argc, char** argv) {
    std::string folder, filter;
    int repetitions = 15;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0)
            folder = argv[i] + 7;
        else if (std::strncmp(argv[i], "--repetitions=", 14) == 0)
            repetitions = std::max(1, std::atoi(argv[i] + 14));
        else if (std::strncmp(argv[i], "--filter=", 9) == 0)
            filter = argv[i] + 9;
        else {
            std::fprintf(stderr, "usage: %s [--data=FOLDER] [--repetitions=N] [--filter=TEXT]\n",
                         argv[0]);
            return 2;
        }
    }
    bool temporary = folder.empty();
    if (temporary) {
        char name[] = "/tmp/quarvel-bench-XXXXXX";
        if (!::mkdtemp(name)) {
            std::perror("mkdtemp");
            return 2;
        }
        folder = name;
    }
    folder = std::filesystem::absolute(folder).string();
    std::filesystem::create_directories(folder);

    // The figure whose data sets are made: all of them unless the filter begins with a number.
    const auto wanted = [&filter](const char* number) {
        return filter.empty() || std::isdigit(static_cast<unsigned char>(filter[0])) == 0 ||
               filter.starts_with(number);
    };
    std::vector<quarvel::bench::Figure> figures;
    if (wanted("1."))
        quarvel::bench::AddLookup(folder, figures);
    if (wanted("2."))
        quarvel::bench::AddNavigation(folder, figures);
    if (wanted("5."))
        quarvel::bench::AddLineWork(figures);
    if (wanted("8."))
        quarvel::bench::AddParadigmBuild(figures);
    if (wanted("9."))
        quarvel::bench::AddLongVowels(folder, QUARVEL_SHIPPED_DATA, figures);
    int over = quarvel::bench::RunAndTabulate(figures, repetitions, filter);
    if (temporary)
        std::filesystem::remove_all(folder);
    return over == 0 ? 0 : 1;
}
