// SPDX-License-Identifier: GPL-3.0-or-later
// The form file against the index: each rule shown failing on a broken file.
#include "AnalysisWords.h"
#include "DataCheck.h"
#include "FormCheck.h"
#include "FormOffsets.h"
#include "WordAnalyses.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

using testing::DataSet;

// Breaks a good data set in one way at a time, runs the whole folder check on it in memory and
// compares the complete report with the expected lines, so a finding from any other check fails a
// row too. The vocabulary and the unmarking of forms are tested by direct calls. The last part
// puts an offset table into the form file and edits the result as raw bytes rather than lines,
// because file size and byte positions are what that table records. Its expected numbers are
// computed from the good data, not written out.
struct FormRow {
    const char* name;
    std::function<void(DataSet&)> edit;
    std::vector<std::string> expected;
};

TEST(FormCheck, ReportsEachFaultOfTheFormFile) {
    const std::vector<FormRow> rows = {
        {"the good file", [](DataSet&) {}, {}},
        {"a form of the index without an analysis",
         [](DataSet& d) { d.forms.erase(d.forms.begin() + 6); },
         {"quahdwds.dat:4: form \"virum\" of \"vir\" has no analysis in its block of "
          "quaforms.dat (line 4)",
          // virumque is counted through virum, which now has no analysis either.
          "quahdwds.dat:4: form \"virumque\" of \"vir\" has no analysis in its block of "
          "quaforms.dat (line 4)"}},
        {"a form analysed under another headword only",
         [](DataSet& d) { d.forms[6] = "vir~i nom pl"; d.forms.push_back("virum acc sg"); },
         {"quahdwds.dat:4: form \"virum\" of \"vir\" has no analysis in its block of "
          "quaforms.dat (line 4)",
          "quahdwds.dat:4: form \"virumque\" of \"vir\" has no analysis in its block of "
          "quaforms.dat (line 4)",
          "quaforms.dat:12: form \"virum\" is not a form of \"cano\" in quahdwds.dat (line 6)"}},
        {"an analysis of a form the index does not list",
         [](DataSet& d) { d.forms.insert(d.forms.begin() + 3, "arm~is abl pl"); },
         {"quaforms.dat:4: form \"arm~is\" is not a form of \"arma\" in quahdwds.dat (line 2)"}},
        {"capitals and marks are dropped before the form is looked for",
         [](DataSet& d) { d.forms[1] = "ARMA nom pl"; },
         {}},
        {"a word outside the vocabulary",
         [](DataSet& d) { d.forms[2] = "arm~orum gen plur"; },
         {"quaforms.dat:3: word \"plur\" of the analysis of \"arm~orum\" is not one of the "
          "analysis words"}},
        {"a line that is no analysis",
         [](DataSet& d) { d.forms[2] = "arm~orum  gen pl"; d.forms.push_back("canit"); },
         {"quahdwds.dat:2: form \"armorum\" of \"arma\" has no analysis in its block of "
          "quaforms.dat (line 1)",
          "quaforms.dat:3: line is not a form followed by the words of its analysis",
          "quaforms.dat:12: line is not a form followed by the words of its analysis"}},
        {"a line before the first block",
         [](DataSet& d) { d.forms.insert(d.forms.begin(), "arma nom pl"); },
         {"quaforms.dat:1: line comes before the first headword line (\"@\" and its key)"}},
        {"a headword without a block",
         [](DataSet& d) { d.forms.erase(d.forms.begin() + 3, d.forms.begin() + 7); },
         {"quahdwds.dat:3: headword \"vir\" has no block in quaforms.dat; its forms have no "
          "analysis"}},
        {"blocks out of the index's order",
         [](DataSet& d) {
             d.forms = {"@vir",  "vir nom sg",  "vir~i gen sg", "virum acc sg",
                        "@arma", "arma nom pl", "arm~orum gen pl"};
         },
         {"quahdwds.dat:1: headword \"arma\" has no block in quaforms.dat; its forms have no "
          "analysis",
          "quahdwds.dat:5: headword \"cano\" has no block in quaforms.dat; its forms have no "
          "analysis",
          "quaforms.dat:5: block of \"arma\" is that of no headword of quahdwds.dat from line 5 "
          "on; the blocks follow the order of the index"}},
        {"a block for a key the index lacks",
         [](DataSet& d) { d.forms.insert(d.forms.end(), {"@tuba", "tuba nom sg"}); },
         {"quaforms.dat:12: block of \"tuba\" is that of no headword of quahdwds.dat after its "
          "last one"}},
        {"a block of more lines than the reader reads",
         [](DataSet& d) { d.forms.insert(d.forms.begin() + 1, 4000, "arma nom pl"); },
         {"quaforms.dat: line 4002 makes the block of its headword longer than the reader "
          "reads (at most 4000 lines)"}},
        {"a block of more bytes than the reader reads",
         [](DataSet& d) {
             std::string line = "arma nom";
             for (int i = 0; i < 6300; ++i)
                 line += " pl";
             d.forms.insert(d.forms.begin() + 1, 14, line);
         },
         {"quaforms.dat: line 15 makes the block of its headword longer than the reader reads "
          "(at most 262144 bytes)"}},
        {"a form marked otherwise than the lexicon marks it",
         [](DataSet& d) { d.forms[5] = "v~iri gen sg"; },
         {"quaforms.dat:6: warning: \"v~iri\" is marked otherwise than \"vir~i\" on line 2 of "
          "qualex.txt, and no form of the file is marked so"}},
        {"a homograph marked as the lexicon marks it",
         [](DataSet& d) { d.forms[5] = "v~iri gen sg"; d.forms.insert(d.forms.begin() + 6, "vir~i nom pl"); },
         {}},
        {"a form marked otherwise than the notes mark it",
         [](DataSet& d) { d.forms[2] = "armorum gen pl"; },
         {"quaforms.dat:3: warning: \"armorum\" is marked otherwise than \"arm~orum\" on line 1 "
          "of quarvel.txt, and no form of the file is marked so"}},
        {"a mark on the last vowel is an ending's and may differ",
         [](DataSet& d) { d.forms[2] = "arm~or~um gen pl"; d.forms[5] = "viri gen sg"; },
         {}},
    };
    for (const FormRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh data set for each row keeps one row's edit out of the next.
        DataSet data;
        row.edit(data);
        MemoryFolder folder = data.Folder();
        // The expected lines must stand in report order, in which findings on quahdwds.dat come
        // before those on quaforms.dat.
        EXPECT_EQ(testing::ReportLines(CheckDataFolder(folder).findings), row.expected);
    }
}

