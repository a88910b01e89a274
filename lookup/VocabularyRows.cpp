// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyRows.h"

#include "VocabularyTexts.h"
#include "VowelMarks.h"

#include <algorithm>
#include <unordered_map>

namespace quarvel {

std::vector<VocabularyRow> ParagraphVocabulary(const PassageMap& map, int paragraph) {
    std::vector<VocabularyRow> rows;
    if (paragraph < 1 || static_cast<std::size_t>(paragraph) > map.paragraphWords.size())
        return rows;
    std::unordered_map<std::uint32_t, std::size_t> places;
    for (const ParagraphWord& here : map.paragraphWords[static_cast<std::size_t>(paragraph - 1)]) {
        const MappedWord& word = map.words[here.word];
        for (std::uint32_t h : word.headwords) {
            const auto [at, added] = places.try_emplace(h, rows.size());
            if (added)
                rows.push_back({h, rows.size(), {}, 0});
            VocabularyRow& row = rows[at->second];
            row.forms.push_back({here.word, here.count, word.headwords.size()});
            row.here += here.count;
        }
    }
    return rows;
}

void SortVocabulary(const PassageMap& map, std::vector<VocabularyRow>& rows, VocabularyOrder order) {
    auto firstMet = [](const VocabularyRow& a, const VocabularyRow& b) { return a.order < b.order; };
    std::sort(rows.begin(), rows.end(), firstMet);
    if (order == VocabularyOrder::Alphabet) {
        std::vector<std::pair<std::string, VocabularyRow>> keyed;
        for (VocabularyRow& row : rows)
            keyed.emplace_back(UnmarkedForm(map.headwords[row.headword].key), std::move(row));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = std::move(keyed[i].second);
    } else if (order == VocabularyOrder::Frequency) {
        std::stable_sort(rows.begin(), rows.end(), [&map](const auto& a, const auto& b) {
            if (a.here != b.here)
                return a.here > b.here;
            return map.headwords[a.headword].count > map.headwords[b.headword].count;
        });
    }
}

std::string HeadwordText(const std::string& key) {
    std::string headword = key;
    ExpandVowelMarks(headword);
    while (!headword.empty() && (headword.back() == ',' || headword.back() == ' '))
        headword.pop_back();
    return headword;
}

std::string FormsText(const PassageMap& map, const VocabularyRow& row, std::int16_t language) {
    std::string text;
    for (const VocabularyForm& form : row.forms) {
        const MappedWord& word = map.words[form.word];
        const auto at = std::find(word.headwords.begin(), word.headwords.end(), row.headword);
        std::string inside =
            AnalysisText(word.analyses[static_cast<std::size_t>(at - word.headwords.begin())],
                         language);
        if (form.headwords > 1)
            inside += (inside.empty() ? "" : "; ") + OneOfHeadwords(form.headwords, language);
        text += (text.empty() ? "" : "; ") + word.word;
        if (!inside.empty())
            text += " (" + inside + ")";
    }
    return text;
}

namespace {

bool Before(const WordPlace& a, const WordPlace& b) {
    return a.paragraph != b.paragraph ? a.paragraph < b.paragraph : a.offset < b.offset;
}

} // namespace

WordPlace FirstPlace(const PassageMap& map, std::uint32_t headword) {
    const std::vector<std::uint32_t>& words = map.headwords[headword].words;
    WordPlace first = map.words[words.front()].places.front();
    for (std::uint32_t w : words)
        first = std::min(first, map.words[w].places.front(), Before);
    return first;
}

std::vector<WordPlace> PlacesOf(const PassageMap& map, std::uint32_t headword) {
    std::vector<WordPlace> places;
    if (headword >= map.headwords.size())
        return places;
    const std::vector<std::uint32_t>& words = map.headwords[headword].words;
    for (std::uint32_t w : words) {
        const std::vector<WordPlace>& of = map.words[w].places;
        const std::size_t middle = places.size();
        places.insert(places.end(), of.begin(), of.end());
        // Each word's places are in the order of the text already.
        std::inplace_merge(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(middle),
                           places.end(), Before);
    }
    return places;
}

} // namespace quarvel
