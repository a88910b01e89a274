// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmHeadings.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Checks the grammatical headings, which are picked by a short key such as "gen" or "pl", a style
// and the language flag. Only language 1 gives English; 0 and the tested 7 both give Latin, and an
// unknown key comes back unchanged. RowHeadingText builds on the same short headings, setting them
// side by side with one blank between them.
TEST(ParadigmHeadingsTest, EachWordHasItsHeadingInBothLanguages) {
    struct Row {
        const char* name;
        const char* word;
        HeadingStyle style;
        std::int16_t language;
        const char* text;
    } rows[] = {
        {"case, Latin", "gen", HeadingStyle::Short, 0, "gen."},
        {"number, English", "sg", HeadingStyle::Short, 1, "sg."},
        {"number, Latin", "sg", HeadingStyle::Short, 0, "sing."},
        {"column, English", "pl", HeadingStyle::Full, 1, "Plural"},
        {"column, Latin", "pl", HeadingStyle::Full, 0, "Pluralis"},
        {"mood title, Latin", "subj", HeadingStyle::Full, 0, "Coniunctivus"},
        {"tense, Latin", "futp", HeadingStyle::Short, 0, "fut. ex."},
        {"person, English", "1", HeadingStyle::Short, 1, "1st"},
        {"the window's own word", "parts", HeadingStyle::Full, 1, "Principal parts"},
        {"any other language value is Latin", "pl", HeadingStyle::Full, 7, "Pluralis"},
        {"an unknown word as it is", "xyz", HeadingStyle::Full, 1, "xyz"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HeadingText(row.word, row.style, row.language), row.text) << row.name;
}

TEST(ParadigmHeadingsTest, ARowHeadingJoinsTheShortHeadings) {
    // Keys keep their given order, so "pres", "ind", "1", "sg" become "praes. ind. prim. sing.".
    EXPECT_EQ(RowHeadingText({"pres", "ind", "1", "sg"}, 0), "praes. ind. prim. sing.");
    EXPECT_EQ(RowHeadingText({"pres", "ind", "1", "sg"}, 1), "pres. ind. 1st sg.");
    // No keys give an empty text, without a stray blank.
    EXPECT_EQ(RowHeadingText({}, 1), "");
}

} // namespace
} // namespace quarvel
