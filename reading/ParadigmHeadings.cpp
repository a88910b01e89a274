// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmHeadings.h"

namespace quarvel {

namespace {

// Turns the short words of an analysis into printed headings through one constant table. Each row
// holds the word used as key and its four printed forms, two styles in two languages. HeadingText
// finds the row and picks the form; RowHeadingText calls it for every word of a row and joins the
// results. Rows are filled by position, so a new one must follow the field order here.
struct Heading {
    const char* word;
    const char* shortEnglish;
    const char* shortLatin;
    const char* fullEnglish;
    const char* fullLatin;
};

// clang-format off
constexpr Heading Headings[] = {
 // word       short English   short Latin       full English         full Latin
    {"nom",    "nom.",         "nom.",           "Nominative",        "Nominativus"},
    {"gen",    "gen.",         "gen.",           "Genitive",          "Genetivus"},
    {"dat",    "dat.",         "dat.",           "Dative",            "Dativus"},
    {"acc",    "acc.",         "acc.",           "Accusative",        "Accusativus"},
    {"abl",    "abl.",         "abl.",           "Ablative",          "Ablativus"},
    {"voc",    "voc.",         "voc.",           "Vocative",          "Vocativus"},
    {"loc",    "loc.",         "loc.",           "Locative",          "Locativus"},
    {"sg",     "sg.",          "sing.",          "Singular",          "Singularis"},
    {"pl",     "pl.",          "plur.",          "Plural",            "Pluralis"},
    {"m",      "m.",           "masc.",          "Masculine",         "Masculinum"},
    {"f",      "f.",           "fem.",           "Feminine",          "Femininum"},
    {"n",      "n.",           "neutr.",         "Neuter",            "Neutrum"},
    {"pos",    "pos.",         "pos.",           "Positive",          "Positivus"},
    {"comp",   "comp.",        "compar.",        "Comparative",       "Comparativus"},
    {"sup",    "superl.",      "superl.",        "Superlative",       "Superlativus"},
    {"1",      "1st",          "prim.",          "First person",      "Prima persona"},
    {"2",      "2nd",          "sec.",           "Second person",     "Secunda persona"},
    {"3",      "3rd",          "tert.",          "Third person",      "Tertia persona"},
    {"pres",   "pres.",        "praes.",         "Present",           "Praesens"},
    {"impf",   "impf.",        "imperf.",        "Imperfect",         "Imperfectum"},
    {"fut",    "fut.",         "fut.",           "Future",            "Futurum"},
    {"perf",   "perf.",        "perf.",          "Perfect",           "Perfectum"},
    {"plup",   "plupf.",       "plusquamperf.",  "Pluperfect",        "Plusquamperfectum"},
    {"futp",   "fut. perf.",   "fut. ex.",       "Future perfect",    "Futurum exactum"},
    {"act",    "act.",         "act.",           "Active",            "Activum"},
    {"pass",   "pass.",        "pass.",          "Passive",           "Passivum"},
    {"dep",    "dep.",         "dep.",           "Deponent",          "Deponens"},
    {"ind",    "ind.",         "ind.",           "Indicative",        "Indicativus"},
    {"subj",   "subj.",        "coni.",          "Subjunctive",       "Coniunctivus"},
    {"impv",   "impv.",        "imper.",         "Imperative",        "Imperativus"},
    {"inf",    "inf.",         "inf.",           "Infinitive",        "Infinitivus"},
    {"part",   "part.",        "part.",          "Participles",       "Participia"},
    {"ger",    "ger.",         "gerund.",        "Gerund",            "Gerundium"},
    {"gerv",   "gerundive",    "gerundiv.",      "Gerundive",         "Gerundivum"},
    {"supine", "supine",       "sup.",           "Supine",            "Supinum"},
    {"adv",    "adv.",         "adv.",           "Adverbs",           "Adverbia"},
    {"prep",   "prep.",        "praep.",         "Preposition",       "Praepositio"},
    {"conj",   "conj.",        "coniunct.",      "Conjunction",       "Coniunctio"},
    {"interj", "interj.",      "interi.",        "Interjection",      "Interiectio"},
    {"num",    "num.",         "num.",           "Numeral",           "Numerale"},
    {"indecl", "indecl.",      "indecl.",        "Indeclinable",      "Indeclinabile"},
    {"parts",  "parts",        "partes",         "Principal parts",   "Partes principales"},
    {"form",   "form",         "forma",          "Form",              "Forma"},
    {"paradigm", "paradigm",   "paradigma",      "Paradigm",          "Paradigma"},
    {"lookedup", "looked up",  "quaesita",       "the word looked up", "verbum quaesitum"},
};
// clang-format on

} // namespace

// Walks the table from the top and compares whole words, case included, so "sup" does not catch
// "supine" and "Gen" is not found. The first match wins, which makes a second row with the same
// word unreachable. The printed forms are not keys: "sup" gives "superl." in short Latin, while
// "sup." is what "supine" gives.
std::string HeadingText(std::string_view word, HeadingStyle style, std::int16_t language) {
    for (const Heading& heading : Headings)
        if (word == heading.word) {
            // Only 1 selects English, the same rule as in TextsFor, so headings and captions agree
            // for any Language value.
            const bool english = language == 1;
            if (style == HeadingStyle::Short)
                return english ? heading.shortEnglish : heading.shortLatin;
            // Reached for Full, the one other style. With "pres", language 1 gives "Present" and
            // language 0 gives "Praesens".
            return english ? heading.fullEnglish : heading.fullLatin;
        }
    // No row matched. The view is copied into a new string, so the result does not depend on the
    // caller's buffer.
    return std::string(word);
}

// The words keep the order in which they are given. For {"gen", "sg"}, language 1 gives "gen. sg."
// and language 0 gives "gen. sing."; an empty list gives an empty string.
std::string RowHeadingText(const std::vector<std::string>& words, std::int16_t language) {
    std::string text;
    for (const std::string& word : words) {
        // The test is on the text built so far, so no blank stands at the front, even when the
        // first word is empty. An empty word later on still adds its blank: {"gen", "", "sg"} puts
        // two between the headings.
        if (!text.empty())
            text += ' ';
        // An unknown word comes back unchanged, so it still shows in the row instead of being
        // dropped.
        text += HeadingText(word, HeadingStyle::Short, language);
    }
    return text;
}

} // namespace quarvel
