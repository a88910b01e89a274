// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmSlots.h"

#include "VowelMarks.h"
#include "FormAnalysis.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace quarvel::paradigm {

namespace {

// The member of slot that a word of field fills.
std::string_view Slot::*MemberOf(grammar::Field field) {
    using enum grammar::Field;
    switch (field) {
    case Person:
        return &Slot::person;
    case Case:
        return &Slot::gramCase;
    case Number:
        return &Slot::number;
    case Gender:
        return &Slot::gender;
    case Degree:
        return &Slot::degree;
    case Tense:
        return &Slot::tense;
    case Voice:
        return &Slot::voice;
    case Mood:
        return &Slot::mood;
    case PartOfSpeech:
        // Leaves the switch for the shared default, so a part of speech lands in the same member
        // as an unknown word.
        break;
    }
    return &Slot::other;
}

// A word outside the vocabulary goes where the parts of speech go.
Slot ToSlot(const FormAnalysis& analysis) {
    Slot slot;
    // The slot only views the analysis's strings, so the block must outlive it unchanged.
    slot.form = analysis.form;
    for (const std::string& word : analysis.words) {
        const grammar::VocabularyWord* row = grammar::FindWord(word);
        // When two words of an analysis belong to one member, the later replaces the earlier.
        slot.*(row == nullptr ? &Slot::other : MemberOf(row->field)) = word;
    }
    return slot;
}

// The kinds of word, as fields of a slot and of a pattern, in one order.
constexpr std::string_view Slot::*SlotFields[] = {
    &Slot::gramCase, &Slot::number, &Slot::gender, &Slot::degree, &Slot::person,
    &Slot::tense,    &Slot::voice,  &Slot::mood,   &Slot::other};
// Must keep the order and length of SlotFields: bit i of a mask and the i-th part of a key mean
// the same kind for slots and patterns.
constexpr std::string_view Want::*WantFields[] = {
    &Want::gramCase, &Want::number, &Want::gender, &Want::degree, &Want::person,
    &Want::tense,    &Want::voice,  &Want::mood,   &Want::other};
constexpr std::size_t FieldCount = std::size(SlotFields);

// The kinds of word that a pattern names, one bit each.
unsigned MaskOf(const Want& want) {
    // A "-" is not empty, so it sets its bit too: number "sg" with mood "-" sets bits 1 and 7,
    // giving 130.
    unsigned mask = 0;
    for (std::size_t i = 0; i < FieldCount; ++i)
        if (!(want.*WantFields[i]).empty())
            mask |= 1u << i;
    return mask;
}

// The words of the kinds in mask, each with its length before it, so that no two sets of words
// give the same text.
template <typename Of, std::size_t N>
std::string KeyOf(unsigned mask, std::string_view Of::*const (&fields)[N], const Of& of) {
    std::string key;
    for (std::size_t i = 0; i < N; ++i) {
        if ((mask & (1u << i)) == 0)
            continue;
        std::string_view word = of.*fields[i];
        // A pattern's "-" is a slot without a word of the kind: the empty word.
        if (std::is_same_v<Of, Want> && word == "-")
            word = {};
        // For number "sg" and mood "-" the key is "2:sg0:", the same text that a slot in "sg"
        // without a mood gives.
        key += std::to_string(word.size());
        key += ':';
        key += word;
    }
    return key;
}

std::string Expanded(std::string_view marked) {
    std::string form(marked);
    ExpandVowelMarks(form);
    return form;
}

// The form to mark: the word itself if the headword has it, else its base when the word ends
// in an enclitic and the headword has the base; else the word, which marks nothing.
std::string LookedUpForm(const FormBlock& block, std::string_view word) {
    auto has = [&block](std::string_view form) {
        return std::any_of(block.begin(), block.end(),
                           [form](const FormAnalysis& a) { return UnmarkedForm(a.form) == form; });
    };
    // The whole word is tried first, so a form that merely ends like an enclitic, such as
    // "ratione", is not cut when the headword has it.
    if (word.empty() || has(word))
        return std::string(word);
    // The size test keeps the base from being empty; "romamque" is cut from 8 letters to 5,
    // "romam".
    for (std::string_view enclitic : {"que", "ne", "ve"})
        if (word.size() > enclitic.size() && word.ends_with(enclitic)) {
            const std::string_view base = word.substr(0, word.size() - enclitic.size());
            if (has(base))
                return std::string(base);
        }
    return std::string(word);
}

} // namespace

// Tests one field directly by the rule that MaskOf and KeyOf build into the map lookup; the two
// must agree on empty and "-".
bool FieldMatches(std::string_view want, std::string_view have) {
    if (want.empty())
        return true;
    if (want == "-")
        return have.empty();
    return want == have;
}

// Keeps a reference to block and views into its strings, so block must outlive the builder. An
// index means the same analysis in block_, slots_ and shown_.
TableBuilder::TableBuilder(const FormBlock& block, std::string_view lookedUp)
    : block_(block), lookedUp_(LookedUpForm(block, lookedUp)) {
    for (const FormAnalysis& analysis : block)
        slots_.push_back(ToSlot(analysis));
    shown_.assign(slots_.size(), false);
}

