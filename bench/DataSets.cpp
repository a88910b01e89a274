// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataSets.h"

#include "Limits.h"
#include <array>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

namespace quarvel::bench {

// Makes the large inputs that the measurements run on, as files or as a text in memory.
// WriteLongParagraphs has ReadShippedLines sort the shipped reading into notes and Latin lines,
// then deals them out again into much larger paragraphs; WriteShortLines and MarkedText need no
// shipped data. Each file is built whole in one string before Write replaces what stood at the
// path. The only random choices come from a fixed seed, so repeated runs measure the same bytes.
void Write(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error(path + ": cannot be written");
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

constexpr int ParagraphCount = 21;
constexpr std::size_t ParagraphSize = 500 * 1024;

// The lines of the shipped reading without their line ends: those of its notes and those of its
// Latin text, each kind in the order of the file.
struct ShippedLines {
    std::vector<std::string> notes, latin;
};

ShippedLines ReadShippedLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    ShippedLines lines;
    bool inNotes = true;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A marker counts only in the section it ends: "#" among notes, "*" in Latin text. Such a
        // line is dropped, while a "*" line met among notes is kept as a note.
        if (inNotes && line.starts_with('#'))
            inNotes = false;
        else if (!inNotes && line.starts_with('*'))
            inNotes = true;
        else
            (inNotes ? lines.notes : lines.latin).push_back(line);
    }
    // An empty list would leave fill no line to take and make it divide by zero.
    if (lines.notes.empty() || lines.latin.empty())
        throw std::runtime_error(path +
                                 ": no notes or no Latin text to build the long reading from");
    return lines;
}

} // namespace

void WriteLongParagraphs(const std::string& folder, const std::string& end) {
    std::filesystem::create_directories(folder);
    const ShippedLines shipped =
        ReadShippedLines(std::string(QUARVEL_SHIPPED_DATA) + "/quarvel.txt");
    // Each section takes the shipped lines of its kind on from where the one before stopped.
    std::size_t nextNote = 0, nextLatin = 0;
    auto fill = [&end](std::string& file, std::size_t upTo, const std::vector<std::string>& lines,
                       std::size_t& next) {
        // The size is tested before a line is added, so a section ends on a whole line and passes
        // upTo by less than one line.
        while (file.size() < upTo) {
            file += lines[next] + end;
            next = (next + 1) % lines.size();
        }
    };
    std::string file;
    file.reserve(ParagraphCount * (ParagraphSize + 1024));
    for (int p = 1; p <= ParagraphCount; ++p) {
        const std::size_t start = file.size();
        fill(file, start + ParagraphSize / 2, shipped.notes, nextNote);
        file += "#" + end;
        fill(file, start + ParagraphSize, shipped.latin, nextLatin);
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
    // The first total of whole 8-byte lines above the limit, even when the limit is a multiple of
    // 8: a limit of 96 would give (12 + 1) * 8 = 104.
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
    // The last piece may overshoot, so the cut gives exactly size bytes and can split a word or a
    // CR LF.
    text.resize(size);
    return text;
}

} // namespace quarvel::bench