TEST(FormCheck, AMissingFormFileIsANoteNotAFault) {
    MemoryFolder folder = DataSet().Folder();
    folder.Remove("quaforms.dat");
    CheckResult result = CheckDataFolder(folder);
    EXPECT_EQ(testing::ReportLines(result.findings),
              std::vector<std::string>{"quaforms.dat: note: the file is missing; the reader shows "
                                       "the entries without their analyses"});
    // A note must not change the exit status, or a folder without analyses could not pass.
    EXPECT_EQ(ExitStatus(result), 0);
}

TEST(FormCheck, TheVocabularyIsClosed) {
    for (const char* word : {"nom", "loc", "futp", "dep", "supine", "gerv", "indecl", "3"})
        EXPECT_TRUE(IsAnalysisWord(word)) << word;
    // The match is exact: an empty word, a capital, a full stop or a longer spelling such as
    // "plur" for "pl" is refused.
    for (const char* word : {"", "Nom", "nom.", "4", "fem", "plur", "perfect"})
        EXPECT_FALSE(IsAnalysisWord(word)) << word;
}

TEST(FormCheck, TheUnmarkedFormIsTheIndexs) {
    // Capitals become small and each "~" is dropped, which gives the bare spelling that the index
    // lists.
    EXPECT_EQ(UnmarkedForm("R~omam"), "romam");
    EXPECT_EQ(UnmarkedForm("am~av~isse"), "amavisse");
}

} // namespace
} // namespace quarvel::datacheck

namespace quarvel::datacheck {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    // The two bytes of CR LF count in the sizes and offsets computed below.
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::size_t IndexSize() {
    // For the good index this is 6 + 16 + 5 + 27 + 6 + 20 = 80 bytes.
    return Lines(DataSet().index).size();
}

// The good data set's form file with its offset table.
std::string GoodTable() {
    const DataSet data;
    // The index has two lines for a headword, its key and its form list, so its 6 lines give 3
    // headwords.
    return WithOffsetTable(Lines(data.forms), {data.index.size() / 2, IndexSize()});
}

std::size_t CheckedTableSize() {
    // The size a table states is that of the whole file, the table's own lines included.
    return GoodTable().size();
}

std::size_t SecondBlock() {
    // The position is counted from 0 at the start of the file, so the table in front of the blocks
    // is part of it.
    return GoodTable().find("@vir");
}

// What the checker says of the good data set with its form file's table, changed by edit.
std::vector<std::string> CheckedTable(const std::function<void(std::string&)>& edit) {
    MemoryFolder folder = DataSet().Folder();
    std::string forms = GoodTable();
    // The edit has to come after the table is written; a table written afterwards would agree with
    // the changed file.
    edit(forms);
    folder.Put("quaforms.dat", forms);
    return testing::ReportLines(CheckDataFolder(folder).findings);
}

TEST(FormCheck, NamesAStaleOffsetTable) {
    const std::string passed = "; the reader passes the table by and reads the file through "
                               "(quarvel-hdwgen writes it anew)";
    struct Row {
        const char* name;
        std::function<void(std::string&)> edit;
        std::vector<std::string> expected;
    } rows[] = {
        {"the table as written", [](std::string&) {}, {}},
        {"a block grown after the table was written",
         [](std::string& f) { f += "canit 3 sg pres act ind\r\n"; },
         {"quaforms.dat:1: warning: the offset table is stale: it was written for a file of " +
          std::to_string(CheckedTableSize()) + " bytes, and the file has " +
          std::to_string(CheckedTableSize() + 25) + passed}},
        {"a table for another index",
         [](std::string& f) { f.replace(f.find(' '), 3, " 4 "); },
         {"quaforms.dat:1: warning: the offset table is stale: it was written for an index of 4 "
          "headwords and " + std::to_string(IndexSize()) + " bytes, and the index has 3 and " +
          std::to_string(IndexSize()) + passed}},
        {"a line that leads elsewhere",
         [](std::string& f) { f[f.find("\r\n") + 2 + OffsetEntryBytes + OffsetDigits - 1] += 1; },
         {"quaforms.dat:3: warning: the offset table is stale: its line for block 2 leads to byte " +
          std::to_string(SecondBlock() + 1) + ", and the block begins at byte " +
          std::to_string(SecondBlock()) + passed}},
        {"a line that is not one of the table",
         [](std::string& f) { f.replace(f.find("\r\n") + 2, 1, "x"); },
         {"quaforms.dat:2: warning: the offset table is stale: this line is not a line of the "
          "table" + passed}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CheckedTable(row.edit), row.expected) << row.name;
}

} // namespace
} // namespace quarvel::datacheck
