// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordAnalyses.h"

#include "AnalysisWords.h"

namespace quarvel {

namespace {

constexpr std::string_view Enclitics[] = {"que", "ne", "ve"};

std::vector<std::vector<std::string>> LinesOf(const FormBlock& block, std::string_view form) {
    std::vector<std::vector<std::string>> lines;
    for (const FormAnalysis& analysis : block)
        if (UnmarkedForm(analysis.form) == form)
            lines.push_back(analysis.words);
    return lines;
}

} // namespace

WordAnalyses AnalysesOf(const FormBlock& block, std::string_view word) {
    WordAnalyses analyses;
    analyses.own = LinesOf(block, word);
    for (std::string_view enclitic : Enclitics) {
        if (word.size() <= enclitic.size() || !word.ends_with(enclitic))
            continue;
        analyses.base = LinesOf(block, word.substr(0, word.size() - enclitic.size()));
        if (!analyses.base.empty())
            analyses.enclitic = enclitic;
        break;
    }
    return analyses;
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
    const std::string tail = " + -" + analyses.enclitic;
    for (const auto& words : analyses.base)
        add(words, tail);
    return text;
}

} // namespace quarvel
