// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// Tests how a Latin line is cut into lookup words and how those words are checked against the
// listed forms. The tables pair an input with the exact words or report lines expected, and
// SCOPED_TRACE names the row that fails. LookupWords returns lower-case words, and CheckWords
// reports the ones that no form matches and returns how many different words it saw.
struct SplitRow {
    const char* name;
    std::string line;
    std::vector<std::string> words;
};

TEST(WordCheck, SplitsALatinLineAsADoubleClickWould) {
    // A character can do one of three things. Letters a to z are kept in lower case; hyphens,
    // apostrophes and the accented byte vanish without ending the word, so C\xE6sar gives csar;
    // blanks, digits, other punctuation and the byte \xD7 end it. A run with no letters gives no
    // word, not an empty one.
    const std::vector<SplitRow> rows = {
        {"blanks and punctuation",
         "Arma virumque cano, Troiae.",
         {"arma", "virumque", "cano", "troiae"}},
        {"hyphen joins", "Troiae-que", {"troiaeque"}},
        {"apostrophe joins", "qu'ille", {"quille"}},
        {"digits and signs split", "ab oris; 123 (ita)", {"ab", "oris", "ita"}},
        {"accented letter stays inside the word", "C\xE6sar", {"csar"}},
        {"multiplication sign splits", "vir\xD7vir", {"vir", "vir"}},
        {"tilde splits", "a~b", {"a", "b"}},
        {"nothing left", "-- '' 12", {}},
        {"empty line", "", {}},
    };
    for (const SplitRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LookupWords(row.line), row.words);
    }
}

struct WordRow {
    const char* name;
    // Each entry gives the line number in quarvel.txt, the paragraph number and the text; the
    // first two come back in the report.
    std::vector<LatinLine> latin;
    std::vector<std::string> expected;
};

TEST(WordCheck, ReportsEachMissingWordOnceAtItsFirstLine) {
    // The set holds views, not copies, which is fine here because string literals live as long as
    // the program.
    const std::unordered_set<std::string_view> forms = {"arma", "virumque", "cano"};
    const std::vector<WordRow> rows = {
        {"every word listed", {{3, 1, "Arma virumque cano."}}, {}},
        {"a word missing",
         {{3, 1, "Arma virumque cano, Troiae."}},
         {"quarvel.txt:3: word \"troiae\" of paragraph 1 is in no form list of quahdwds.dat"}},
        {"missing twice, reported once",
         {{3, 1, "Troiae arma"}, {7, 2, "troiae"}, {11, 3, "qui"}},
         {"quarvel.txt:3: word \"troiae\" of paragraph 1 is in no form list of quahdwds.dat",
          "quarvel.txt:11: word \"qui\" of paragraph 3 is in no form list of quahdwds.dat"}},
        {"a part of a form is not a form",
         {{3, 1, "arm"}},
         {"quarvel.txt:3: word \"arm\" of paragraph 1 is in no form list of quahdwds.dat"}},
    };
    for (const WordRow& row : rows) {
        SCOPED_TRACE(row.name);
        Findings findings;
        CheckWords(row.latin, forms, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

TEST(WordCheck, CountsTheDifferentWords) {
    Findings findings;
    std::vector<LatinLine> latin = {{3, 1, "Arma virumque"}, {7, 2, "arma, ARMA cano"}};
    // Five words are read, but arma occurs three times in different case and counts once, which
    // leaves 3.
    EXPECT_EQ(CheckWords(latin, {"arma", "virumque", "cano"}, findings), 3u);
    EXPECT_EQ(findings.FaultCount(), 0u);
}

} // namespace
} // namespace quarvel::datacheck
