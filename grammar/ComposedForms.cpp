// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComposedForms.h"

namespace quarvel::grammar {

namespace {

// Builds two-word Latin forms from small fixed tables. For the perfect system a tense is first
// mapped to a tense of sum, SumForms fetches that row, and the person picks one of its six forms,
// which PerfectSystemForm joins to the participle. Infinitives and the cells of one verb do not
// use that chain. A slot that is not covered gives an empty result, and the views returned point
// to string literals, so they outlive the local copies of a row.
struct SumRow {
    std::string_view tense, mood;
    std::array<std::string_view, 6> forms; // 1 2 3 sg, 1 2 3 pl
};

// The present system of sum.
constexpr SumRow Sum[] = {
    {"pres", "ind", {"sum", "es", "est", "sumus", "estis", "sunt"}},
    {"impf", "ind", {"eram", "er~as", "erat", "er~amus", "er~atis", "erant"}},
    {"fut", "ind", {"er~o", "eris", "erit", "erimus", "eritis", "erunt"}},
    {"pres", "subj", {"sim", "s~is", "sit", "s~imus", "s~itis", "sint"}},
    {"impf", "subj", {"essem", "ess~es", "esset", "ess~emus", "ess~etis", "essent"}},
};

// The tense of sum that each tense of the perfect system takes.
struct Auxiliary {
    std::string_view tense, sumTense;
};
constexpr Auxiliary Auxiliaries[] = {{"perf", "pres"}, {"plup", "impf"}, {"futp", "fut"}};

struct TwoWords {
    std::string_view present, words, cell;
};

// nolo has no present of its own in the second persons and the third singular (A&G 199).
constexpr TwoWords Cells[] = {
    {"n~ol~o", "2 sg pres act ind", "n~on v~is"},
    {"n~ol~o", "3 sg pres act ind", "n~on vult"},
    {"n~ol~o", "2 pl pres act ind", "n~on vultis"},
};

} // namespace

std::optional<std::array<std::string_view, 6>> SumForms(std::string_view tense,
                                                        std::string_view mood) {
    for (const SumRow& row : Sum)
        if (row.tense == tense && row.mood == mood)
            return row.forms;
    return std::nullopt;
}

// "perf", "subj" and 2 lead to the row "pres", "subj" and give "sit". A number of 6 or more would
// index past the row, so it is refused first.
std::string_view PerfectSystemAuxiliary(std::string_view tense, std::string_view mood,
                                        std::size_t personNumber) {
    if (personNumber >= 6)
        return {};
    for (const Auxiliary& a : Auxiliaries)
        if (a.tense == tense && !(mood == "subj" && a.tense == "futp"))
            if (const auto forms = SumForms(a.sumTense, mood))
                return (*forms)[personNumber];
    return {};
}

std::string PerfectSystemForm(std::string_view participle, std::string_view tense,
                              std::string_view mood, std::size_t personNumber) {
    const std::string_view sum = PerfectSystemAuxiliary(tense, mood, personNumber);
    if (participle.empty() || sum.empty())
        return {};
    return std::string(participle) + " " + std::string(sum);
}

std::string TwoWordInfinitive(std::string_view first, std::string_view tense,
                              std::string_view voice) {
    if (first.empty())
        return {};
    // Each test shuts out one voice, the perfect "act" and the future "pass", so a voice that is
    // neither of these takes esse in both tenses.
    const bool esse = (tense == "perf" && voice != "act") || (tense == "fut" && voice != "pass");
    if (esse)
        return std::string(first) + " esse";
    if (tense == "fut" && voice == "pass")
        return std::string(first) + " ~ir~i";
    return {};
}

std::string ParticiplePart(std::string_view participle) {
    return std::string(participle) + " sum";
}

// Both strings must match byte for byte, marks included: "nolo" without its "~" finds nothing.
std::string_view TwoWordCell(std::string_view present, std::string_view words) {
    for (const TwoWords& c : Cells)
        if (c.present == present && c.words == words)
            return c.cell;
    return {};
}

} // namespace quarvel::grammar
