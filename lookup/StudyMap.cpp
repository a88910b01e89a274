// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyMap.h"

#include <algorithm>

namespace quarvel {

namespace {

// Each paragraph's words in the order of their first occurrence there, with their counts.
void GatherParagraphWords(StudyMap& map) {
    // The offset serves only to sort the words of a paragraph; the finished lists leave it out.
    struct Met {
        std::size_t offset;
        std::size_t word;
        std::size_t count;
    };
    std::vector<std::vector<Met>> met(map.paragraphs.size());
    const std::vector<MappedWord>& words = map.text->Words();
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (const Occurrence& o : words[w].occurrences) {
            // Paragraph 1 goes to element 0. A paragraph number below 1 wraps to a huge value, so
            // the one bounds test catches it too.
            const auto p = static_cast<std::size_t>(o.paragraph - 1);
            if (p >= met.size())
                continue;
            // A word's occurrences come in the order of the text: its first in a paragraph
            // comes first.
            if (!met[p].empty() && met[p].back().word == w)
                ++met[p].back().count;
            else
                met[p].push_back({o.offset, w, 1});
        }
    }
    map.paragraphWords.resize(met.size());
    for (std::size_t p = 0; p < met.size(); ++p) {
        // Words were gathered in the order of the whole text, which a later paragraph need not
        // follow: after "et arma", a paragraph "arma et" gathers et (offset 5) before arma (offset
        // 0), and the sort swaps them.
        std::sort(met[p].begin(), met[p].end(),
                  [](const Met& a, const Met& b) { return a.offset < b.offset; });
        for (const Met& m : met[p])
            map.paragraphWords[p].push_back({m.word, m.count});
    }
}

} // namespace

std::optional<std::size_t> StudyMap::HeadwordOf(std::string_view key) const {
    const auto at = keys.find(key);
    if (at == keys.end())
        return std::nullopt;
    return at->second;
}

StudyMap BuildStudyMap(Folder& folder) {
    return BuildStudyMap(folder, std::make_shared<const TextMap>(TextMap::Build(folder)));
}

StudyMap BuildStudyMap(Folder& folder, std::shared_ptr<const TextMap> text) {
    // The text map must not be null, and the paragraphs must be read before the words are
    // gathered, since their number sets how many lists there are.
    StudyMap map{std::move(text), ReadPassage(folder), {}, {}, {}, {}};
    GatherParagraphWords(map);
    const std::vector<MappedHeadword>& headwords = map.text->Headwords();
    // Walking the headwords in order keeps element h of both lists, and the place stored under the
    // key, on the same headword.
    for (std::size_t h = 0; h < headwords.size(); ++h) {
        map.counts.push_back(map.text->Count(h));
        map.firstParagraphs.push_back(map.text->FirstParagraph(h));
        map.keys.try_emplace(headwords[h].key, h);
    }
    return map;
}

} // namespace quarvel
