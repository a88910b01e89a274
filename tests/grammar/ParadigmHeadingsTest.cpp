// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParadigmHeadings.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// HeadingTitle turns the short words of a table's headings into titles to show: language 1 gives
// English, and 0 or another number, such as 7, gives Latin. A word it does not know comes back
// unchanged, so xyz shows as xyz, not as an empty heading.
TEST(ParadigmHeadingsTest, EachTitleInBothLanguages) {
    struct Row {
        const char* name;
        const char* word;
        std::int16_t language;
        const char* title;
    } rows[] = {
        {"column, English", "pl", 1, "Plural"},
        {"column, Latin", "pl", 0, "Pluralis"},
        {"voice, Latin", "dep", 0, "Deponens"},
        {"group of rows, Latin", "subj", 0, "Coniunctivus"},
        {"group of rows, English", "gerv", 1, "Gerundive"},
        {"the window's own word", "parts", 1, "Principal parts"},
        {"any other language value is Latin", "pl", 7, "Pluralis"},
        {"an unknown word as it is", "xyz", 1, "xyz"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HeadingTitle(row.word, row.language), row.title) << row.name;
}

} // namespace
} // namespace quarvel
