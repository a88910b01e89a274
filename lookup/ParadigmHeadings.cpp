// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmHeadings.h"

#include <algorithm>
#include <iterator>

namespace quarvel {

namespace {

// Gives the headings of a paradigm in English or Latin from one fixed table of words and their two
// titles. A heading is found by an exact, case-sensitive search from the top, and nothing is kept
// between calls.
struct Title {
    std::string_view word;
    std::string_view english;
    std::string_view latin;
};

// clang-format off
constexpr Title Titles[] = {
    // the columns of nouns, adjectives and verbs
    {"sg", "Singular", "Singularis"}, {"pl", "Plural", "Pluralis"},
    {"m", "Masculine", "Masculinum"}, {"f", "Feminine", "Femininum"}, {"n", "Neuter", "Neutrum"},
    {"act", "Active", "Activum"}, {"pass", "Passive", "Passivum"}, {"dep", "Deponent", "Deponens"},
    {"form", "Form", "Forma"},
    // the groups of rows
    {"pos", "Positive", "Positivus"}, {"comp", "Comparative", "Comparativus"},
    {"sup", "Superlative", "Superlativus"}, {"adv", "Adverbs", "Adverbia"},
    {"ind", "Indicative", "Indicativus"}, {"subj", "Subjunctive", "Coniunctivus"},
    {"impv", "Imperative", "Imperativus"}, {"inf", "Infinitives", "Infinitivi"},
    {"part", "Participles", "Participia"}, {"ger", "Gerund", "Gerundium"},
    {"gerv", "Gerundive", "Gerundivum"}, {"supine", "Supine", "Supinum"},
    // the window's own words
    {"parts", "Principal parts", "Partes principales"}, {"paradigm", "Paradigm", "Paradigma"},
    {"lookedup", "the word looked up", "verbum quaesitum"},
};
// clang-format on

} // namespace

std::string_view HeadingTitle(std::string_view word, std::int16_t language) {
    const auto* row = std::find_if(std::begin(Titles), std::end(Titles),
                                   [word](const Title& t) { return t.word == word; });
    // A word without a row becomes its own heading; that view is of the caller's text and lasts
    // only as long as it does.
    if (row == std::end(Titles))
        return word;
    // Only 1 selects English, so 0 or 2 also gives Latin: "sg" is "Singular" for 1 and
    // "Singularis" otherwise.
    return language == 1 ? row->english : row->latin;
}

} // namespace quarvel
