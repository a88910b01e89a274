// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmTable.h"

#include "ParadigmSlots.h"

#include <algorithm>

namespace quarvel {

namespace {

using namespace paradigm;

// The first form of each slot that the headword has, as a dictionary heads it.
void DictionaryParts(TableBuilder& b, std::initializer_list<Want> slots) {
    for (const Want& want : slots) {
        const std::string text = b.Cell(want).text;
        const std::string first = text.substr(0, text.find(", "));
        if (!first.empty() &&
            std::find(b.table.principalParts.begin(), b.table.principalParts.end(), first) ==
                b.table.principalParts.end())
            b.table.principalParts.push_back(first);
    }
}

void BuildNoun(TableBuilder& b) {
    b.table.kind = ParadigmKind::Noun;
    for (std::string_view number : Numbers)
        if (b.Has({.number = number}))
            b.table.columns.emplace_back(number);
    const std::string_view number = b.table.columns.empty()
                                        ? std::string_view("sg")
                                        : std::string_view(b.table.columns.front());
    DictionaryParts(b,
                    {{.gramCase = "nom", .number = number}, {.gramCase = "gen", .number = number}});
    for (std::string_view gramCase : Cases) {
        if (gramCase == "loc" && !b.Has({.gramCase = "loc"}))
            continue;
        std::vector<ParadigmCell> cells;
        for (const std::string& column : b.table.columns)
            cells.push_back(b.Cell({.gramCase = gramCase, .number = column, .mood = "-"}));
        b.Row({std::string(gramCase)}, std::move(cells));
    }
}

// The degrees ("-" the positive) that the headword has declined forms of.
std::vector<std::string_view> DegreesOf(const TableBuilder& b) {
    std::vector<std::string_view> degrees;
    for (std::string_view degree : {"-", "comp", "sup"})
        if (std::any_of(b.Slots().begin(), b.Slots().end(), [degree](const Slot& s) {
                return !s.gender.empty() && s.mood.empty() && FieldMatches(degree, s.degree);
            }))
            degrees.push_back(degree);
    return degrees;
}

void BuildAdjective(TableBuilder& b) {
    b.table.kind = ParadigmKind::Adjective;
    b.table.columns = {"m", "f", "n"};
    const std::vector<std::string_view> degrees = DegreesOf(b);
    // Headed by the nominatives of its first degree: the positive, or a superlative's own
    // (ultimus, ultima, ultimum).
    const std::string_view first = degrees.empty() ? "-" : degrees.front();
    DictionaryParts(b, {{.gramCase = "nom", .number = "sg", .gender = "m", .degree = first},
                        {.gramCase = "nom", .number = "sg", .gender = "f", .degree = first},
                        {.gramCase = "nom", .number = "sg", .gender = "n", .degree = first}});
    const bool adverbs = b.Has({.mood = "-", .other = "adv"});
    const bool titled = degrees.size() > 1 || adverbs;
    const bool locative = b.Has({.gramCase = "loc"});
    for (std::string_view degree : degrees) {
        if (titled)
            b.Title(degree == "-" ? "pos" : degree);
        for (std::string_view number : Numbers)
            for (std::string_view gramCase : Cases) {
                if (gramCase == "loc" && !locative)
                    continue;
                std::vector<std::string> heading;
                if (degree != "-")
                    heading.emplace_back(degree);
                heading.emplace_back(gramCase);
                heading.emplace_back(number);
                std::vector<ParadigmCell> cells;
                for (std::string_view gender : Genders)
                    cells.push_back(b.Cell({.gramCase = gramCase,
                                            .number = number,
                                            .gender = gender,
                                            .degree = degree,
                                            .mood = "-"}));
                b.Row(std::move(heading), std::move(cells));
            }
    }
    if (!adverbs)
        return;
    b.Title("adv");
    for (std::string_view degree : {"-", "comp", "sup"}) {
        const Want want{.degree = degree, .mood = "-", .other = "adv"};
        if (!b.Has(want))
            continue;
        std::vector<std::string> heading{"adv"};
        if (degree != "-")
            heading.emplace_back(degree);
        b.Row(std::move(heading), {b.Cell(want)});
    }
}

// A row for each analysis, the forms of the same analysis together.
void BuildOther(TableBuilder& b) {
    b.table.columns = {"form"};
    b.PlainRows(false);
}

} // namespace

ParadigmTable BuildParadigm(const FormBlock& block, std::string_view lookedUp) {
    TableBuilder builder(block, lookedUp);
    if (builder.AnyWord(&Slot::mood)) {
        builder.table.kind = ParadigmKind::Verb;
        BuildVerb(builder);
    } else if (builder.AnyWord(&Slot::gender)) {
        BuildAdjective(builder);
    } else if (builder.AnyWord(&Slot::gramCase)) {
        BuildNoun(builder);
    }
    // Analyses that lay out no column (cases without a number, moods without a voice) make a
    // table of one row for each analysis; those that have no place in the table laid out follow
    // it, a row for each, under a title of their own where the table's rows have titles.
    if (builder.table.columns.empty()) {
        TableBuilder plain(block, lookedUp);
        BuildOther(plain);
        return std::move(plain.table);
    }
    const std::vector<ParadigmRow>& rows = builder.table.rows;
    builder.PlainRows(std::any_of(rows.begin(), rows.end(),
                                  [](const ParadigmRow& row) { return row.cells.empty(); }));
    return std::move(builder.table);
}

} // namespace quarvel
