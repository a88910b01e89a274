// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

using Lines = std::vector<std::string>;

// Checks the index in two stages: the shape of its pairs of lines, then whether each key leads to
// its own lexicon entry. CheckIndex() reports faults of shape and returns the pairs, which
// CheckKeys() compares with the lexicon and FindableForms() searches for forms. The tables give
// the lines in memory and compare the sorted report as a whole, so an extra finding fails a row as
// surely as a missing one. FormsOf(), which splits a single form list, is tested on its own at the
// end.
struct IndexRow {
    const char* name;
    Lines index;
    std::vector<std::string> expected;
};

// Keys stand on odd lines and their form lists on even ones, and columns count from 1. In
// "/arma//armorum/" the empty form is reported at column 6, the first of the two slashes; in
// "/a1/b/c2/" the form c2 begins at column 7.
TEST(IndexCheck, ReportsEachFaultOfThePairs) {
    // A lone "/" counts as both the front and the closing slash, so that row expects one finding
    // about the missing form and none about slashes. In "/r\xF4ma/" the hex escape ends at the m,
    // which is no hex digit, and the report spells the byte out as \xF4.
    const std::vector<IndexRow> rows = {
        {"good pairs", {"arma", "/arma/armorum/", "c~ano", "/cano/"}, {}},
        {"empty index", {}, {}},
        {"key without its form list",
         {"arma", "/arma/", "cano"},
         {"quahdwds.dat:3: key line without its form-list line; the file has an odd number of "
          "lines"}},
        {"empty key",
         {"", "/arma/"},
         {"quahdwds.dat:1: empty key line; it would reach the first line of qualex.txt"}},
        {"bad mark in a key",
         {"v~r", "/vir/"},
         {"quahdwds.dat:1: \"~\" at column 2 is followed by \"r\", not by a lower-case vowel"}},
        {"empty form list",
         {"arma", ""},
         {"quahdwds.dat:2: form list is empty; it should read \"/form/.../form/\""}},
        {"no slash in front",
         {"arma", "arma/armorum/"},
         {"quahdwds.dat:2: form list does not begin with \"/\""}},
        {"no slash behind",
         {"arma", "/arma/armorum"},
         {"quahdwds.dat:2: form list does not end with \"/\""}},
        {"no slash at all",
         {"arma", "arma"},
         {"quahdwds.dat:2: form list does not begin with \"/\"",
          "quahdwds.dat:2: form list does not end with \"/\""}},
        {"empty form between two",
         {"arma", "/arma//armorum/"},
         {"quahdwds.dat:2: form list holds an empty form (\"//\") at column 6"}},
        {"only an empty form",
         {"arma", "//"},
         {"quahdwds.dat:2: form list holds an empty form (\"//\") at column 1"}},
        {"a lone slash", {"arma", "/"}, {"quahdwds.dat:2: form list holds no form"}},
        {"capital in a form",
         {"arma", "/Arma/"},
         {"quahdwds.dat:2: form \"Arma\" at column 2 holds a byte other than a to z"}},
        {"blank in a form",
         {"arma", "/arma /armis/"},
         {"quahdwds.dat:2: form \"arma \" at column 2 holds a byte other than a to z"}},
        {"mark in a form",
         {"roma", "/r~oma/"},
         {"quahdwds.dat:2: form \"r~oma\" at column 2 holds a byte other than a to z"}},
        {"circumflexed byte in a form",
         {"roma", "/r\xF4ma/"},
         {"quahdwds.dat:2: form \"r\\xF4ma\" at column 2 holds a byte other than a to z"}},
        {"bad forms of two lists",
         {"a", "/a1/b/c2/", "b", "x/"},
         {"quahdwds.dat:2: form \"a1\" at column 2 holds a byte other than a to z",
          "quahdwds.dat:2: form \"c2\" at column 7 holds a byte other than a to z",
          "quahdwds.dat:4: form list does not begin with \"/\""}},
    };
    for (const IndexRow& row : rows) {
        SCOPED_TRACE(row.name);
        // New for each row, since findings left from the row before would appear in its report.
        Findings findings;
        CheckIndex(row.index, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

// The fifth line is a key with no form list after it, so it yields a finding but no pair. A pair
// keeps the line number of its key, 3 for the second one, and its form list with the slashes still
// on.
TEST(IndexCheck, ReturnsTheCompletePairs) {
    Lines index = {"arma", "/arma/", "cano", "/cano/", "vir"};
    Findings findings;
    std::vector<IndexPair> pairs = CheckIndex(index, findings);
    // ASSERT stops the test here if the count is wrong; the lines below read pairs[1].
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].keyLine, 3u);
    EXPECT_EQ(pairs[1].key, "cano");
    EXPECT_EQ(pairs[1].forms, "/cano/");
}

// One case of the key check: index lines in pairs, the lexicon lines they should reach, and the
// findings of CheckKeys() alone.
struct KeyRow {
    const char* name;
    Lines index;
    Lines lexicon;
    std::vector<std::string> expected;
};

// A key reaches the first lexicon line that begins with exactly its bytes, so case and marks
// count. That makes the order of the lexicon matter: with "amo, amare" ahead of "am, interj." the
// key am stops at the entry of amo, while the other order is good. When several longer keys fit
// the line reached, the longest is named, so a is reported against amo and not am.
TEST(IndexCheck, EachKeyMustReachItsOwnEntry) {
    const std::vector<KeyRow> rows = {
        {"key reaches its line", {"arma", "/arma/"}, {"cano, canere", "arma, -orum"}, {}},
        {"key begins no line",
         {"cano", "/cano/"},
         {"arma, -orum"},
         {"quahdwds.dat:1: key \"cano\" begins no line of qualex.txt"}},
        {"case matters",
         {"Arma", "/arma/"},
         {"arma, -orum"},
         {"quahdwds.dat:1: key \"Arma\" begins no line of qualex.txt"}},
        {"marks are compared unexpanded",
         {"amo", "/amo/"},
         {"am~o, am~are"},
         {"quahdwds.dat:1: key \"amo\" begins no line of qualex.txt"}},
        {"line shorter than the key",
         {"armamentum", "/armamentum/"},
         {"arma"},
         {"quahdwds.dat:1: key \"armamentum\" begins no line of qualex.txt"}},
        {"empty lexicon",
         {"arma", "/arma/"},
         {},
         {"quahdwds.dat:1: key \"arma\" begins no line of qualex.txt"}},
        {"shorter key reaches the longer key's entry",
         {"am", "/am/", "amo", "/amo/"},
         {"amo, amare: to love", "am, interj."},
         {"quahdwds.dat:1: key \"am\" reaches line 1 of qualex.txt, which begins with the longer "
          "key \"amo\" (line 3)"}},
        {"shorter key's entry comes first",
         {"am", "/am/", "amo", "/amo/"},
         {"am, interj.", "amo, amare: to love"},
         {}},
        {"the longest of the longer keys is named",
         {"a", "/a/", "am", "/am/", "amo", "/amo/"},
         {"amo, amare"},
         {"quahdwds.dat:1: key \"a\" reaches line 1 of qualex.txt, which begins with the longer "
          "key \"amo\" (line 5)",
          "quahdwds.dat:3: key \"am\" reaches line 1 of qualex.txt, which begins with the longer "
          "key \"amo\" (line 5)"}},
        {"the same key twice", {"arma", "/arma/", "arma", "/armis/"}, {"arma, -orum"}, {}},
        {"empty key is left to the index check", {"", "/arma/"}, {"arma, -orum"}, {}},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Kept apart from the findings under test: the row with an empty key has a fault of shape
        // that CheckIndex() reports here and its expected list leaves out.
        Findings indexFindings;
        std::vector<IndexPair> pairs = CheckIndex(row.index, indexFindings);
        Findings findings;
        CheckKeys(pairs, row.lexicon, findings);
        EXPECT_EQ(testing::ReportLines(findings), row.expected);
    }
}

// A form is findable when it has a slash on both sides. In "vir/viri/virumque" that holds for viri
// alone, because vir has none before it and virumque none after. The badly shaped list still comes
// back as a pair, or viri would be missing too.
TEST(IndexCheck, FindableFormsAreThoseBetweenTwoSlashes) {
    Lines index = {"arma", "/arma/armorum/", "vir", "vir/viri/virumque"};
    Findings findings;
    std::vector<IndexPair> pairs = CheckIndex(index, findings);
    // The set holds views, not copies, so index and pairs have to outlive it.
    std::unordered_set<std::string_view> forms = FindableForms(pairs);
    EXPECT_EQ(forms, (std::unordered_set<std::string_view>{"arma", "armorum", "viri"}));
}

// One slash both closes a form and opens the next, so "/vir//viri/" gives an empty form between
// the two. Unlike the set from FindableForms(), the result keeps order and repeats.
TEST(IndexCheck, FormsOfAListAreTheTextsBetweenTwoSlashesInOrder) {
    struct ListRow {
        const char* name;
        std::string_view list;
        std::vector<std::string_view> forms;
    };
    const std::vector<ListRow> rows = {
        {"a well-made list", "/vir/viri/virumque/", {"vir", "viri", "virumque"}},
        {"a repeat kept", "/vir/vir/", {"vir", "vir"}},
        {"an empty form kept", "/vir//viri/", {"vir", "", "viri"}},
        {"no slash at either end", "vir/viri/virumque", {"viri"}},
        {"no slash at all", "vir", {}},
        {"empty", "", {}},
    };
    for (const ListRow& row : rows)
        EXPECT_EQ(FormsOf(row.list), row.forms) << row.name;
}

} // namespace
} // namespace quarvel::datacheck
