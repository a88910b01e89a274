// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts of the paradigm table's builder that every class of word shares: one headword's
// analyses taken apart by kind of word, and the cells and rows made of them.

#include "ParadigmTable.h"
#include "Vocabulary.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quarvel::paradigm {

using Words = std::initializer_list<std::string_view>;

// The words of the fields that the tables are laid out by, in the grammar's order.
inline const std::vector<std::string_view> Cases = grammar::WordsOf(grammar::Field::Case);
inline const std::vector<std::string_view> Numbers = grammar::WordsOf(grammar::Field::Number);
inline const std::vector<std::string_view> Genders = grammar::WordsOf(grammar::Field::Gender);
inline const std::vector<std::string_view> Persons = grammar::WordsOf(grammar::Field::Person);
inline const std::vector<std::string_view> Voices = grammar::WordsOf(grammar::Field::Voice);

// One analysis taken apart by kind of word; a kind the analysis has no word of is empty.
struct Slot {
    std::string_view form; // marked
    std::string_view gramCase, number, gender, degree, person, tense, voice, mood, other;
};

// A pattern over slots: a field left empty matches anything, "-" only a slot without a word of
// that kind (the positive degree, say), any other word only that word.
struct Want {
    std::string_view gramCase = {}, number = {}, gender = {}, degree = {}, person = {}, tense = {},
                     voice = {}, mood = {}, other = {};
};

// Whether a slot's word of one kind fits what is wanted of that kind.
bool FieldMatches(std::string_view want, std::string_view have);

// The table of one headword being built from its analyses. The slots that match a pattern are
// found in a map from the pattern's words to the slots, made once for each set of kinds of word
// that patterns name, so that the table is built in time linear in the block.
class TableBuilder {
public:
    // The slots of block, with the word looked up (its base if only that is a form of block).
    TableBuilder(const FormBlock& block, std::string_view lookedUp);

    // Whether some slot has a word of the kind that field names.
    bool AnyWord(std::string_view Slot::*field) const;
    // The places in Slots of the slots that match, in their order.
    const std::vector<std::size_t>& Matching(const Want& want) const;
    // Whether some slot matches.
    bool Has(const Want& want) const { return !Matching(want).empty(); }
    // Whether some slot matches and is the word looked up; the slots that match are on show in
    // the cell that asks it.
    bool LookedUpAmong(const Want& want) const;
    // The forms of the slots that match the wants, in their order, each once, long vowels
    // expanded; marked when one of them is the word looked up.
    ParadigmCell Cell(std::initializer_list<Want> wants) const;
    ParadigmCell Cell(const Want& want) const { return Cell({want}); }
    // A cell of forms that are not the headword's own slots (made of two words, say).
    static ParadigmCell Made(std::string_view marked);

    // Appends a title row, a row, a row with one cell in the column of voice.
    void Title(std::string_view word);
    void Row(std::vector<std::string> heading, std::vector<ParadigmCell> cells);
    void RowInColumn(std::vector<std::string> heading, std::string_view voice, ParadigmCell cell);
    // The first of the voices that is a column; the first column when none is.
    std::string_view ColumnOf(Words voices) const;
    // Appends a row of one cell for each analysis of the slots that no cell has shown yet, the
    // forms of the same analysis together, in the block's order; when titled and there are any,
    // after a title row "form".
    void PlainRows(bool titled);

    const std::vector<Slot>& Slots() const { return slots_; }

    ParadigmTable table;

private:
    using SlotMap = std::unordered_map<std::string, std::vector<std::size_t>>;

    void AddForm(ParadigmCell& cell, std::unordered_set<std::string>& shown,
                 std::string_view marked) const;

    const FormBlock& block_;
    std::vector<Slot> slots_;
    std::string lookedUp_;
    // For each set of kinds of word that a pattern names, the slots by their words of them.
    mutable std::unordered_map<unsigned, SlotMap> maps_;
    // The slots that a cell has shown.
    mutable std::vector<bool> shown_;
};

// The verb's principal parts, columns and rows into the builder's table.
void BuildVerb(TableBuilder& builder);

} // namespace quarvel::paradigm
