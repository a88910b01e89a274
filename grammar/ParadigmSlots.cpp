// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmSlots.h"

#include "VowelMarks.h"
#include "FormAnalysis.h"

#include <algorithm>
#include <iterator>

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
        break;
    }
    return &Slot::other;
}

// A word outside the vocabulary goes where the parts of speech go.
Slot ToSlot(const FormAnalysis& analysis) {
    Slot slot;
    slot.form = analysis.form;
    for (const std::string& word : analysis.words) {
        const grammar::VocabularyWord* row = grammar::FindWord(word);
        slot.*(row == nullptr ? &Slot::other : MemberOf(row->field)) = word;
    }
    return slot;
}

bool Matches(const Slot& s, const Want& w) {
    return FieldMatches(w.gramCase, s.gramCase) && FieldMatches(w.number, s.number) &&
           FieldMatches(w.gender, s.gender) && FieldMatches(w.degree, s.degree) &&
           FieldMatches(w.person, s.person) && FieldMatches(w.tense, s.tense) &&
           FieldMatches(w.voice, s.voice) && FieldMatches(w.mood, s.mood) &&
           FieldMatches(w.other, s.other);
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
    if (word.empty() || has(word))
        return std::string(word);
    for (std::string_view enclitic : {"que", "ne", "ve"})
        if (word.size() > enclitic.size() && word.ends_with(enclitic)) {
            const std::string_view base = word.substr(0, word.size() - enclitic.size());
            if (has(base))
                return std::string(base);
        }
    return std::string(word);
}

} // namespace

bool FieldMatches(std::string_view want, std::string_view have) {
    if (want.empty())
        return true;
    if (want == "-")
        return have.empty();
    return want == have;
}

TableBuilder::TableBuilder(const FormBlock& block, std::string_view lookedUp)
    : block_(block), lookedUp_(LookedUpForm(block, lookedUp)) {
    for (const FormAnalysis& analysis : block)
        slots_.push_back(ToSlot(analysis));
}

bool TableBuilder::AnyWord(std::string_view Slot::*field) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [field](const Slot& s) { return !(s.*field).empty(); });
}

bool TableBuilder::Has(const Want& want) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&want](const Slot& s) { return Matches(s, want); });
}

bool TableBuilder::LookedUpAmong(const Want& want) const {
    return !lookedUp_.empty() && std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) {
        return Matches(s, want) && UnmarkedForm(s.form) == lookedUp_;
    });
}

ParadigmCell TableBuilder::Cell(std::initializer_list<Want> wants) const {
    ParadigmCell cell;
    std::vector<std::string> shown;
    for (const Want& want : wants)
        for (const Slot& s : slots_)
            if (Matches(s, want))
                AddForm(cell, shown, s.form);
    return cell;
}

ParadigmCell TableBuilder::CellOfWords(const std::vector<std::string>& words) const {
    ParadigmCell cell;
    std::vector<std::string> shown;
    for (const FormAnalysis& analysis : block_)
        if (analysis.words == words)
            AddForm(cell, shown, analysis.form);
    return cell;
}

ParadigmCell TableBuilder::Made(std::string_view marked) {
    return {Expanded(marked), false};
}

void TableBuilder::AddForm(ParadigmCell& cell, std::vector<std::string>& shown,
                           std::string_view marked) const {
    std::string form = Expanded(marked);
    if (std::find(shown.begin(), shown.end(), form) != shown.end())
        return;
    if (!cell.text.empty())
        cell.text += ", ";
    cell.text += form;
    shown.push_back(std::move(form));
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
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (table.columns[i] == voice)
            cells[i] = std::move(cell);
    Row(std::move(heading), std::move(cells));
}

std::string_view TableBuilder::ColumnOf(Words voices) const {
    for (std::string_view voice : voices)
        if (std::find(table.columns.begin(), table.columns.end(), voice) != table.columns.end())
            return voice;
    return table.columns.empty() ? std::string_view() : table.columns.front();
}

} // namespace quarvel::paradigm
