// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quarvel::grammar {
namespace {

// Tests the grammar vocabulary from four sides: the field and texts of single words, the order of
// words within a field, the shape of the whole table, and the answers for words it lacks. Short
// codes such as "gen" are the keys that lead to a field, an abbreviation and a heading. Where a
// call takes a language, 1 asks for English and 0 for Latin, the same numbers as the interface
// language flag.
TEST(VocabularyTest, EachWordHasItsFieldAbbreviationsAndHeadings) {
    struct Row {
        const char* name;
        const char* word;
        Field field;
        const char* english;
        const char* latin;
        const char* englishHeading;
        const char* latinHeading;
    } rows[] = {
        {"case", "gen", Field::Case, "gen.", "gen.", "Genitive", "Genetivus"},
        {"number", "pl", Field::Number, "pl.", "plur.", "Plural", "Pluralis"},
        {"gender", "n", Field::Gender, "n.", "neutr.", "Neuter", "Neutrum"},
        {"degree", "sup", Field::Degree, "superl.", "superl.", "Superlative", "Superlativus"},
        {"person", "3", Field::Person, "3rd", "tert.", "Third person", "Tertia persona"},
        {"tense", "futp", Field::Tense, "fut. perf.", "fut. ex.", "Future perfect",
         "Futurum exactum"},
        {"voice", "dep", Field::Voice, "dep.", "dep.", "Deponent", "Deponens"},
        {"mood", "subj", Field::Mood, "subj.", "coni.", "Subjunctive", "Coniunctivus"},
        {"part of speech", "prep", Field::PartOfSpeech, "prep.", "praep.", "Preposition",
         "Praepositio"},
    };
    for (const Row& row : rows) {
        // The assertion must come before the field is read through the pointer. It ends the whole
        // test, so rows after a missing word are not tried.
        const VocabularyWord* word = FindWord(row.word);
        ASSERT_NE(word, nullptr) << row.name;
        EXPECT_EQ(word->field, row.field) << row.name;
        EXPECT_EQ(Abbreviation(row.word, 1), row.english) << row.name;
        EXPECT_EQ(Abbreviation(row.word, 0), row.latin) << row.name;
        EXPECT_EQ(Heading(row.word, 1), row.englishHeading) << row.name;
        EXPECT_EQ(Heading(row.word, 0), row.latinHeading) << row.name;
    }
}

TEST(VocabularyTest, AFieldsWordsAreInTheGrammarsOrder) {
    EXPECT_EQ(WordsOf(Field::Case),
              (std::vector<std::string_view>{"nom", "gen", "dat", "acc", "abl", "voc", "loc"}));
    EXPECT_EQ(WordsOf(Field::Tense),
              (std::vector<std::string_view>{"pres", "impf", "fut", "perf", "plup", "futp"}));
    EXPECT_EQ(WordsOf(Field::Voice), (std::vector<std::string_view>{"act", "pass", "dep"}));
    // Places count from 1, so 0 and 8 both fall outside the seven cases and give an empty word.
    EXPECT_EQ(WordAt(Field::Case, 2), "gen");
    EXPECT_EQ(WordAt(Field::Case, 7), "loc");
    EXPECT_EQ(WordAt(Field::Case, 0), "");
    EXPECT_EQ(WordAt(Field::Case, 8), "");
    // The way back from WordAt: place 7 of the cases gave "loc", and "loc" gives 7.
    EXPECT_EQ(PlaceOf("loc"), 7u);
    EXPECT_EQ(PlaceOf("supine"), 8u);
}

TEST(VocabularyTest, WordsAreOnceAndGroupedByField) {
    std::set<std::string_view> seen;
    std::optional<Field> previous;
    for (const VocabularyWord& w : Vocabulary()) {
        EXPECT_TRUE(seen.insert(w.word).second) << w.word;
        // Field values may stay equal or rise but never fall, so a field whose words were split by
        // a higher one is caught. The first word has no predecessor to compare.
        if (previous)
            EXPECT_LE(static_cast<int>(*previous), static_cast<int>(w.field)) << w.word;
        previous = w.field;
        EXPECT_FALSE(w.englishAbbreviation.empty() || w.latinAbbreviation.empty() ||
                     w.englishHeading.empty() || w.latinHeading.empty())
            << w.word;
    }
}

TEST(VocabularyTest, AWordOutsideTheVocabulary) {
    EXPECT_EQ(FindWord("xyz"), nullptr);
    EXPECT_EQ(FindWord(""), nullptr);
    // An unknown word stands as its own abbreviation, while a heading or a place has no such
    // fallback and is nullopt.
    EXPECT_EQ(Abbreviation("xyz", 1), "xyz");
    EXPECT_EQ(Heading("pos", 1), std::nullopt);
    EXPECT_EQ(PlaceOf("xyz"), std::nullopt);
}

} // namespace
} // namespace quarvel::grammar
