// SPDX-License-Identifier: GPL-3.0-or-later
// The checker holds the data to the reader's own limits, with the reader's own words, and keeps
// its report bounded whatever the number of faults.
#include "DataCheck.h"

#include "GoodData.h"
#include "ParagraphCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

using testing::DataSet;

// Holds the data to the sizes the reader accepts and the report to a bounded length. The rows put
// a line or section at a limit or just over it, run the whole folder check and compare the full
// report. The other two tests add far more findings than are shown and check that the totals still
// count every one while the list is cut off for each kind.
struct LimitRow {
    const char* name;
    std::function<void(DataSet&)> edit;
    std::vector<std::string> expected;
};

// The longest line that is shown and the shortest that is not; line ends are not counted.
const std::string Shown(20000, 'a');
const std::string OverShown(20001, 'a');

// A Latin line of 20,000 bytes whose words the index lists.
std::string LatinLine() {
    std::string line;
    // Five bytes at a time reach 20000 exactly after 4000 words, so the line is at the limit and
    // not over it.
    while (line.size() < 20000)
        line += "arma ";
    return line;
}

// A form list of the headword arma of n bytes: its two forms, written again and again.
std::string ArmaList(std::size_t n) {
    std::string list = "/arma/armorum/";
    // The list begins with 14 bytes, and "arma/" can only fill a rest that divides by 5. Each
    // "armorum/" takes 8 bytes and so changes the remainder, which gets to 0 in at most four
    // steps. For 1048576 the rest is 1048562, remainder 2; four additions leave 1048530, which is
    // 209706 times "arma/". So n has to be at least 14 + 4 * 8 = 46 to be met whatever its
    // remainder.
    while ((n - list.size()) % 5 != 0)
        list += "armorum/";
    while (list.size() < n)
        list += "arma/";
    return list;
}

TEST(ReaderLimits, WhatTheReaderRefusesIsAFault) {
    const std::vector<LimitRow> rows = {
        {"lines at the limit of what is shown",
         [](DataSet& d) {
             d.text[0] = Shown;
             d.lexicon.push_back(Shown);
             d.preface.push_back(Shown);
         },
         {}},
        {"a notes line over the limit",
         [](DataSet& d) { d.text[4] = OverShown; },
         {"quarvel.txt: line 5 is longer than the reader shows (at most 20000 bytes)"}},
        {"a Latin line over the limit",
         [](DataSet& d) { d.text[82] = OverShown; },
         {"quarvel.txt: line 83 is longer than the reader shows (at most 20000 bytes)"}},
        {"an end-of-paragraph line over the limit",
         [](DataSet& d) { d.text[3] = "*" + OverShown; },
         {"quarvel.txt: line 4 is longer than the reader shows (at most 20000 bytes)"}},
        {"notes of a paragraph over the largest section",
         [](DataSet& d) {
             d.text[0] = Shown;
             d.text.insert(d.text.begin(), 59, Shown);
         },
         {"quarvel.txt: line 53 makes the notes of its paragraph longer than the reader shows "
          "(at most 1048576 bytes)"}},
        {"a Latin text over the largest section",
         [](DataSet& d) { d.text.insert(d.text.begin() + 2, 60, LatinLine()); },
         {"quarvel.txt: line 55 makes the Latin text of its paragraph longer than the reader "
          "shows (at most 1048576 bytes)"}},
        {"a long line in a paragraph after the 21st, which the reader shows",
         [](DataSet& d) { d.text.insert(d.text.end(), {"x", OverShown, "y"}); },
         {"quarvel.txt: line 86 is longer than the reader shows (at most 20000 bytes)"}},
        {"a long line after paragraph 9999, which the reader never reads",
         [](DataSet& d) {
             // The copy is taken before the text grows, since a vector cannot insert a range of
             // its own elements.
             const std::vector<std::string> first(d.text.begin(), d.text.begin() + 4);
             while (d.text.size() < 4 * ParagraphCount)
                 d.text.insert(d.text.end(), first.begin(), first.end());
             d.text.insert(d.text.end(), {"x", OverShown, "y"});
         },
         {"quarvel.txt:39997: 3 lines after the end of paragraph 9999; the reader never shows "
          "them"}},
        {"a line of the title file over its limit",
         [](DataSet& d) { d.title = {"EPISTULA", std::string(201, 'x')}; },
         {"quatitle.txt: line 2 is longer than the reader shows (at most 200 bytes)"}},
        {"a title file written in UTF-8",
         [](DataSet& d) { d.title = {"EPISTULA", "T\xC4\x81sc\xC5\x8D"}; },
         // The second bytes of a and o with macrons are two of the five the code page leaves
         // undefined.
         {"quatitle.txt:2: byte 0x81 at column 3 is not defined in code page 1252",
          "quatitle.txt:2: byte 0x8D at column 7 is not defined in code page 1252",
          "quatitle.txt:2: the file is written in UTF-8 (the bytes \"\\xC4\\x81\" at column 2 are one "
          "character), not in code page 1252, which the reader reads and would show them as two; "
          "convert it with: quarvel-import --convert quatitle.txt"}},
        {"a lexicon line over the limit",
         [](DataSet& d) { d.lexicon.push_back(OverShown); },
         {"qualex.txt: line 4 is longer than the reader shows (at most 20000 bytes)"}},
        {"a preface line over the limit",
         [](DataSet& d) { d.preface[1] = OverShown; },
         {"preface.doc: line 2 is longer than the reader shows (at most 20000 bytes)"}},
        {"a preface over the largest section",
         [](DataSet& d) { d.preface.assign(60, Shown); },
         {"preface.doc: line 53 makes the preface longer than the reader shows (at most 1048576 "
          "bytes)"}},
        {"an index line at the limit of what is read",
         [](DataSet& d) { d.index[1] = ArmaList(1 << 20); },
         {}},
        {"an index line over the limit",
         [](DataSet& d) { d.index[1] = ArmaList((1 << 20) + 1); },
         {"quahdwds.dat: line 2 is longer than the reader reads (at most 1048576 bytes)"}},
        {"a form file line over the limit",
         [](DataSet& d) { d.forms[1] = "arma " + OverShown; },
         {"quaforms.dat: line 2 is longer than the reader shows (at most 20000 bytes)"}},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        DataSet data;
        row.edit(data);
        MemoryFolder folder = data.Folder();
        EXPECT_EQ(testing::ReportLines(CheckDataFolder(folder).findings), row.expected);
    }
}

