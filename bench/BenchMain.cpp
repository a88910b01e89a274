// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the reader's speed, each beside its floor. Data sets are written into the
// folder given with --data=FOLDER, or into a fresh folder under /tmp.

#include "Benches.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string folder;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0)
            folder = argv[i] + 7;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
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

    std::vector<quarvel::bench::Figure> figures;
    quarvel::bench::RegisterLookup(folder, figures);
    quarvel::bench::RegisterNavigation(folder, figures);
    quarvel::bench::RegisterLineWork(figures);
    int over = quarvel::bench::RunAndTabulate(argc, argv, figures);
    if (temporary)
        std::filesystem::remove_all(folder);
    return over == 0 ? 0 : 1;
}
