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

constexpr int Headwords = 50000;
constexpr int ParagraphCount = 21;
constexpr std::size_t ParagraphSize = 500 * 1024;

// Syllables of the made-up headwords: no "q", so that the probe words below, which have one,
// meet nothing by chance.
constexpr std::string_view Consonants = "bcdfglmnprstv";
constexpr std::string_view Vowels = "aeiou";

// Forty endings of Latin length, from one letter to seven.
constexpr std::array<std::string_view, 40> Endings = {
    "a",    "ae",   "am",   "arum",   "is",     "as",      "us",   "i",    "o",     "um",
    "orum", "os",   "e",    "em",     "es",     "ibus",    "ior",  "ius",  "iorem", "issimus",
    "at",   "ant",  "abat", "abant",  "avit",   "averunt", "are",  "ari",  "atur",  "antur",
    "abo",  "abis", "abit", "abimus", "abitis", "abunt",   "ando", "andi", "atus",  "ata"};

constexpr std::array<std::string_view, 16> Glosses = {
    "love",  "sun",  "alone", "field", "carry, bear", "speak", "lead, guide", "law",
    "river", "town", "ship",  "arms",  "war, strife", "peace", "the sea",     "wisdom"};

// The stem of headword n: three syllables that name n, after a random one for some.
std::string Stem(int n, std::mt19937& rng) {
    auto syllable = [](int k) {
        std::string s;
        s += Consonants[static_cast<std::size_t>(k) % Consonants.size()];
        s += Vowels[static_cast<std::size_t>(k) / Consonants.size()];
        return s;
    };
    const int count = static_cast<int>(Consonants.size() * Vowels.size());
    std::string stem;
    if (rng() % 2 == 0)
        stem += syllable(static_cast<int>(rng() % count));
    for (int i = 0; i < 3; ++i, n /= count)
        stem += syllable(n % count);
    return stem;
}

// The key of a headword as the lexicon writes it: its first form with a long-vowel mark.
std::string Key(const std::string& stem) {
    return stem.substr(0, 1) + "~" + stem.substr(1) + "o,";
}

std::string LexiconLine(const std::string& key, const std::string& stem, std::mt19937& rng) {
    std::string line = key + " " + stem + "~are, " + stem + "~av~i, " + stem + "~atus: ";
    const int senses = 2 + static_cast<int>(rng() % 4);
    for (int i = 0; i < senses; ++i)
        line += std::string(i ? "; " : "") + std::string(Glosses[rng() % Glosses.size()]);
    return line;
}

void Write(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace

std::vector<LookupCase> WriteDictionary(const std::string& folder) {
    std::vector<LookupCase> cases = {
        {"one match near the end", "quaeritur", {}},
        {"three matches spread", "quaesitum", {}},
        {"no match", "quaerimus", {}},
    };
    auto probeAt = [](int n) -> int {
        if (n == Headwords * 97 / 100)
            return 0;
        if (n == Headwords / 6 || n == Headwords / 2 || n == Headwords * 5 / 6)
            return 1;
        return -1;
    };
    std::mt19937 rng(1852);
    std::string index;
    std::string lexicon;
    index.reserve(22 << 20);
    lexicon.reserve(6 << 20);
    for (int n = 0; n < Headwords; ++n) {
        std::string stem = Stem(n, rng);
        std::string key = Key(stem);
        index += key;
        index += "\r\n/";
        int probe = probeAt(n);
        for (std::size_t e = 0; e < Endings.size(); ++e) {
            if (probe >= 0 && e == Endings.size() / 2) {
                index += cases[static_cast<std::size_t>(probe)].word;
                index += '/';
                cases[static_cast<std::size_t>(probe)].keys.push_back(key);
            }
            index += stem;
            index += Endings[e];
            index += '/';
        }
        index += "\r\n";
        lexicon += LexiconLine(key, stem, rng);
        lexicon += "\r\n";
    }
    Write(folder + "/quahdwds.dat", index);
    Write(folder + "/qualex.txt", lexicon);
    return cases;
}

void WriteLongParagraphs(const std::string& folder, const std::string& end) {
    std::filesystem::create_directories(folder);
    std::mt19937 rng(1852);
    std::string words[] = {"quod",   "n~on",      "et",       "in",        "cum",  "adul~escens",
                           "v~id~i", "litter~is", "mand~are", "petend~os", "esse", "Roma"};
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

LookupCase WriteManyMatches(const std::string& folder) {
    std::filesystem::create_directories(folder);
    LookupCase c{"10,000 matching pairs", "quaeritur", {}};
    std::string index, lexicon;
    for (int k = 0; k < 100; ++k)
        lexicon += "h~ead" + std::to_string(k) + ", -~i, m.: a headword\xA0with a fixed blank\r\n";
    for (int n = 0; n < 10000; ++n) {
        const std::string key = "h~ead" + std::to_string(n % 100) + ",";
        index += key + "\r\n/quaero/quaeris/" + c.word + "/quaerit/\r\n";
        c.keys.push_back(key);
    }
    Write(folder + "/quahdwds.dat", index);
    Write(folder + "/qualex.txt", lexicon);
    return c;
}

std::size_t WriteShortLines(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string line = "brevis\r\n";
    std::string file;
    file.reserve(10'000'000 * line.size());
    for (int n = 0; n < 10'000'000; ++n)
        file += line;
    Write(folder + "/quarvel.txt", file);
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
    text.resize(size);
    return text;
}

} // namespace quarvel::bench
