// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordAnalyses.h"

#include "AnalysisWords.h"

#include <algorithm>

namespace quarvel {

namespace {

// Finds a word in a headword's block by comparing it with the forms stripped of their marks, first
// whole and then without an enclitic. Analyses and MarkedForms share LinesOf and EncliticOf, so
// both draw on the same lines; AnalysisText prints what Analyses collected.
constexpr std::string_view Enclitics[] = {"que", "ne", "ve"};

} // namespace

// plain_[i] belongs to block_[i], so the block must not change while this object is in use.
BlockForms::BlockForms(const FormBlock& block) : block_(block) {
    plain_.reserve(block.size());
    for (const FormAnalysis& analysis : block)
        plain_.push_back(UnmarkedForm(analysis.form));
}

std::vector<std::size_t> BlockForms::LinesOf(std::string_view form) const {
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < plain_.size(); ++i)
        if (plain_[i] == form)
            lines.push_back(i);
    return lines;
}

std::string_view BlockForms::EncliticOf(std::string_view word) const {
    for (std::string_view enclitic : Enclitics) {
        // The length test keeps a word that is nothing but the enclitic, such as "ne", from being
        // split into an empty base.
        if (word.size() <= enclitic.size() || !word.ends_with(enclitic))
            continue;
        const std::string_view base = word.substr(0, word.size() - enclitic.size());
        // Returning at the first match loses nothing, as no word ends in two of these.
        // "populusque" leaves "populus", which counts only if the block has it.
        return LinesOf(base).empty() ? std::string_view{} : enclitic;
    }
    return {};
}

WordAnalyses BlockForms::Analyses(std::string_view word) const {
    WordAnalyses analyses;
    for (std::size_t line : LinesOf(word))
        analyses.own.push_back(block_[line].words);
    // Tried even when the word has lines of its own, so both readings can be filled.
    analyses.enclitic = EncliticOf(word);
    if (!analyses.enclitic.empty())
        for (std::size_t line : LinesOf(word.substr(0, word.size() - analyses.enclitic.size())))
            analyses.base.push_back(block_[line].words);
    return analyses;
}

std::vector<std::string> BlockForms::MarkedForms(std::string_view word) const {
    std::vector<std::string> forms;
    // Lines that differ only in their analysis give the same spelling, which is kept once, at its
    // first place.
    auto add = [&forms](std::string form) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    };
    for (std::size_t line : LinesOf(word))
        add(block_[line].form);
    const std::string_view enclitic = EncliticOf(word);
    if (!enclitic.empty())
        for (std::size_t line : LinesOf(word.substr(0, word.size() - enclitic.size())))
            add(block_[line].form + std::string(enclitic));
    return forms;
}

WordAnalyses AnalysesOf(const FormBlock& block, std::string_view word) {
    // The result holds copies of the analyses, so it outlives the temporary BlockForms.
    return BlockForms(block).Analyses(word);
}

std::string AnalysisText(const WordAnalyses& analyses, std::int16_t language) {
    std::string text;
    auto add = [&text, language](const std::vector<std::string>& words, std::string_view tail) {
        if (!text.empty())
            text += "; ";
        text += PrintAnalysis(words, language);
        text += tail;
    };
    for (const auto& words : analyses.own)
        add(words, "");
    // Without an enclitic Analyses leaves base empty, and this tail is then not printed.
    const std::string tail = " + -" + analyses.enclitic;
    for (const auto& words : analyses.base)
        add(words, tail);
    return text;
}

} // namespace quarvel
