// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataSets.h"

#include <array>
#include "Limits.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace quarvel::bench {

namespace {

constexpr int ParagraphCount = 21;
constexpr std::size_t ParagraphSize = 500 * 1024;

void Write(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace

void WriteLongParagraphs(const std::string& folder, const std::string& end) {
    std::filesystem::create_directories(folder);
    // With a fixed seed mt19937 gives the same sequence in each run, so the file is the same too.
    std::mt19937 rng(1852);
    std::string words[] = {"quod",   "n~on",      "et",       "in",        "cum",  "adul~escens",
                           "v~id~i", "litter~is", "mand~are", "petend~os", "esse", "Roma"};
    // A line comes out 51 to 62 characters long: words are added until it holds 52, the longest
    // adds 12 with its space, and the last space is dropped. Marks are erased from the copy w, so
    // the list keeps its own.
    auto line = [&](bool marks) {
        std::string s;
        while (s.size() < 52) {
            std::string w = words[rng() % std::size(words)];
            if (!marks)
                std::erase(w, '~');
            s += w + " ";
        }
        s.pop_back();
        return s;
    };
    std::string file;
    file.reserve(ParagraphCount * (ParagraphSize + 1024));
    for (int p = 1; p <= ParagraphCount; ++p) {
        // Both halves are measured from here, so the second loop fills up to 512,000 bytes with
        // the first half and the # line included. A loop may pass its limit by part of a line,
        // which the spare 1,024 bytes allow for.
        const std::size_t start = file.size();
        while (file.size() - start < ParagraphSize / 2)
            file += line(true) + end;
        file += "#" + end;
        while (file.size() - start < ParagraphSize)
            file += line(false) + end;
        file += "*" + end;
    }
    Write(folder + "/quarvel.txt", file);
}

std::size_t WriteShortLines(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string line = "brevis\r\n";
    std::string file;
    file.reserve(10'000'000 * line.size());
    for (int n = 0; n < 10'000'000; ++n)
        file += line;
    Write(folder + "/quarvel.txt", file);
    // The first line end past LargestSection, worked out without reading the file: a limit of 16
    // or of 20 would give (2 + 1) * 8 = 24.
    return (LargestSection / line.size() + 1) * line.size();
}

std::string MarkedText(std::size_t size) {
    std::mt19937 rng(1852);
    const std::string_view words[] = {"Quod",        "n~on",   "Et",       "in",    "cum",
                                      "adul~escens", "V~ID~I", "mand~are", "esse!", "R~oma,"};
    std::string text;
    text.reserve(size + 64);
    while (text.size() < size) {
        text += words[rng() % std::size(words)];
        text += rng() % 9 == 0 ? "\r\n" : " ";
    }
    // The loop stops at or past size, so this cuts to exactly size bytes, perhaps inside a word.
    text.resize(size);
    return text;
}

} // namespace quarvel::bench
