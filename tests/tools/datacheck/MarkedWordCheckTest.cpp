// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedWordCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// Tests the check that compares marked words of the notes and the lexicon with each other and with
// the forms a lookup can find. MarkedWords() picks the words of a line that carry a mark on a
// vowel, and CheckMarkedWords() warns of those marked otherwise than in the lexicon or found in no
// form list. The second test supplies its own set of forms, so no index has to be built.
struct WordsRow {
    const char* name;
    std::string line;
    std::vector<std::string> words; // "column:word"
};

// Columns count from 1: in "sal~utem d~icit" the second word begins at 10. A piece straight after
// a hyphen is an ending and not a word, so "-~arum" is left out.
TEST(MarkedWordCheck, FindsTheMarkedWordsOfALine) {
    const std::vector<WordsRow> rows = {
        {"marked and unmarked words",
         "sal~utem d~icit: 'sends greeting'",
         {"1:sal~utem", "10:d~icit"}},
        {"capital letters stay", "R~omam: to Rome", {"1:R~omam"}},
        {"an ending after a hyphen is left out", "Ath~enae, -~arum", {"1:Ath~enae"}},
        {"a mark before a consonant marks nothing", "r~bma ~", {}},
        {"no mark", "arma virumque cano", {}},
    };
    for (const WordsRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> found;
        for (const MarkedWord& word : MarkedWords(row.line))
            found.push_back(std::to_string(word.column) + ":" + std::string(word.text));
        EXPECT_EQ(found, row.words);
    }
}

struct CheckRow {
    const char* name;
    // Each entry is a line number and its text; the number is the one shown after "quarvel.txt:"
    // in the findings.
    std::vector<TextLine> notes;
    std::vector<std::string> lexicon;
    std::vector<std::string> expected;
};

// Marks are compared between words with the same bare letters, leaving the last vowel aside:
// n~at~ur~a agrees with n~at~ura, but c~onsolor lacks the mark on its second vowel and differs
// from c~ons~olor. Where the lexicon has two spellings, as with cecid~i and cec~id~i, agreeing
// with one is enough.
TEST(MarkedWordCheck, WarnsOfMarksNoLookupOrLexiconBacks) {
    // Bare words, as the index lists them. The words de, rerum, tui and vobis are left out on
    // purpose: the rows that expect "finds nothing" depend on it.
    const std::unordered_set<std::string_view> forms = {
        "consolor", "consolari", "natura", "naturae", "cado", "caedo", "cecidi", "vos", "tu"};
    const std::vector<CheckRow> rows = {
        {"notes and lexicon agree", {{4, "c~ons~olor"}}, {"c~ons~olor, c~ons~ol~ar~i"}, {}},
        {"notes mark a stem otherwise",
         {{4, "perfect of c~onsolor"}},
         {"c~ons~olor, c~ons~ol~ar~i"},
         {"quarvel.txt:4: warning: \"c~onsolor\" at column 12 is marked otherwise than "
          "\"c~ons~olor\" on line 1 of qualex.txt"}},
        {"the last vowel may differ (case endings)",
         {{4, "d~e n~at~ur~a r~erum"}},
         {"n~at~ura, n~at~urae, f.: nature"},
         {"quarvel.txt:4: warning: \"d~e\" is in no form list of quahdwds.dat; a lookup of \"de\" "
          "finds nothing",
          "quarvel.txt:4: warning: \"r~erum\" is in no form list of quahdwds.dat; a lookup of "
          "\"rerum\" finds nothing"}},
        {"a homograph marked as one of the lexicon's spellings",
         {{4, "cec~id~i"}},
         {"cad~o, cadere, cecid~i: fall", "caed~o, caedere, cec~id~i: cut"},
         {}},
        {"a word the lexicon leaves unmarked is not compared", {{4, "n~atura"}}, {"natura"}, {}},
        {"a lexicon word in no form list, reported once",
         {},
         {"t~u, tu~i: you; pl. v~os", "v~ob~is, see v~os"},
         {"qualex.txt:1: warning: \"tu~i\" is in no form list of quahdwds.dat; a lookup of \"tui\" "
          "finds nothing",
          "qualex.txt:2: warning: \"v~ob~is\" is in no form list of quahdwds.dat; a lookup of "
          "\"vobis\" finds nothing"}},
        {"a notes word in no form list, once per file",
         {{4, "v~ob~is"}, {9, "v~ob~is"}},
         {"v~ob~is"},
         {"quarvel.txt:4: warning: \"v~ob~is\" is in no form list of quahdwds.dat; a lookup of "
          "\"vobis\" finds nothing",
          "qualex.txt:1: warning: \"v~ob~is\" is in no form list of quahdwds.dat; a lookup of "
          "\"vobis\" finds nothing"}},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        Findings findings;
        CheckMarkedWords(row.notes, row.lexicon, forms, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

} // namespace
} // namespace quarvel::datacheck
