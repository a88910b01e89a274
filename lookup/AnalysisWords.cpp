// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisWords.h"

#include <algorithm>
#include <iterator>

namespace quarvel {

namespace {

// Turns the words of an analysis into abbreviations in English or Latin through one fixed table.
// Testing a word, abbreviating it and printing a whole analysis all rest on the same exact,
// case-sensitive row search, so the three agree on what the vocabulary holds. Nothing is changed
// between calls, and a word without a row passes through unaltered.
struct Abbreviation {
    std::string_view word;
    std::string_view english;
    std::string_view latin;
};

// clang-format off
constexpr Abbreviation Vocabulary[] = {
    // case
    {"nom", "nom.", "nom."}, {"gen", "gen.", "gen."}, {"dat", "dat.", "dat."},
    {"acc", "acc.", "acc."}, {"abl", "abl.", "abl."}, {"voc", "voc.", "voc."},
    {"loc", "loc.", "loc."},
    // number
    {"sg", "sg.", "sing."}, {"pl", "pl.", "plur."},
    // gender
    {"m", "m.", "masc."}, {"f", "f.", "fem."}, {"n", "n.", "neutr."},
    // degree
    {"comp", "comp.", "compar."}, {"sup", "superl.", "superl."},
    // person
    {"1", "1st", "prim."}, {"2", "2nd", "sec."}, {"3", "3rd", "tert."},
    // tense
    {"pres", "pres.", "praes."}, {"impf", "impf.", "imperf."}, {"fut", "fut.", "fut."},
    {"perf", "perf.", "perf."}, {"plup", "plupf.", "plusquamperf."},
    {"futp", "fut. perf.", "fut. ex."},
    // voice
    {"act", "act.", "act."}, {"pass", "pass.", "pass."}, {"dep", "dep.", "dep."},
    // mood and verbal nouns
    {"ind", "ind.", "ind."}, {"subj", "subj.", "coni."}, {"impv", "impv.", "imper."},
    {"inf", "inf.", "inf."}, {"part", "part.", "part."}, {"ger", "ger.", "gerund."},
    {"gerv", "gerundive", "gerundiv."}, {"supine", "supine", "sup."},
    // parts of speech
    {"adv", "adv.", "adv."}, {"prep", "prep.", "praep."}, {"conj", "conj.", "coniunct."},
    {"interj", "interj.", "interi."}, {"num", "num.", "num."}, {"indecl", "indecl.", "indecl."},
};
// clang-format on

const Abbreviation* RowOf(std::string_view word) {
    const auto* row = std::find_if(std::begin(Vocabulary), std::end(Vocabulary),
                                   [word](const Abbreviation& a) { return a.word == word; });
    // The row lies in the static table, so the pointer and the views in it stay valid after the
    // call.
    return row == std::end(Vocabulary) ? nullptr : row;
}

} // namespace

bool IsAnalysisWord(std::string_view word) { return RowOf(word) != nullptr; }

std::string_view AnalysisWord(std::string_view word, std::int16_t language) {
    const Abbreviation* row = RowOf(word);
    // The view handed back here is the caller's own text, which must outlive the result.
    if (row == nullptr)
        return word;
    return language == 1 ? row->english : row->latin;
}

std::string PrintAnalysis(const std::vector<std::string>& words, std::int16_t language) {
    std::string text;
    for (const std::string& word : words) {
        // The blank goes before a word once there is text, so none leads or trails: "3" and "sg"
        // give "3rd sg." in language 1 and "tert. sing." in any other.
        if (!text.empty())
            text += ' ';
        text += AnalysisWord(word, language);
    }
    return text;
}

} // namespace quarvel
