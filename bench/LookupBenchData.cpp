// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupBenchData.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

namespace quarvel::bench {

namespace {

// The letters of the made-up stems: Latin's most common ones.
constexpr std::string_view Consonants = "tsrnmclpdvbgf";
constexpr std::string_view Vowels = "aeiou";

// Forty endings of Latin length, from one letter to seven, each with what the form is.
struct Ending {
    std::string_view letters;
    std::string_view analysis;
};
constexpr std::array<Ending, 40> Endings = {{
    {"a", "nom sg f"},          {"ae", "gen sg f"},           {"am", "acc sg f"},
    {"arum", "gen pl f"},       {"is", "dat pl f"},           {"as", "acc pl f"},
    {"us", "nom sg m"},         {"i", "gen sg m"},            {"o", "dat sg m"},
    {"um", "acc sg m"},         {"orum", "gen pl m"},         {"os", "acc pl m"},
    {"e", "voc sg m"},          {"em", "acc sg"},             {"es", "nom pl"},
    {"ibus", "dat pl"},         {"ior", "nom sg m comp"},     {"ius", "nom sg n comp"},
    {"iorem", "acc sg m comp"}, {"issimus", "nom sg m sup"},  {"at", "3 sg pres act ind"},
    {"ant", "3 pl pres act ind"}, {"abat", "3 sg impf act ind"}, {"abant", "3 pl impf act ind"},
    {"avit", "3 sg perf act ind"}, {"averunt", "3 pl perf act ind"}, {"are", "pres act inf"},
    {"ari", "pres pass inf"},   {"atur", "3 sg pres pass ind"}, {"antur", "3 pl pres pass ind"},
    {"abo", "1 sg fut act ind"}, {"abis", "2 sg fut act ind"}, {"abit", "3 sg fut act ind"},
    {"abimus", "1 pl fut act ind"}, {"abitis", "2 pl fut act ind"}, {"abunt", "3 pl fut act ind"},
    {"ando", "abl ger"},        {"andi", "gen ger"},          {"atus", "nom sg m perf pass part"},
    {"ata", "nom sg f perf pass part"},
}};

constexpr std::array<std::string_view, 16> Glosses = {
    "love",  "sun",  "alone", "field", "carry, bear", "speak", "lead, guide", "law",
    "river", "town", "ship",  "arms",  "war, strife", "peace", "the sea",     "wisdom"};

// The stem of headword n: four syllables that name it, after a random one for half of them.
std::string Stem(int n, std::mt19937& rng) {
    // 13 consonants by 5 vowels make 65 syllables, and k must stay below that. k = 14 picks
    // consonant 1 and vowel 1, "se".
    const int count = static_cast<int>(Consonants.size() * Vowels.size());
    auto syllable = [](int k) {
        std::string s;
        s += Consonants[static_cast<std::size_t>(k) % Consonants.size()];
        s += Vowels[static_cast<std::size_t>(k) / Consonants.size()];
        return s;
    };
    std::string stem;
    if (rng() % 2 == 0)
        stem += syllable(static_cast<int>(rng() % count));
    // Writes n in base 65, lowest digit first: 67 has the digits 2, 1, 0, 0 and gives "rasatata".
    // Four digits keep the stems distinct for up to 17,850,625 headwords, with or without the
    // random syllable.
    for (int i = 0; i < 4; ++i, n /= count)
        stem += syllable(n % count);
    return stem;
}

// The key of a headword as the lexicon writes it: its first form with a long-vowel mark.
std::string Key(const std::string& stem) {
    // "rasatata" becomes "r~asatataus,". The comma stands only at the end, so no key is the
    // beginning of another and ReadToLine stops at the right line.
    return stem.substr(0, 1) + "~" + stem.substr(1) + "us,";
}

// The key has to open the line, because ReadToLine looks for it there. Two to five glosses follow,
// and one may come up twice.
std::string LexiconLine(const std::string& key, const std::string& stem, std::mt19937& rng) {
    std::string line = key + " " + stem + "~i, m.: ";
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

// Where a case's word goes: the headwords whose form lists get it.
struct Probe {
    const char* name;
    const char* word;
    const char* analysis;
    std::vector<double> at; // fractions of the index
};

} // namespace

std::vector<LookupCase> WriteDictionary(const std::string& folder, int headwords, bool withForms) {
    std::filesystem::create_directories(folder);
    // No made-up form equals one of these words: forms have at least nine letters and begin with a
    // consonant, which leaves only "tamaverat", and "t" is not an ending. Matches therefore come
    // from the fractions alone.
    const std::vector<Probe> probes = {
        {"text word, one match", "annos", "acc pl", {0.97}},
        {"text word, three matches", "quam", "adv", {1 / 6.0, 0.5, 5 / 6.0}},
        {"text word, no match", "natura", "", {}},
        {"common letters, one match", "tamaverat", "3 sg plup act ind", {0.97}},
        {"common letters, no match", "amaverunt", "", {}},
    };
    std::vector<LookupCase> cases;
    std::vector<std::string> needles;
    for (const Probe& p : probes) {
        cases.push_back({p.name, p.word, {}});
        needles.push_back("/" + std::string(p.word) + "/");
    }
    // Stems and glosses draw from this one generator, and withForms does not change the draws. A
    // set with a form file thus has the same index and lexicon as one without, which AddLookup
    // needs when it times them against each other.
    std::mt19937 rng(1852);
    std::string index, lexicon, forms;
    const std::size_t n = static_cast<std::size_t>(headwords);
    index.reserve(n * 420);
    lexicon.reserve(n * 80);
    if (withForms)
        forms.reserve(n * 800);
    for (int h = 0; h < headwords; ++h) {
        const std::string stem = Stem(h, rng);
        const std::string key = Key(stem);
        // Each form has a slash on both sides, the first and last included, so "/word/" finds
        // whole forms only.
        std::string list = "/";
        std::string block = "@" + key + "\r\n";
        for (std::size_t e = 0; e < Endings.size(); ++e) {
            // The word goes in halfway, after twenty endings. Its fraction is cut to a whole
            // headword number: with 5,000 headwords "quam" lands in 833, 2,500 and 4,166.
            if (e == Endings.size() / 2)
                for (const Probe& p : probes)
                    for (double at : p.at)
                        if (h == static_cast<int>(at * headwords)) {
                            list += std::string(p.word) + "/";
                            block += std::string(p.word) + " " + p.analysis + "\r\n";
                        }
            const std::string form = stem + std::string(Endings[e].letters);
            list += form + "/";
            block += form + " " + std::string(Endings[e].analysis) + "\r\n";
        }
        // Keys are collected in index order from the finished list. AddFloors expects as many hits
        // as there are keys and reads the lexicon up to the last one, which works because both
        // files keep the same order.
        for (std::size_t c = 0; c < cases.size(); ++c)
            if (list.find(needles[c]) != std::string::npos)
                cases[c].keys.push_back(key);
        index += key + "\r\n" + list + "\r\n";
        lexicon += LexiconLine(key, stem, rng) + "\r\n";
        if (withForms)
            forms += block;
    }
    Write(folder + "/quahdwds.dat", index);
    Write(folder + "/qualex.txt", lexicon);
    // A form file left from an earlier run could give the entries analyses, which the check of a
    // plain lookup rejects. remove accepts that there is none.
    if (withForms)
        Write(folder + "/quaforms.dat", forms);
    else
        std::filesystem::remove(folder + "/quaforms.dat");
    return cases;
}

LookupCase WriteManyMatches(const std::string& folder, int matches, int fillerPairs,
                            std::size_t lineBytes) {
    std::filesystem::create_directories(folder);
    LookupCase c{std::to_string(matches) + " matches of " + std::to_string(fillerPairs) +
                     " pairs, " + std::to_string(lineBytes) + "-byte entries",
                 "quaeritur",
                 {}};
    std::string index, lexicon;
    // Spreads the matches over the index: 50 among 50,000 pairs gives every 1,000th, from 0 to
    // 49,000. matches must be above 0, as it divides here.
    const int every = std::max(1, fillerPairs / matches);
    for (int n = 0; n < std::max(matches, fillerPairs); ++n) {
        // The comma closes the number, so "h~ead1," is not the beginning of "h~ead10,".
        const std::string key = "h~ead" + std::to_string(n) + ",";
        // The second condition holds the count when the division leaves a remainder: 3 matches in
        // 10 pairs fall on 0, 3 and 6, and 9 is passed over.
        const bool match = n % every == 0 && static_cast<int>(c.keys.size()) < matches;
        index += key + "\r\n/quaero/quaeris/" + (match ? c.word + "/" : "") + "quaerit/\r\n";
        if (match)
            c.keys.push_back(key);
        std::string line = key + " -~i, m.: a headword of its own, ";
        while (line.size() < lineBytes)
            line += "with many words of gloss ";
        // Cuts the padding to exactly lineBytes, with CR LF added on top. lineBytes must leave
        // room for the key, or the cut would shorten it.
        line.resize(lineBytes);
        lexicon += line + "\r\n";
    }
    Write(folder + "/quahdwds.dat", index);
    Write(folder + "/qualex.txt", lexicon);
    std::filesystem::remove(folder + "/quaforms.dat");
    return c;
}

} // namespace quarvel::bench
