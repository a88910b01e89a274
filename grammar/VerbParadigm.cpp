// SPDX-License-Identifier: GPL-3.0-or-later
// The verb's table: voices across; the indicative and subjunctive by tense and person, the
// imperatives, infinitives, participles, gerund, gerundive and supine down. The cells that the
// grammar prints in two words (ComposedForms) stand wherever the headword has no form of its
// own there.
#include "ComposedForms.h"
#include "ParadigmSlots.h"

#include <algorithm>
#include <array>
#include <string>

namespace quarvel::paradigm {

namespace {

// The first form of the slot, marked; empty when there is none.
std::string_view FirstForm(const TableBuilder& b, const Want& want) {
    const std::vector<std::size_t>& slots = b.Matching(want);
    return slots.empty() ? std::string_view() : b.Slots()[slots.front()].form;
}

// The perfect participle that makes a voice's perfect system for a number: the masculine, or
// for the singular of a verb that has only the neuter (an impersonal passive), the neuter.
std::string_view PerfectParticiple(const TableBuilder& b, std::string_view voice,
                                   std::string_view number, bool thirdPerson) {
    const std::string_view masculine = FirstForm(b, {.gramCase = "nom",
                                                     .number = number,
                                                     .gender = "m",
                                                     .tense = "perf",
                                                     .voice = voice,
                                                     .mood = "part"});
    if (!masculine.empty() || number != "sg" || !thirdPerson)
        return masculine;
    return FirstForm(b, {.gramCase = "nom",
                         .number = "sg",
                         .gender = "n",
                         .tense = "perf",
                         .voice = voice,
                         .mood = "part"});
}

bool HasPerfectParticiple(const TableBuilder& b) {
    for (std::string_view voice : {"pass", "dep"})
        if (b.Has({.tense = "perf", .voice = voice, .mood = "part"}))
            return true;
    return false;
}

// The words of a finite slot as the form file writes them: "2 sg pres act ind".
std::string SlotWords(std::string_view tense, std::string_view mood, std::size_t person,
                      std::string_view number, std::string_view voice) {
    return std::string(Persons[person]) + " " + std::string(number) + " " + std::string(tense) +
           " " + std::string(voice) + " " + std::string(mood);
}

// The cell of a finite slot: the headword's forms; in the perfect system of the passive or
// deponent, the participle with "sum"; else a cell the grammar makes of two words.
ParadigmCell FiniteCell(const TableBuilder& b, std::string_view tense, std::string_view mood,
                        std::size_t person, std::string_view number, std::string_view voice) {
    ParadigmCell cell = b.Cell({.number = number,
                                .person = Persons[person],
                                .tense = tense,
                                .voice = voice,
                                .mood = mood});
    if (!cell.text.empty())
        return cell;
    const std::size_t personNumber = person + (number == "pl" ? 3 : 0);
    if (voice != "act") {
        const std::string_view participle = PerfectParticiple(b, voice, number, person == 2);
        const std::string made = grammar::PerfectSystemForm(participle, tense, mood, personNumber);
        return made.empty() ? cell : TableBuilder::Made(made);
    }
    const std::string_view present = FirstForm(
        b, {.number = "sg", .person = "1", .tense = "pres", .voice = "act", .mood = "ind"});
    const std::string_view made =
        grammar::TwoWordCell(present, SlotWords(tense, mood, person, number, voice));
    return made.empty() ? cell : TableBuilder::Made(made);
}

void Finite(TableBuilder& b, std::string_view mood, Words tenses) {
    bool titled = false;
    for (std::string_view tense : tenses) {
        const bool made =
            !grammar::PerfectSystemAuxiliary(tense, mood, 0).empty() && HasPerfectParticiple(b);
        if (!made && !b.Has({.tense = tense, .mood = mood}))
            continue;
        if (!titled)
            b.Title(mood);
        titled = true;
        for (std::string_view number : Numbers)
            for (std::size_t person = 0; person < 3; ++person) {
                std::vector<ParadigmCell> cells;
                for (const std::string& voice : b.table.columns)
                    cells.push_back(FiniteCell(b, tense, mood, person, number, voice));
                b.Row({std::string(tense), std::string(mood), std::string(Persons[person]),
                       std::string(number)},
                      std::move(cells));
            }
    }
}

void Imperatives(TableBuilder& b) {
    struct Person {
        std::string_view tense, person, number;
    };
    constexpr Person persons[] = {{"pres", "2", "sg"}, {"pres", "2", "pl"}, {"fut", "2", "sg"},
                                  {"fut", "3", "sg"},  {"fut", "2", "pl"},  {"fut", "3", "pl"}};
    bool titled = false;
    for (const Person& p : persons) {
        const Want any{.number = p.number, .person = p.person, .tense = p.tense, .mood = "impv"};
        if (!b.Has(any))
            continue;
        if (!titled)
            b.Title("impv");
        titled = true;
        std::vector<ParadigmCell> cells;
        for (const std::string& voice : b.table.columns) {
            Want want = any;
            want.voice = voice;
            cells.push_back(b.Cell(want));
        }
        b.Row({std::string(p.tense), "impv", std::string(p.person), std::string(p.number)},
              std::move(cells));
    }
}

// The participle or supine that makes a two-word infinitive of the tense and voice: the perfect
// participle of the passive or deponent, the future participle of the active or deponent, the
// supine for the future passive.
std::string_view InfinitiveStem(const TableBuilder& b, std::string_view tense,
                                std::string_view voice) {
    if (tense == "fut" && voice == "pass")
        return FirstForm(b, {.gramCase = "acc", .mood = "supine"});
    if ((tense == "perf" && voice == "act") || (tense != "perf" && tense != "fut"))
        return {};
    return FirstForm(b, {.gramCase = "nom",
                         .number = "sg",
                         .gender = "m",
                         .tense = tense,
                         .voice = voice,
                         .mood = "part"});
}

// The infinitive's cell: the headword's own forms; the future active or deponent made with
// "esse" before them (futurus esse, fore), any other two-word infinitive only where the
// headword has none of its own.
ParadigmCell InfinitiveCell(const TableBuilder& b, std::string_view tense, std::string_view voice) {
    ParadigmCell own = b.Cell({.tense = tense, .voice = voice, .mood = "inf"});
    const std::string made = grammar::TwoWordInfinitive(InfinitiveStem(b, tense, voice), tense, voice);
    if (made.empty() || (!own.text.empty() && (tense != "fut" || voice == "pass")))
        return own;
    ParadigmCell cell = TableBuilder::Made(made);
    if (!own.text.empty()) {
        cell.text += ", " + own.text;
        cell.lookedUp = own.lookedUp;
    }
    return cell;
}

void Infinitives(TableBuilder& b) {
    std::vector<std::vector<ParadigmCell>> rows;
    bool any = false;
    for (std::string_view tense : {"pres", "perf", "fut"}) {
        std::vector<ParadigmCell> cells;
        for (const std::string& voice : b.table.columns) {
            ParadigmCell cell = InfinitiveCell(b, tense, voice);
            any = any || !cell.text.empty();
            cells.push_back(std::move(cell));
        }
        rows.push_back(std::move(cells));
    }
    if (!any)
        return;
    b.Title("inf");
    std::size_t i = 0;
    for (std::string_view tense : {"pres", "perf", "fut"}) {
        std::vector<ParadigmCell>& cells = rows[i++];
        if (std::any_of(cells.begin(), cells.end(),
                        [](const ParadigmCell& cell) { return !cell.text.empty(); }))
            b.Row({std::string(tense), "inf"}, std::move(cells));
    }
}

// The nominative singular of a participle or gerundive in its three genders; the cell is marked
// when the word looked up is any of its forms.
ParadigmCell Nominatives(const TableBuilder& b, Want want) {
    want.gramCase = "nom";
    want.number = "sg";
    Want m = want, f = want, n = want;
    m.gender = "m";
    f.gender = "f";
    n.gender = "n";
    ParadigmCell cell = b.Cell({m, f, n});
    Want any = want;
    any.gramCase = {};
    any.number = {};
    cell.lookedUp = cell.lookedUp || b.LookedUpAmong(any);
    return cell;
}

void Participles(TableBuilder& b) {
    bool titled = false;
    for (std::string_view tense : {"pres", "perf", "fut"}) {
        if (!b.Has({.tense = tense, .mood = "part"}))
            continue;
        if (!titled)
            b.Title("part");
        titled = true;
        std::vector<ParadigmCell> cells;
        for (const std::string& voice : b.table.columns)
            cells.push_back(Nominatives(b, {.tense = tense, .voice = voice, .mood = "part"}));
        b.Row({std::string(tense), "part"}, std::move(cells));
    }
}

// The gerund and the supine stand with the active, the gerundive with the passive.
void VerbalNouns(TableBuilder& b) {
    if (b.Has({.mood = "ger"})) {
        b.Title("ger");
        for (std::string_view gramCase : {"gen", "dat", "acc", "abl"})
            b.RowInColumn({std::string(gramCase), "ger"}, b.ColumnOf({"act", "dep"}),
                          b.Cell({.gramCase = gramCase, .mood = "ger"}));
    }
    if (b.Has({.mood = "gerv"})) {
        b.Title("gerv");
        b.RowInColumn({"gerv"}, b.ColumnOf({"pass", "dep", "act"}),
                      Nominatives(b, {.mood = "gerv"}));
    }
    if (b.Has({.mood = "supine"})) {
        b.Title("supine");
        for (std::string_view gramCase : {"acc", "abl"})
            b.RowInColumn({std::string(gramCase), "supine"}, b.ColumnOf({"act", "dep"}),
                          b.Cell({.gramCase = gramCase, .mood = "supine"}));
    }
}

// The first form of the first of the choices that the headword has, its other forms of that
// slot after a " / "; a participle with "sum" after it. Nothing when it has none.
void AddPart(TableBuilder& b, std::initializer_list<Want> choices, bool participle = false) {
    for (const Want& want : choices)
        if (b.Has(want)) {
            std::string text = b.Cell(want).text;
            for (std::size_t at; (at = text.find(", ")) != std::string::npos;)
                text.replace(at, 2, " / ");
            if (participle)
                text = grammar::ParticiplePart(text);
            b.table.principalParts.push_back(std::move(text));
            return;
        }
}

Want PerfectParticipleOf(std::string_view voice) {
    return {.gramCase = "nom",
            .number = "sg",
            .gender = "m",
            .tense = "perf",
            .voice = voice,
            .mood = "part"};
}

// The voice of the verb's first present: active, else deponent, else passive (fio).
std::string_view PresentVoice(const TableBuilder& b) {
    for (std::string_view voice : {"act", "dep", "pass"})
        if (b.Has({.number = "sg", .person = "1", .tense = "pres", .voice = voice, .mood = "ind"}))
            return voice;
    return b.Has({.voice = "dep"}) ? "dep" : "act";
}

// As a grammar prints them: the first present, the present infinitive, the first perfect and
// the supine (or the perfect or future participle); without a perfect of its own (a deponent, a
// semi-deponent, fio), the perfect participle with "sum": vagor, vag~ar~i, vag~atus sum. A part
// the verb lacks is left out.
void PrincipalParts(TableBuilder& b) {
    const std::string_view voice = PresentVoice(b);
    const Want perfect{
        .number = "sg", .person = "1", .tense = "perf", .voice = "act", .mood = "ind"};
    AddPart(b, {{.number = "sg", .person = "1", .tense = "pres", .voice = voice, .mood = "ind"}});
    AddPart(b, {{.tense = "pres", .voice = voice, .mood = "inf"}});
    if (voice != "act" || !b.Has(perfect)) {
        AddPart(b, {PerfectParticipleOf("dep"), PerfectParticipleOf("pass")}, true);
        return;
    }
    AddPart(b, {perfect});
    AddPart(b, {{.gramCase = "acc", .mood = "supine"},
                {.gramCase = "nom",
                 .number = "sg",
                 .gender = "n",
                 .tense = "perf",
                 .voice = "pass",
                 .mood = "part"},
                {.gramCase = "nom",
                 .number = "sg",
                 .gender = "m",
                 .tense = "fut",
                 .voice = "act",
                 .mood = "part"}});
}

} // namespace

void BuildVerb(TableBuilder& b) {
    for (std::string_view voice : Voices)
        if (b.Has({.voice = voice}))
            b.table.columns.emplace_back(voice);
    PrincipalParts(b);
    Finite(b, "ind", {"pres", "impf", "fut", "perf", "plup", "futp"});
    Finite(b, "subj", {"pres", "impf", "perf", "plup"});
    Imperatives(b);
    Infinitives(b);
    Participles(b);
    VerbalNouns(b);
}

} // namespace quarvel::paradigm
