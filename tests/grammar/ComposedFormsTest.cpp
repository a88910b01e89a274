// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComposedForms.h"

#include <gtest/gtest.h>

namespace quarvel::grammar {
namespace {

// Checks the verb forms made of two words, and the forms of sum that serve in some of them. An
// empty string is the expected answer wherever there is no such form. In this first table the
// person index runs from 0 to 5 with the plural starting at 3, so index 4 of the pluperfect gives
// er~atis; the participle stays as given even in the plural.
TEST(ComposedFormsTest, ThePerfectSystemTakesSumOfItsTense) {
    struct Row {
        const char* name;
        const char* tense;
        const char* mood;
        std::size_t personNumber;
        const char* form;
    } rows[] = {
        {"perfect", "perf", "ind", 0, "laud~atus sum"},
        {"pluperfect", "plup", "ind", 4, "laud~atus er~atis"},
        {"future perfect", "futp", "ind", 5, "laud~atus erunt"},
        {"perfect subjunctive", "perf", "subj", 1, "laud~atus s~is"},
        {"pluperfect subjunctive", "plup", "subj", 2, "laud~atus esset"},
        {"no future perfect subjunctive", "futp", "subj", 0, ""},
        {"no present", "pres", "ind", 0, ""},
        {"no seventh person", "perf", "ind", 6, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PerfectSystemForm("laud~atus", row.tense, row.mood, row.personNumber), row.form)
            << row.name;
    // Without a participle the result is empty, not a lone form of sum.
    EXPECT_EQ(PerfectSystemForm("", "perf", "ind", 0), "");
}

TEST(ComposedFormsTest, SumsPresentSystem) {
    // ASSERT ends the test here on an empty result, which the next line would otherwise
    // dereference.
    ASSERT_TRUE(SumForms("impf", "subj"));
    EXPECT_EQ((*SumForms("impf", "subj"))[3], "ess~emus");
    EXPECT_EQ((*SumForms("fut", "ind"))[0], "er~o");
    EXPECT_FALSE(SumForms("perf", "ind"));
}

// The future passive alone takes ~ir~i; the other rows that have a form end in esse.
TEST(ComposedFormsTest, TwoWordInfinitivesAndPrincipalParts) {
    struct Row {
        const char* name;
        const char* first;
        const char* tense;
        const char* voice;
        const char* form;
    } rows[] = {
        {"perfect passive", "am~atus", "perf", "pass", "am~atus esse"},
        {"perfect deponent", "vag~atus", "perf", "dep", "vag~atus esse"},
        {"future active", "fut~urus", "fut", "act", "fut~urus esse"},
        {"future deponent", "vag~at~urus", "fut", "dep", "vag~at~urus esse"},
        {"future passive", "am~atum", "fut", "pass", "am~atum ~ir~i"},
        {"no perfect active", "am~atus", "perf", "act", ""},
        {"no present", "am~atus", "pres", "pass", ""},
        {"nothing to make it of", "", "fut", "act", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TwoWordInfinitive(row.first, row.tense, row.voice), row.form) << row.name;
    EXPECT_EQ(ParticiplePart("factus"), "factus sum");
}

TEST(ComposedFormsTest, NolosCellsOfTwoWords) {
    EXPECT_EQ(TwoWordCell("n~ol~o", "2 sg pres act ind"), "n~on v~is");
    EXPECT_EQ(TwoWordCell("n~ol~o", "3 sg pres act ind"), "n~on vult");
    EXPECT_EQ(TwoWordCell("n~ol~o", "2 pl pres act ind"), "n~on vultis");
    EXPECT_EQ(TwoWordCell("n~ol~o", "1 pl pres act ind"), "");
    // The same cell of another verb is empty, so the answer depends on the verb as well as the
    // cell.
    EXPECT_EQ(TwoWordCell("vol~o", "2 sg pres act ind"), "");
}

} // namespace
} // namespace quarvel::grammar
