// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisWords.h"

#include "Vocabulary.h"

namespace quarvel {

// Puts the grammar vocabulary at the service of the lookup: words are recognised and abbreviated
// through its table, and whole analyses are built from those abbreviations.
bool IsAnalysisWord(std::string_view word) { return grammar::FindWord(word) != nullptr; }

std::string_view AnalysisWord(std::string_view word, std::int16_t language) {
    return grammar::Abbreviation(word, language);
}

std::string PrintAnalysis(const std::vector<std::string>& words, std::int16_t language) {
    std::string text;
    for (const std::string& word : words) {
        // No blank goes before the first word, and an empty list gives empty text.
        if (!text.empty())
            text += ' ';
        text += AnalysisWord(word, language);
    }
    return text;
}

} // namespace quarvel
