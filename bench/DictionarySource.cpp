// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionarySource.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace quarvel::bench {

namespace {

// Syllables of the letters most common in form lists, so that a copy's beginning, which every
// one of its forms has, leaves the rarer letters (b, q, g, ...) as rare as the shipped list has
// them: a lookup's search runs to the places of a word's rarest letter.
constexpr std::string_view Syllables[] = {"te", "ri", "na", "su", "re", "ti", "ni", "sa",
                                          "tu", "ru", "se", "ta", "ne", "si", "ra", "nu"};
constexpr std::size_t SyllableCount = std::size(Syllables);

// The classes whose parts are a closed set the generator knows by name.
constexpr std::string_view Closed[] = {"pron", "pronadj", "sum", "volo", "nolo", "malo", "fio", "num"};

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Trim(std::string_view s) {
    const std::size_t from = s.find_first_not_of(' ');
    if (from == std::string_view::npos)
        return "";
    return std::string(s.substr(from, s.find_last_not_of(' ') - from + 1));
}

// The fields of a source line, without the comment after a "#" that the generator passes over.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line.substr(0, line.find('#')));
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(Trim(field));
    return fields;
}

// word with the prefix before it; a capital stays at the front.
std::string Prefixed(const std::string& prefix, const std::string& word) {
    if (word.empty() || word == "-")
        return word;
    if (word[0] >= 'A' && word[0] <= 'Z') {
        std::string p = prefix;
        p[0] = static_cast<char>(p[0] - 'a' + 'A');
        return p + static_cast<char>(word[0] - 'A' + 'a') + word.substr(1);
    }
    return prefix + word;
}

// Every word of the blank-separated list prefixed, the analysis after a "=" kept.
std::string PrefixedWords(const std::string& prefix, const std::string& words, bool genders) {
    std::stringstream in(words);
    std::string out;
    for (std::string word; in >> word;) {
        const bool gender = genders && word.size() == 1;
        const std::size_t equals = word.find('=');
        const std::string form = word.substr(0, equals);
        out += (out.empty() ? "" : " ") +
               (gender ? word
                       : Prefixed(prefix, form) +
                             (equals == std::string::npos ? "" : word.substr(equals)));
    }
    return out;
}

std::string PrefixedModifier(const std::string& prefix, const std::string& modifier) {
    for (std::string_view name : {"also:", "comp:", "adv:", "voc:"})
        if (modifier.starts_with(name))
            return std::string(name) + " " +
                   PrefixedWords(prefix, Trim(modifier.substr(name.size())), false);
    return modifier;
}

// The source line with prefix before every form; empty when its class cannot take one.
std::string PrefixedLine(const std::string& prefix, const std::vector<std::string>& fields) {
    for (std::string_view closed : Closed)
        if (fields[1] == closed)
            return "";
    const bool noun = fields[1].size() >= 2 && fields[1][0] == 'n' && fields[1][1] != 'u';
    std::string line = Prefixed(prefix, fields[0]) + " | " + fields[1] + " | " +
                       PrefixedWords(prefix, fields[2], noun);
    // The forms left out or kept may not be forms of a copy, whose beginning the generator takes
    // for part of the stem: a copy has them all.
    for (std::size_t i = 3; i < fields.size(); ++i)
        if (!fields[i].starts_with("not:") && !fields[i].starts_with("keep:"))
            line += " | " + PrefixedModifier(prefix, fields[i]);
    return line;
}

// A lexicon line of a school dictionary's length: the shipped one, with the glosses of a few
// other entries after it for most headwords.
std::string LexiconLine(const std::string& key, const std::string& shipped,
                        const std::vector<std::string>& glosses, std::mt19937& rng) {
    std::string line = key + shipped;
    while (rng() % 3 != 0)
        line += "; " + glosses[rng() % glosses.size()];
    return line;
}

} // namespace

std::string CopyPrefix(std::size_t n) {
    // Three syllables for every copy (4,096 copies), so that no two copies' keys or forms meet.
    std::string prefix;
    for (int digits = 0; digits < 3 || n > 0; ++digits, n /= SyllableCount)
        prefix = std::string(Syllables[n % SyllableCount]) + prefix;
    return prefix;
}

DictionarySource MakeDictionarySource(const std::string& shipped, std::size_t headwords) {
    std::vector<std::vector<std::string>> source;
    for (const std::string& line : ReadLines(shipped + "/headwords.txt"))
        if (!Trim(line).empty() && Trim(line)[0] != '#')
            source.push_back(Fields(line));
    // Each shipped lexicon line without its key, by key; and the glosses after the first ':'.
    std::unordered_map<std::string, std::string> rest;
    std::vector<std::string> glosses;
    const std::vector<std::string> lexicon = ReadLines(shipped + "/qualex.txt");
    for (const auto& fields : source)
        for (const std::string& line : lexicon)
            if (line.starts_with(fields[0]) && !rest.contains(fields[0])) {
                rest[fields[0]] = line.substr(fields[0].size());
                const std::size_t colon = line.find(": ");
                if (colon != std::string::npos)
                    glosses.push_back(line.substr(colon + 2));
            }
    std::mt19937 rng(1852);
    DictionarySource out;
    std::vector<std::string> tail; // the shipped list itself, last
    for (const auto& fields : source) {
        std::string line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i)
            line += " | " + fields[i];
        tail.push_back(line);
    }
    const std::size_t copies = headwords > tail.size() ? headwords - tail.size() : 0;
    for (std::size_t copy = 0; out.lines.size() < copies; ++copy)
        for (const auto& fields : source) {
            if (out.lines.size() == copies)
                break;
            const std::string line = PrefixedLine(CopyPrefix(copy), fields);
            if (line.empty())
                continue;
            out.lines.push_back(line);
            out.lexicon.push_back(
                LexiconLine(Prefixed(CopyPrefix(copy), fields[0]), rest[fields[0]], glosses, rng));
        }
    for (std::size_t i = 0; i < tail.size() && out.lines.size() < headwords; ++i) {
        out.lines.push_back(tail[i]);
        out.lexicon.push_back(source[i][0] + rest[source[i][0]]);
    }
    return out;
}

} // namespace quarvel::bench
