// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Folder.h"
#include "PassageText.h"
#include "TextMap.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarvel {

// A distinct word of one paragraph (its place in TextMap::Words()) and how often it stands there.
struct ParagraphWord {
    std::size_t word;
    std::size_t count;
};

// What the vocabulary, the occurrences, the list and the handout need besides the text map: the
// paragraphs themselves, each paragraph's words in the order met, and each headword's count,
// first paragraph and place by its key. Built once with the text map.
struct StudyMap {
    // The text map, shared with the marked text.
    std::shared_ptr<const TextMap> text;
    std::vector<PassageParagraph> paragraphs;
    // For each paragraph, its distinct words in the order of their first occurrence there.
    std::vector<std::vector<ParagraphWord>> paragraphWords;
    // For each headword of the text map: how often its words stand in the text, and the
    // paragraph of the first.
    std::vector<std::size_t> counts;
    std::vector<std::int16_t> firstParagraphs;

    // The place in TextMap::Headwords() of the headword of that key, or none.
    std::optional<std::size_t> HeadwordOf(std::string_view key) const;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> keys;
};

// Reads the paragraph file of the folder once more for the paragraphs, and adds them to the text
// map, which must have been built from the same folder; the faults are the paragraph reader's.
StudyMap BuildStudyMap(Folder& folder, std::shared_ptr<const TextMap> text);
// The same, the text map built first from the folder; its faults are TextMap::Build's too.
StudyMap BuildStudyMap(Folder& folder);

} // namespace quarvel
