// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The closed vocabulary of the analyses: every word that the form file writes after a form
// ("gen", "3", "futp"), the field it fills, how the definition box abbreviates it and how the
// paradigm window heads a column or a group of rows with it, in English and in Latin. It is the
// one list of these words: the generator prints slots with it, the lookup and the data checker
// read analyses with it, the paradigm window takes its headings from it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quarvel::grammar {

// The fields of an analysis, in the order the form file writes their words.
enum class Field : std::uint8_t {
    Person,
    Case,
    Number,
    Gender,
    PartOfSpeech,
    Degree,
    Tense,
    Voice,
    Mood,
};

// One word of the vocabulary.
struct VocabularyWord {
    std::string_view word; // as the form file writes it: "gen"
    Field field;
    std::string_view englishAbbreviation, latinAbbreviation; // "gen.", "gen."
    std::string_view englishHeading, latinHeading;           // "Genitive", "Genetivus"
};

// Every word, grouped by field in the order of Field; within a field in the grammar's order
// (nom, gen, dat, acc, abl, voc, loc).
std::span<const VocabularyWord> Vocabulary();

// The row of word; none when word is not of the vocabulary.
const VocabularyWord* FindWord(std::string_view word);

// The words of field, in the grammar's order.
std::vector<std::string_view> WordsOf(Field field);

// The word of field at place (1 the field's first word, 2 its second, ...); empty for 0 or a
// place past the field's last word. The generator's enumerations number their words so.
std::string_view WordAt(Field field, std::size_t place);

// The place of word in its field (1 for its first word); none when word is not of the
// vocabulary.
std::optional<std::size_t> PlaceOf(std::string_view word);

// The abbreviation of word in the language (1 English, anything else Latin); a word outside
// the vocabulary as it is.
std::string_view Abbreviation(std::string_view word, std::int16_t language);

// The heading of word in the language (1 English, anything else Latin); none when word is not
// of the vocabulary.
std::optional<std::string_view> Heading(std::string_view word, std::int16_t language);

} // namespace quarvel::grammar