bool TableBuilder::AnyWord(std::string_view Slot::*field) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [field](const Slot& s) { return !(s.*field).empty(); });
}

const std::vector<std::size_t>& TableBuilder::Matching(const Want& want) const {
    static const std::vector<std::size_t> None;
    const unsigned mask = MaskOf(want);
    // The first pattern with a given mask scans all slots; later ones only look up their key.
    // Slots are added in ascending order, which keeps the block's order in each list. A pattern
    // with no words has mask 0 and an empty key, and so matches every slot.
    auto [map, made] = maps_.try_emplace(mask);
    if (made)
        for (std::size_t i = 0; i < slots_.size(); ++i)
            map->second[KeyOf(mask, SlotFields, slots_[i])].push_back(i);
    const auto found = map->second.find(KeyOf(mask, WantFields, want));
    return found == map->second.end() ? None : found->second;
}

bool TableBuilder::LookedUpAmong(const Want& want) const {
    bool found = false;
    for (std::size_t i : Matching(want)) {
        // The loop does not stop at the first hit, because each matching slot must be flagged or
        // PlainRows would list it again.
        shown_[i] = true;
        found = found || (!lookedUp_.empty() && UnmarkedForm(slots_[i].form) == lookedUp_);
    }
    return found;
}

ParadigmCell TableBuilder::Cell(std::initializer_list<Want> wants) const {
    ParadigmCell cell;
    // One set serves all the wants, so a form that several genders share is written once.
    std::unordered_set<std::string> shown;
    for (const Want& want : wants)
        for (std::size_t i : Matching(want)) {
            // Flagged even if AddForm then drops the form as a duplicate, since the cell already
            // shows that text.
            shown_[i] = true;
            AddForm(cell, shown, slots_[i].form);
        }
    return cell;
}

ParadigmCell TableBuilder::Made(std::string_view marked) {
    return {Expanded(marked), false};
}

void TableBuilder::AddForm(ParadigmCell& cell, std::unordered_set<std::string>& shown,
                           std::string_view marked) const {
    std::string form = Expanded(marked);
    if (shown.contains(form))
        return;
    // Callers split or rewrite the cell's text at this exact separator when they make principal
    // parts.
    if (!cell.text.empty())
        cell.text += ", ";
    cell.text += form;
    shown.insert(std::move(form));
    // Compares the unmarked form, not the expanded text, because lookedUp_ is held without marks.
    if (!lookedUp_.empty() && UnmarkedForm(marked) == lookedUp_)
        cell.lookedUp = true;
}

void TableBuilder::Title(std::string_view word) {
    table.rows.push_back({{std::string(word)}, {}});
}

void TableBuilder::Row(std::vector<std::string> heading, std::vector<ParadigmCell> cells) {
    table.rows.push_back({std::move(heading), std::move(cells)});
}

void TableBuilder::RowInColumn(std::vector<std::string> heading, std::string_view voice,
                               ParadigmCell cell) {
    std::vector<ParadigmCell> cells(table.columns.size());
    // Columns must be distinct, as the cell is moved into the one that matches; with no match,
    // every cell of the row stays empty.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (table.columns[i] == voice)
            cells[i] = std::move(cell);
    Row(std::move(heading), std::move(cells));
}

// The order of voices is the order of preference: with "dep" as the only column, "act" then "dep"
// gives "dep". The result may view the table's first column, so use it before columns change.
std::string_view TableBuilder::ColumnOf(Words voices) const {
    for (std::string_view voice : voices)
        if (std::find(table.columns.begin(), table.columns.end(), voice) != table.columns.end())
            return voice;
    return table.columns.empty() ? std::string_view() : table.columns.front();
}

// Must run after the other cells are made, since it lists whatever shown_ leaves over. It does not
// set shown_ itself, so a second call would append the same rows again.
void TableBuilder::PlainRows(bool titled) {
    // The rows by their analysis words, each with the forms it shows.
    std::unordered_map<std::string, std::size_t> rows;
    std::vector<std::unordered_set<std::string>> forms;
    const std::size_t first = table.rows.size();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (shown_[i])
            continue;
        const std::vector<std::string>& words = block_[i].words;
        std::string key;
        // Words are keyed in the file's order, so the same words in another order make a separate
        // row.
        for (const std::string& word : words)
            key += std::to_string(word.size()) + ':' + word;
        const auto [row, added] = rows.try_emplace(key, forms.size());
        if (added) {
            // Added only with the first leftover row, so no title stands over nothing.
            if (titled && forms.empty())
                Title("form");
            Row(words, {ParadigmCell{}});
            forms.emplace_back();
        }
        // Skips the rows already in the table and the title: with 10 earlier rows and a title, the
        // third group is at 10 + 1 + 2 = 13.
        const std::size_t at = first + (titled ? 1 : 0) + row->second;
        AddForm(table.rows[at].cells.front(), forms[row->second], slots_[i].form);
    }
}

} // namespace quarvel::paradigm
