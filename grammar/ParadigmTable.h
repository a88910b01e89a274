// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// The forms of one slot of a paradigm, long vowels expanded, separated by ", " (the forms
// "am~aris" and "am~are" of one slot are shown together); empty where the headword has no form
// for the slot.
struct ParadigmCell {
    std::string text;
    bool lookedUp = false; // one of the forms is the word looked up

    bool operator==(const ParadigmCell&) const = default;
};

// A row of the table. A title row (no cells) names the group of rows that follows it by its
// heading's one word ("ind", "comp"); other rows have a cell for each column, or a single cell
// that stands for the whole row (the adverbs).
struct ParadigmRow {
    std::vector<std::string> heading; // analysis words: {"pres", "ind", "1", "sg"}
    std::vector<ParadigmCell> cells;

    bool operator==(const ParadigmRow&) const = default;
};

// The class of word a table is laid out for.
enum class ParadigmKind { Noun, Adjective, Verb, Other };

// One headword's paradigm as a school grammar prints it. Headings are words of the analysis
// vocabulary (and "pos", "form"), to be printed in the interface language.
struct ParadigmTable {
    ParadigmKind kind = ParadigmKind::Other;
    // The forms that head the table, long vowels expanded: a verb's principal parts, a noun's
    // nominative and genitive, an adjective's nominatives; none for other words.
    std::vector<std::string> principalParts;
    std::vector<std::string> columns; // {"sg", "pl"}, {"m", "f", "n"}, {"act", "pass"}
    std::vector<ParadigmRow> rows;

    bool operator==(const ParadigmTable&) const = default;
};

// The paradigm of the headword whose analyses are block, with every cell marked that holds the
// looked-up word (lower-case letters; with an enclitic joined and no form of its own, its base).
// Nouns: cases down, numbers across. Adjectives and pronouns: genders across, singular then
// plural of each degree, then the adverbs. Verbs: voices across; indicative, subjunctive,
// imperative, infinitives, participles, gerund, gerundive, supine. Anything else: a row for each
// analysis. Slots the block has no form for stay empty.
ParadigmTable BuildParadigm(const FormBlock& block, std::string_view lookedUp);

} // namespace quarvel
