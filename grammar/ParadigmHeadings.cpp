// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmHeadings.h"

#include "Vocabulary.h"

#include <algorithm>
#include <iterator>

namespace quarvel {

namespace {

struct Title {
    std::string_view word;
    std::string_view english;
    std::string_view latin;
};

// The window's own words; the analysis words have their headings in the vocabulary.
// clang-format off
constexpr Title Titles[] = {
    {"form", "Form", "Forma"}, {"pos", "Positive", "Positivus"},
    {"parts", "Principal parts", "Partes principales"}, {"paradigm", "Paradigm", "Paradigma"},
    {"lookedup", "the word looked up", "verbum quaesitum"},
};
// clang-format on

} // namespace

std::string_view HeadingTitle(std::string_view word, std::int16_t language) {
    if (const auto heading = grammar::Heading(word, language))
        return *heading;
    const auto* row = std::find_if(std::begin(Titles), std::end(Titles),
                                   [word](const Title& t) { return t.word == word; });
    if (row == std::end(Titles))
        return word;
    return language == 1 ? row->english : row->latin;
}

} // namespace quarvel