TEST(ReaderLimits, OnlyTheFirstFindingsOfAKindAreKept) {
    Findings findings;
    // The first two groups differ only in their message, which is enough to make them separate
    // kinds, each with its own limit of 100.
    for (std::size_t line = 1; line <= 250; ++line)
        findings.Fault("quahdwds.dat", line, "one kind");
    for (std::size_t line = 1; line <= 3; ++line)
        findings.Fault("quahdwds.dat", line, "another kind");
    for (std::size_t line = 1; line <= 101; ++line)
        findings.Warn("qualex.txt", line, "a warning");
    findings.Sort();
    // The counts include the findings that are not kept.
    EXPECT_EQ(findings.FaultCount(), 253u);
    EXPECT_EQ(findings.WarningCount(), 101u);
    const std::vector<std::string> report = testing::ReportLines(findings);
    // 100 faults of one kind and their note, 3 of another, then 100 warnings and their note make
    // 205 lines. The size is asserted because the lines below index into the report.
    ASSERT_EQ(report.size(), 100u + 1 + 3 + 100 + 1);
    EXPECT_EQ(report[102], "quahdwds.dat:100: one kind");
    EXPECT_EQ(report[103],
              "quahdwds.dat:100: note: 150 more faults of the kind above are not shown");
    EXPECT_EQ(report.back(),
              "qualex.txt:100: note: 1 more warning of the kind above is not shown");
}

TEST(ReaderLimits, AFileOfManyFaultsGivesABoundedReport) {
    DataSet data;
    // 200,000 empty pairs: each an empty key line and an empty form list.
    data.index.insert(data.index.end(), 400000, "");
    MemoryFolder folder = data.Folder();
    CheckResult result = CheckDataFolder(folder);
    EXPECT_EQ(result.findings.FaultCount(), 400000u);
    // Two kinds of fault occur, one for empty keys and one for empty form lists, and each may show
    // ShownPerKind findings and one closing note.
    EXPECT_LE(result.findings.All().size(), 2u * (ShownPerKind + 1));
    // The summary gives the full number of faults, not the number shown.
    EXPECT_EQ(Summary(result, "data"), "400000 faults in data");
}

} // namespace
} // namespace quarvel::datacheck
