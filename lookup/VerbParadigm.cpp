// SPDX-License-Identifier: GPL-3.0-or-later
// The verb's table: voices across; the indicative and subjunctive by tense and person, the
// imperatives, infinitives, participles, gerund, gerundive and supine down. The perfect system
// of the passive and of a deponent is the perfect participle with a form of "sum", as the
// grammars print it, wherever the headword has the participle and no form of its own there.
#include "ParadigmSlots.h"

#include <algorithm>
#include <array>
#include <string>

namespace quarvel::paradigm {

namespace {

// The forms of "sum" that make the perfect system of the passive, marked.
struct SumForms {
    std::string_view tense, mood;
    std::array<std::string_view, 6> forms; // 1 2 3 sg, 1 2 3 pl
};
constexpr SumForms Sum[] = {
    {"perf", "ind", {"sum", "es", "est", "sumus", "estis", "sunt"}},
    {"plup", "ind", {"eram", "er~as", "erat", "er~amus", "er~atis", "erant"}},
    {"futp", "ind", {"er~o", "eris", "erit", "erimus", "eritis", "erunt"}},
    {"perf", "subj", {"sim", "s~is", "sit", "s~imus", "s~itis", "sint"}},
    {"plup", "subj", {"essem", "ess~es", "esset", "ess~emus", "ess~etis", "essent"}},
};

// The form of "sum" for a slot of the perfect system; empty for any other slot.
std::string_view SumForm(std::string_view tense, std::string_view mood, std::size_t person) {
    for (const SumForms& row : Sum)
        if (row.tense == tense && row.mood == mood)
            return row.forms[person];
    return {};
}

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

// The cell of a finite slot: the headword's forms, or in the perfect system of the passive or
// deponent, the participle with "sum".
ParadigmCell FiniteCell(const TableBuilder& b, std::string_view tense, std::string_view mood,
                        std::size_t person, std::string_view number, std::string_view voice) {
    ParadigmCell cell = b.Cell({.number = number,
                                .person = Persons[person],
                                .tense = tense,
                                .voice = voice,
                                .mood = mood});
    const std::string_view sum = SumForm(tense, mood, person + (number == "pl" ? 3 : 0));
    if (!cell.text.empty() || sum.empty() || voice == "act")
        return cell;
    const std::string_view participle = PerfectParticiple(b, voice, number, person == 2);
    if (participle.empty())
        return cell;
    return TableBuilder::Made(std::string(participle) + " " + std::string(sum));
}

void Finite(TableBuilder& b, std::string_view mood, Words tenses) {
    bool titled = false;
    for (std::string_view tense : tenses) {
        const bool made = !SumForm(tense, mood, 0).empty() && HasPerfectParticiple(b);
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

// An infinitive the grammars print in two words, where the headword has none of its own: the
// perfect passive or deponent (participle and "esse"), the future active (future participle and
// "esse") and the future passive (supine and "iri").
std::string MadeInfinitive(const TableBuilder& b, std::string_view tense, std::string_view voice) {
    std::string_view first;
    std::string_view second = " esse";
    if (tense == "perf" && voice != "act")
        first = FirstForm(b, {.gramCase = "nom",
                              .number = "sg",
                              .gender = "m",
                              .tense = "perf",
                              .voice = voice,
                              .mood = "part"});
    else if (tense == "fut" && voice == "act")
        first = FirstForm(b, {.gramCase = "nom",
                              .number = "sg",
                              .gender = "m",
                              .tense = "fut",
                              .voice = "act",
                              .mood = "part"});
    else if (tense == "fut" && voice == "pass") {
        first = FirstForm(b, {.gramCase = "acc", .mood = "supine"});
        second = " ~ir~i";
    }
    return first.empty() ? std::string() : std::string(first) + std::string(second);
}

void Infinitives(TableBuilder& b) {
    std::vector<std::vector<ParadigmCell>> rows;
    bool any = false;
    for (std::string_view tense : {"pres", "perf", "fut"}) {
        std::vector<ParadigmCell> cells;
        for (const std::string& voice : b.table.columns) {
            ParadigmCell cell = b.Cell({.tense = tense, .voice = voice, .mood = "inf"});
            if (cell.text.empty())
                if (const std::string made = MadeInfinitive(b, tense, voice); !made.empty())
                    cell = TableBuilder::Made(made);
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
// slot after a " / "; nothing when it has none.
void AddPart(TableBuilder& b, std::initializer_list<Want> choices) {
    for (const Want& want : choices)
        if (b.Has(want)) {
            std::string text = b.Cell(want).text;
            for (std::size_t at; (at = text.find(", ")) != std::string::npos;)
                text.replace(at, 2, " / ");
            b.table.principalParts.push_back(std::move(text));
            return;
        }
}

// The first present, the present infinitive, the first perfect and the supine (or the perfect
// or future participle); a deponent's first present, present infinitive and perfect
// participle; without a perfect of its own, the perfect participle. A part the verb lacks is
// left out.
void PrincipalParts(TableBuilder& b) {
    const bool deponent =
        !b.Has({.number = "sg", .person = "1", .tense = "pres", .voice = "act", .mood = "ind"}) &&
        b.Has({.voice = "dep"});
    const std::string_view voice = deponent ? "dep" : "act";
    const Want perfect{
        .number = "sg", .person = "1", .tense = "perf", .voice = "act", .mood = "ind"};
    const Want deponentParticiple{.gramCase = "nom",
                                  .number = "sg",
                                  .gender = "m",
                                  .tense = "perf",
                                  .voice = "dep",
                                  .mood = "part"};
    AddPart(b, {{.number = "sg", .person = "1", .tense = "pres", .voice = voice, .mood = "ind"}});
    AddPart(b, {{.tense = "pres", .voice = voice, .mood = "inf"}});
    if (deponent) {
        AddPart(b, {deponentParticiple});
        return;
    }
    if (!b.Has(perfect)) {
        // A semi-deponent's perfect, or a perfect that only a participle makes.
        AddPart(b, {deponentParticiple,
                    {.gramCase = "nom",
                     .number = "sg",
                     .gender = "m",
                     .tense = "perf",
                     .voice = "pass",
                     .mood = "part"}});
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
