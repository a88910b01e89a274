// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyTexts.h"

namespace quarvel {

namespace {

// Holds the captions in two constant tables, one for each language, and picks between them by the
// language number. The tables are filled by position, so their strings must follow the member
// order of VocabularyTexts; two swapped lines would still compile and show the wrong captions.
const VocabularyTexts English = {
    "Vocabulary of paragraph ",
    "Occurrences of ",
    "Look up a word",
    "Preparing the vocabulary of the reading\x85",
    "&Order:",
    "first appearance",
    "alphabet",
    "frequency",
    "Headword",
    "Entry",
    "Forms here",
    "Here",
    "In the text",
    "First in paragraph",
    "Sentence of the first occurrence",
    "Paragraph",
    "Line",
    "Form",
    "Text",
    "Show &occurrences\tF9",
    "&Look up",
    "Save the vocabulary",
    "Tab-separated text (*.tsv *.txt);;All files (*)",
    "The list was not saved; any file of that name is as it was. ",
    ": paragraph ",
    "Notes",
    "Vocabulary",
};

// A text added to the struct needs its line at the same place in both tables. A \x escape takes in
// every hex digit after it, so it must not be followed directly by a letter from a to f.
const VocabularyTexts Latin = {
    "Vocabularium capituli ",
    "Loci verbi ",
    "Quaere verbum",
    "Vocabularium lectionis paratur\x85",
    "&Ordo:",
    "ut primum occurrunt",
    "litterarum",
    "frequentiae",
    "Lemma",
    "Significatio",
    "Formae hic",
    "Hic",
    "In toto textu",
    "Primum in capitulo",
    "Sententia loci primi",
    "Capitulum",
    "Versus",
    "Forma",
    "Textus",
    "Ostende &locos\tF9",
    "&Quaere",
    "Serva vocabularium",
    "Textus tabulis divisus (*.tsv *.txt);;Omnia (*)",
    "Index servatus non est; si fasciculus eiusdem nominis erat, manet ut erat. ",
    ": capitulum ",
    "Notae",
    "Vocabularium",
};

} // namespace

// The reference is to a constant that lasts as long as the program, so callers may keep it.
const VocabularyTexts& VocabularyTextsFor(std::int16_t language) {
    return language == 1 ? English : Latin;
}

std::string OneOfHeadwords(std::size_t headwords, std::int16_t language) {
    const std::string n = std::to_string(headwords);
    return language == 1 ? "one of " + n + " headwords" : "unum e " + n + " lemmatibus";
}

} // namespace quarvel
