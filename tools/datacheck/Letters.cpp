// SPDX-License-Identifier: GPL-3.0-or-later
#include "Letters.h"

#include "CleanWord.h"

namespace quarvel::datacheck {

// Sorts bytes by plain ASCII ranges and cuts lines into runs of accepted bytes, which view the
// line given and so must not outlive it.
bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool InMarkedWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == Mark;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Bare(std::string_view word) {
    std::string bare(word);
    CleanWord(bare);
    return bare;
}

std::vector<Run> Runs(std::string_view line, bool (*in)(char)) {
    std::vector<Run> runs;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!in(line[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        // Testing the size first keeps the index in range and lets a run that reaches the end of
        // the line be kept.
        while (i < line.size() && in(line[i]))
            ++i;
        runs.push_back({start, line.substr(start, i - start)});
    }
    return runs;
}

} // namespace quarvel::datacheck
