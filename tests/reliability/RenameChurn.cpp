// SPDX-License-Identifier: GPL-3.0-or-later
// Renames a link to each of the given files over the target in turn, without pause, until it is
// ended, so that the target's kind changes between any two steps of another program's open.
//
//   rename_churn TARGET FILE...

#include <filesystem>
#include <cstdio>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET FILE...\n", argv[0]);
        return 2;
    }
    const fs::path target = argv[1];
    const fs::path next = target.string() + ".next";
    for (;;) {
        for (int i = 2; i < argc; ++i) {
            fs::remove(next);
            fs::create_hard_link(argv[i], next);
            fs::rename(next, target);
        }
    }
}
