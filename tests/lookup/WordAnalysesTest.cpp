// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisWords.h"
#include "WordAnalyses.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Checks the way from a looked-up word to the text shown for it. AnalysesOf collects from a
// FormBlock the analyses of the word itself and, apart from them, those of the word without a
// final -que, -ne or -ve; AnalysisText then prints both groups as one line. PrintAnalysis does the
// printing of a single analysis, with 1 for English and 0 for Latin, and keeps the words in the
// order given. UnmarkedForm, which drops tildes and capitals, is tested by itself.
TEST(AnalysisWords, PrintEachKindInBothLanguages) {
    struct Row {
        const char* name;
        std::vector<std::string> words;
        // Adding a full stop to the word is not enough: futp prints as two words, "fut. perf.",
        // and gerundive and supine have no stop in English.
        const char* english;
        const char* latin;
    } rows[] = {
        {"noun", {"gen", "sg"}, "gen. sg.", "gen. sing."},
        {"adjective, degree", {"acc", "pl", "n", "comp"}, "acc. pl. n. comp.", "acc. plur. neutr. compar."},
        {"superlative, locative", {"loc", "sg", "f", "sup"}, "loc. sg. f. superl.", "loc. sing. fem. superl."},
        {"finite verb", {"3", "sg", "pres", "act", "ind"}, "3rd sg. pres. act. ind.",
         "tert. sing. praes. act. ind."},
        {"first and second person", {"1", "pl", "impf", "pass", "subj"}, "1st pl. impf. pass. subj.",
         "prim. plur. imperf. pass. coni."},
        {"second person, deponent", {"2", "sg", "plup", "dep", "subj"}, "2nd sg. plupf. dep. subj.",
         "sec. sing. plusquamperf. dep. coni."},
        {"future perfect", {"3", "pl", "futp", "act", "ind"}, "3rd pl. fut. perf. act. ind.",
         "tert. plur. fut. ex. act. ind."},
        {"imperative", {"2", "sg", "fut", "act", "impv"}, "2nd sg. fut. act. impv.",
         "sec. sing. fut. act. imper."},
        {"infinitive", {"perf", "act", "inf"}, "perf. act. inf.", "perf. act. inf."},
        {"participle", {"nom", "sg", "m", "pres", "act", "part"}, "nom. sg. m. pres. act. part.",
         "nom. sing. masc. praes. act. part."},
        {"gerund", {"gen", "ger"}, "gen. ger.", "gen. gerund."},
        {"gerundive", {"dat", "pl", "f", "gerv"}, "dat. pl. f. gerundive", "dat. plur. fem. gerundiv."},
        {"supine", {"abl", "supine"}, "abl. supine", "abl. sup."},
        {"adverb", {"adv", "comp"}, "adv. comp.", "adv. compar."},
        {"indeclinables", {"prep", "conj", "interj", "num", "indecl", "voc"},
         "prep. conj. interj. num. indecl. voc.", "praep. coniunct. interi. num. indecl. voc."},
        {"a word outside the vocabulary, as written", {"nom", "xyz"}, "nom. xyz", "nom. xyz"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PrintAnalysis(row.words, 1), row.english) << row.name;
        EXPECT_EQ(PrintAnalysis(row.words, 0), row.latin) << row.name;
    }
}

TEST(WordAnalyses, TakeTheWordsOwnLinesThenItsBaseWithTheEnclitic) {
    // The lines for ros~ae do not all stand together, so the test shows that the whole block is
    // searched and the file's order kept.
    const FormBlock block = {
        {"ros~a", {"nom", "sg"}},    {"ros~ae", {"gen", "sg"}}, {"ros~ae", {"dat", "sg"}},
        {"R~omam", {"acc", "sg"}},   {"ros~a", {"abl", "sg"}},  {"quoque", {"adv"}},
        {"quo", {"abl", "sg", "m"}}, {"ros~ae", {"nom", "pl"}},
    };
    using Lines = std::vector<std::vector<std::string>>;
    struct Row {
        const char* name;
        const char* word;
        // Holds the word's own analyses, then the enclitic, then the analyses of the base without
        // it. For quoque both groups are filled: its own line does not stop the search for quo
        // with -que.
        WordAnalyses analyses;
        const char* english;
    } rows[] = {
        {"several in the file's order", "rosae",
         {{{"gen", "sg"}, {"dat", "sg"}, {"nom", "pl"}}, "", {}}, "gen. sg.; dat. sg.; nom. pl."},
        {"marks dropped", "rosa", {{{"nom", "sg"}, {"abl", "sg"}}, "", {}}, "nom. sg.; abl. sg."},
        {"capitals lowered", "romam", {{{"acc", "sg"}}, "", {}}, "acc. sg."},
        {"-que", "rosaque", {{}, "que", {{"nom", "sg"}, {"abl", "sg"}}},
         "nom. sg. + -que; abl. sg. + -que"},
        {"-ne", "rosaene", {{}, "ne", {{"gen", "sg"}, {"dat", "sg"}, {"nom", "pl"}}},
         "gen. sg. + -ne; dat. sg. + -ne; nom. pl. + -ne"},
        {"-ve", "romamve", {{}, "ve", {{"acc", "sg"}}}, "acc. sg. + -ve"},
        {"own lines first", "quoque", {{{"adv"}}, "que", {{"abl", "sg", "m"}}},
         "adv.; abl. sg. m. + -que"},
        {"an ending that leaves no form", "que", {Lines{}, "", {}}, ""},
        {"a form the block lacks", "rosis", {Lines{}, "", {}}, ""},
    };
    for (const Row& row : rows) {
        const WordAnalyses analyses = AnalysesOf(block, row.word);
        // The collected analyses and their printed text are checked apart, so a failure shows
        // which of the two steps went wrong.
        EXPECT_EQ(analyses, row.analyses) << row.name;
        EXPECT_EQ(AnalysisText(analyses, 1), row.english) << row.name;
    }
}

TEST(WordAnalyses, UnmarkedFormsAreTheIndexsForms) {
    const struct {
        const char* marked;
        const char* unmarked;
    } rows[] = {{"ros~arum", "rosarum"}, {"R~omam", "romam"}, {"~a", "a"}, {"", ""}};
    // R~omam shows both changes at once, the capital lowered and the tilde dropped, and ~a has its
    // mark at the very start.
    for (const auto& row : rows)
        EXPECT_EQ(UnmarkedForm(row.marked), row.unmarked) << row.marked;
}

} // namespace
} // namespace quarvel
