// SPDX-License-Identifier: GPL-3.0-or-later
#include "Letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

// Tests the cutting of a line into runs of word bytes, marks included, and the reduction of a word
// to lower case without marks.
struct RunsRow {
    const char* name;
    std::string line;
    std::vector<std::string> runs; // "start:text"
};

// Starts are offsets from 0, not the columns from 1 that reports show: the ending in "Ath~enae,
// -~arum" starts at 11, just after the hyphen.
TEST(Letters, RunsAreTheLongestPiecesOfWordBytesWithWhereTheyStart) {
    const std::vector<RunsRow> rows = {
        {"words between blanks and stops", "R~omam, v~ir~es.", {"0:R~omam", "8:v~ir~es"}},
        {"a hyphen ends a run", "Ath~enae, -~arum", {"0:Ath~enae", "11:~arum"}},
        {"a run that ends the line", "ita v~ero", {"0:ita", "4:v~ero"}},
        {"nothing but other bytes", " ,.-1", {}},
        {"empty", "", {}},
    };
    for (const RunsRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> found;
        // The type is qualified because Run alone, inside a test body, would find the member
        // function of the test's base class.
        for (const datacheck::Run& run : Runs(row.line, InMarkedWord))
            found.push_back(std::to_string(run.start) + ":" + std::string(run.text));
        EXPECT_EQ(found, row.runs);
    }
}

struct BareRow {
    const char* name;
    const char* word;
    const char* bare;
};

// The mark goes and its vowel stays, so a word made of marks alone comes out empty.
TEST(Letters, BareWordsAreLowerCaseWithoutMarks) {
    const BareRow rows[] = {
        {"marks dropped", "c~ons~olor", "consolor"},
        {"capitals lowered", "R~omam", "romam"},
        {"no mark", "arma", "arma"},
        {"marks alone", "~~", ""},
    };
    for (const BareRow& row : rows)
        EXPECT_EQ(Bare(row.word), row.bare) << row.name;
}

} // namespace
} // namespace quarvel::datacheck
