// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCheck.h"

#include "GoodData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

using testing::DataSet;

// The source list of the good data set's index, a comment and a blank line before it, as a
// teacher writes it: the headwords stand at lines 3, 4 and 5.
const std::vector<std::string> Source = {
    "# the headwords of the text", "", "arma | forms | arma=nom.pl arm~orum=gen.pl",
    "vir | n2 | vir vir~i m", "cano | v3 | can~o canere - -"};

// One change to the good data and the findings it must lead to. Whether the source list is changed
// in step with the generated files decides which file a finding is told at.
struct SourceRow {
    const char* name;
    // Both arguments are copies made for the row, so an edit cannot reach the next row.
    void (*edit)(DataSet&, std::vector<std::string>&);
    // The whole report in its order, so a finding too many fails the row as well.
    std::vector<std::string> expected;
};

TEST(SourceLines, FindingsOfTheGeneratedFilesAreToldAtTheLineOfTheSourceList) {
    const SourceRow rows[] = {
        {"AMisspeltKey",
         [](DataSet& d, std::vector<std::string>& source) {
             // The vectors count from 0 and the report from 1: index[2] is quahdwds.dat:3 and
             // source[3] is headwords.txt:4. All three are changed together, so that the lexicon
             // alone disagrees.
             d.index[2] = "vyr";
             d.forms[3] = "@vyr";
             source[3] = "vyr | n2 | vir vir~i m";
         },
         {"headwords.txt:4: key \"vyr\" begins no line of qualex.txt (quahdwds.dat:3)"}},
        {"ABadMarkInAKey",
         [](DataSet& d, std::vector<std::string>& source) {
             // The "~" is the fourth character of can~b, hence column 4. The one wrong key gives
             // two findings, for its mark and for its missing line in the lexicon.
             d.index[4] = "can~b";
             d.forms[7] = "@can~b";
             source[4] = "can~b | v3 | can~o canere - -";
         },
         {"headwords.txt:5: \"~\" at column 4 is followed by \"b\", not by a lower-case vowel "
          "(quahdwds.dat:5)",
          "headwords.txt:5: key \"can~b\" begins no line of qualex.txt (quahdwds.dat:5)"}},
        {"AFormMarkedOtherwiseThanTheLexicon",
         [](DataSet& d, std::vector<std::string>& source) {
             d.forms[5] = "v~iri gen sg";
             source[3] = "vir | n2 | vir v~iri m";
         },
         {"headwords.txt:4: warning: \"v~iri\" is marked otherwise than \"vir~i\" on line 2 of "
          "qualex.txt, and no form of the file is marked so (quaforms.dat:6)"}},
        {"AnIndexOutOfDate",
         [](DataSet& d, std::vector<std::string>&) {
             // The source list keeps "vir", so its headwords no longer match the index. The
             // finding then stays at quahdwds.dat, and a warning about the list follows it.
             d.index[2] = "vyr";
             d.forms[3] = "@vyr";
         },
         {"quahdwds.dat:3: key \"vyr\" begins no line of qualex.txt",
          "headwords.txt: warning: its headwords are not those of quahdwds.dat, which is out of "
          "date; write it anew with quarvel-hdwgen"}},
        {"ASourceListWithFaults",
         [](DataSet& d, std::vector<std::string>& source) {
             d.index[2] = "vyr";
             d.forms[3] = "@vyr";
             // Without its bars this is not a headword line, so findings cannot be led back to the
             // list and a note says so.
             source[3] = "vyr n2 vir";
         },
         {"quahdwds.dat:3: key \"vyr\" begins no line of qualex.txt",
          "headwords.txt: note: the list has faults (quarvel-hdwgen names them); the faults of "
          "quahdwds.dat are told at its own lines"}},
    };
    for (const SourceRow& row : rows) {
        DataSet data;
        std::vector<std::string> source = Source;
        row.edit(data, source);
        MemoryFolder folder = data.Folder();
        folder.Put("headwords.txt", testing::Crlf(source));
        EXPECT_EQ(testing::ReportLines(CheckDataFolder(folder).findings), row.expected) << row.name;
    }
}

TEST(SourceLines, AGoodFolderWithItsSourceListPasses) {
    MemoryFolder folder = DataSet().Folder();
    folder.Put("headwords.txt", testing::Crlf(Source));
    // An empty report means no warnings or notes either, not just no errors.
    EXPECT_EQ(testing::ReportLines(CheckDataFolder(folder).findings), std::vector<std::string>{});
}

} // namespace
} // namespace quarvel::datacheck
