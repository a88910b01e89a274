// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyRows.h"

#include "VocabularyTexts.h"
#include "VowelMarks.h"

#include <algorithm>
#include <unordered_map>

namespace quarvel {

namespace {

// Gathers the headwords of one paragraph into rows, sorts them and turns their parts into
// printable text. ParagraphVocabulary fills the rows with indexes into the map's words and
// headwords; SortVocabulary and the text functions follow those indexes back, so all of them need
// the same map. FirstOccurrence looks through the whole text, not only the paragraph of the rows.
bool Before(const Occurrence& a, const Occurrence& b) {
    return a.paragraph != b.paragraph ? a.paragraph < b.paragraph : a.offset < b.offset;
}

// The word's spellings under the headword with their long vowels, "ros\xE2" for "ros~a", joined
// by " / "; the word itself when the form file gives none.
std::string SpellingsText(const WordEntry& entry, const std::string& word) {
    std::string text;
    // Taken by value because the marks are expanded in place and the map's entry must stay as it
    // is.
    for (std::string spelling : entry.forms) {
        ExpandVowelMarks(spelling);
        text += (text.empty() ? "" : " / ") + spelling;
    }
    return text.empty() ? word : text;
}

} // namespace

std::vector<VocabularyRow> ParagraphVocabulary(const StudyMap& map, int paragraph) {
    std::vector<VocabularyRow> rows;
    if (paragraph < 1 || static_cast<std::size_t>(paragraph) > map.paragraphWords.size())
        return rows;
    std::unordered_map<std::size_t, std::size_t> places;
    for (const ParagraphWord& here : map.paragraphWords[static_cast<std::size_t>(paragraph - 1)]) {
        const MappedWord& word = map.text->Words()[here.word];
        for (const WordEntry& entry : word.entries) {
            // The value offered is the index a new row would get; a headword already met keeps its
            // old one. Headwords 7, 9, 7 thus go to rows 0, 1 and 0.
            const auto [at, added] = places.try_emplace(entry.headword, rows.size());
            if (added)
                rows.push_back({entry.headword, rows.size(), {}, 0});
            // Looked up only after the push_back, which may move the rows in memory.
            VocabularyRow& row = rows[at->second];
            row.forms.push_back({here.word, here.count, word.entries.size()});
            // A form of two headwords adds its full count to both rows, so the sum over the rows
            // can exceed the number of words in the paragraph.
            row.here += here.count;
        }
    }
    return rows;
}

void SortVocabulary(const StudyMap& map, std::vector<VocabularyRow>& rows, VocabularyOrder order) {
    // Going back to first appearance makes the result independent of any earlier sorting, and the
    // stable sorts below then keep that order for ties.
    std::sort(rows.begin(), rows.end(),
              [](const VocabularyRow& a, const VocabularyRow& b) { return a.order < b.order; });
    if (order == VocabularyOrder::Alphabet) {
        // Each key is worked out once, not at every comparison. The rows are moved out here and
        // are not usable until the last loop moves them back.
        std::vector<std::pair<std::string, VocabularyRow>> keyed;
        for (VocabularyRow& row : rows)
            keyed.emplace_back(UnmarkedForm(map.text->Headwords()[row.headword].key), std::move(row));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = std::move(keyed[i].second);
    } else if (order == VocabularyOrder::Frequency) {
        std::stable_sort(rows.begin(), rows.end(), [&map](const auto& a, const auto& b) {
            if (a.here != b.here)
                return a.here > b.here;
            return map.counts[a.headword] > map.counts[b.headword];
        });
    }
}

std::string HeadwordText(const std::string& key) {
    std::string headword = key;
    ExpandVowelMarks(headword);
    // Commas and blanks go in any mixture: a key ending in ", " loses the blank, then the comma.
    while (!headword.empty() && (headword.back() == ',' || headword.back() == ' '))
        headword.pop_back();
    return headword;
}

std::string EntryText(const StudyMap& map, std::size_t headword) {
    std::string entry = map.text->Headwords()[headword].entry;
    ExpandVowelMarks(entry);
    return entry;
}

std::string FormsText(const StudyMap& map, const VocabularyRow& row, std::int16_t language) {
    std::string text;
    for (const VocabularyForm& form : row.forms) {
        const MappedWord& word = map.text->Words()[form.word];
        const auto entry =
            std::find_if(word.entries.begin(), word.entries.end(),
                         [&row](const WordEntry& e) { return e.headword == row.headword; });
        std::string inside =
            entry == word.entries.end() ? std::string() : AnalysisText(entry->analyses, language);
        // With the analysis "gen. sg." and two headwords the brackets hold "gen. sg.; one of 2
        // headwords"; without an analysis the note stands alone.
        if (form.headwords > 1)
            inside += (inside.empty() ? "" : "; ") + OneOfHeadwords(form.headwords, language);
        text += (text.empty() ? "" : "; ") +
                (entry == word.entries.end() ? word.word : SpellingsText(*entry, word.word));
        if (!inside.empty())
            text += " (" + inside + ")";
    }
    return text;
}

Occurrence FirstOccurrence(const StudyMap& map, std::size_t headword) {
    // The headword needs at least one word, and each word at least one occurrence, since front()
    // is taken unchecked. Comparing only the first occurrence of each word relies on its
    // occurrences standing in text order.
    const std::vector<std::size_t>& words = map.text->Headwords()[headword].words;
    Occurrence first = map.text->Words()[words.front()].occurrences.front();
    for (std::size_t w : words)
        first = std::min(first, map.text->Words()[w].occurrences.front(), Before);
    return first;
}

} // namespace quarvel
