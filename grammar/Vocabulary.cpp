// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vocabulary.h"

#include <algorithm>
#include <iterator>

namespace quarvel::grammar {

namespace {

using enum Field;

// clang-format off
constexpr VocabularyWord Words[] = {
    {"1", Person, "1st", "prim.", "First person", "Prima persona"},
    {"2", Person, "2nd", "sec.", "Second person", "Secunda persona"},
    {"3", Person, "3rd", "tert.", "Third person", "Tertia persona"},

    {"nom", Case, "nom.", "nom.", "Nominative", "Nominativus"},
    {"gen", Case, "gen.", "gen.", "Genitive", "Genetivus"},
    {"dat", Case, "dat.", "dat.", "Dative", "Dativus"},
    {"acc", Case, "acc.", "acc.", "Accusative", "Accusativus"},
    {"abl", Case, "abl.", "abl.", "Ablative", "Ablativus"},
    {"voc", Case, "voc.", "voc.", "Vocative", "Vocativus"},
    {"loc", Case, "loc.", "loc.", "Locative", "Locativus"},

    {"sg", Number, "sg.", "sing.", "Singular", "Singularis"},
    {"pl", Number, "pl.", "plur.", "Plural", "Pluralis"},

    {"m", Gender, "m.", "masc.", "Masculine", "Masculinum"},
    {"f", Gender, "f.", "fem.", "Feminine", "Femininum"},
    {"n", Gender, "n.", "neutr.", "Neuter", "Neutrum"},

    {"adv", PartOfSpeech, "adv.", "adv.", "Adverbs", "Adverbia"},
    {"prep", PartOfSpeech, "prep.", "praep.", "Preposition", "Praepositio"},
    {"conj", PartOfSpeech, "conj.", "coniunct.", "Conjunction", "Coniunctio"},
    {"interj", PartOfSpeech, "interj.", "interi.", "Interjection", "Interiectio"},
    {"num", PartOfSpeech, "num.", "num.", "Numeral", "Numerale"},
    {"indecl", PartOfSpeech, "indecl.", "indecl.", "Indeclinable", "Indeclinabile"},

    {"comp", Degree, "comp.", "compar.", "Comparative", "Comparativus"},
    {"sup", Degree, "superl.", "superl.", "Superlative", "Superlativus"},

    {"pres", Tense, "pres.", "praes.", "Present", "Praesens"},
    {"impf", Tense, "impf.", "imperf.", "Imperfect", "Imperfectum"},
    {"fut", Tense, "fut.", "fut.", "Future", "Futurum"},
    {"perf", Tense, "perf.", "perf.", "Perfect", "Perfectum"},
    {"plup", Tense, "plupf.", "plusquamperf.", "Pluperfect", "Plusquamperfectum"},
    {"futp", Tense, "fut. perf.", "fut. ex.", "Future perfect", "Futurum exactum"},

    {"act", Voice, "act.", "act.", "Active", "Activum"},
    {"pass", Voice, "pass.", "pass.", "Passive", "Passivum"},
    {"dep", Voice, "dep.", "dep.", "Deponent", "Deponens"},

    {"ind", Mood, "ind.", "ind.", "Indicative", "Indicativus"},
    {"subj", Mood, "subj.", "coni.", "Subjunctive", "Coniunctivus"},
    {"impv", Mood, "impv.", "imper.", "Imperative", "Imperativus"},
    {"inf", Mood, "inf.", "inf.", "Infinitives", "Infinitivi"},
    {"part", Mood, "part.", "part.", "Participles", "Participia"},
    {"ger", Mood, "ger.", "gerund.", "Gerund", "Gerundium"},
    {"gerv", Mood, "gerundive", "gerundiv.", "Gerundive", "Gerundivum"},
    {"supine", Mood, "supine", "sup.", "Supine", "Supinum"},
};
// clang-format on

} // namespace

// The span views the constant table itself, so it and the pointers taken from it stay valid for
// the program's whole run. The order of rows carries meaning: WordAt and PlaceOf count rows from
// the top, so a row inserted within a field renumbers the words of that field below it.
std::span<const VocabularyWord> Vocabulary() {
    return Words;
}

// Scans the table from the top and compares whole words exactly, case included: "gen" is found,
// "Gen" and the abbreviation "gen." are not. PlaceOf, Abbreviation and Heading all go through
// here.
const VocabularyWord* FindWord(std::string_view word) {
    const auto* row = std::find_if(std::begin(Words), std::end(Words),
                                   [word](const VocabularyWord& w) { return w.word == word; });
    // The pointer leads into the table, so the caller must not free it, and PlaceOf can use it as
    // a position among the rows.
    return row == std::end(Words) ? nullptr : row;
}

// The word at index i of the result is the one that WordAt gives for place i + 1.
std::vector<std::string_view> WordsOf(Field field) {
    std::vector<std::string_view> words;
    for (const VocabularyWord& w : Words)
        if (w.field == field)
            words.push_back(w.word);
    return words;
}

std::string_view WordAt(Field field, std::size_t place) {
    // Only rows of the field raise the count, because the field is tested first. For Case and
    // place 3, nom counts 1, gen 2 and dat 3, so dat is returned. Place 0 never matches, as the
    // count is at least 1 when compared.
    std::size_t seen = 0;
    for (const VocabularyWord& w : Words)
        if (w.field == field && ++seen == place)
            return w.word;
    return {};
}

// The inverse of WordAt: the place given here, passed to WordAt with the word's field, leads back
// to the same word.
std::optional<std::size_t> PlaceOf(std::string_view word) {
    const VocabularyWord* row = FindWord(word);
    if (row == nullptr)
        return std::nullopt;
    // The range ends one past the row so that the word counts itself and places start at 1. For
    // "acc" the Person rows are skipped and nom, gen, dat and acc give 4.
    return static_cast<std::size_t>(
        std::count_if(std::begin(Words), row + 1,
                      [row](const VocabularyWord& w) { return w.field == row->field; }));
}

std::string_view Abbreviation(std::string_view word, std::int16_t language) {
    const VocabularyWord* row = FindWord(word);
    // An unknown word comes back as a view of the caller's own characters, so that result lasts
    // only as long as the text passed in.
    if (row == nullptr)
        return word;
    return language == 1 ? row->englishAbbreviation : row->latinAbbreviation;
}

std::optional<std::string_view> Heading(std::string_view word, std::int16_t language) {
    const VocabularyWord* row = FindWord(word);
    // Unlike Abbreviation, an unknown word gives nothing here, so the caller can tell it from a
    // real heading.
    if (row == nullptr)
        return std::nullopt;
    return language == 1 ? row->englishHeading : row->latinHeading;
}

} // namespace quarvel::grammar
