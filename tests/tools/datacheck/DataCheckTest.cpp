// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCheck.h"

#include "DataFileError.h"
#include "GoodData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarvel::datacheck {
namespace {

using testing::DataSet;

// Checks the report on a whole folder of data files, from the single findings to the summary line
// and the exit status. A DataSet supplies good files as lists of lines; a test changes either
// these lines or the finished MemoryFolder, runs CheckDataFolder on it and compares the findings
// as text through this helper. The rows therefore rest on the good set giving no finding, which
// the first test makes sure of. FailingFolder adds an error in the middle of reading.
std::vector<std::string> Report(const CheckResult& result) {
    return testing::ReportLines(result.findings);
}

TEST(DataCheck, AGoodDataSetPasses) {
    MemoryFolder folder = DataSet().Folder();
    CheckResult result = CheckDataFolder(folder);
    EXPECT_EQ(Report(result), std::vector<std::string>{});
    EXPECT_EQ(ExitStatus(result), 0);
    EXPECT_EQ(Summary(result, "data"),
              "data: all checks passed (21 paragraphs, 3 words, 3 headwords)");
}

// For changes to whole files, removed or replaced after the folder is built.
struct FolderRow {
    const char* name;
    std::function<void(MemoryFolder&)> edit;
    std::vector<std::string> expected;
};

TEST(DataCheck, ReportsWhatTheFilesLack) {
    const std::vector<FolderRow> rows = {
        {"no paragraph file",
         [](MemoryFolder& f) { f.Remove("quarvel.txt"); },
         {"quarvel.txt: the file is missing from the folder the program was started in"}},
        {"no index",
         [](MemoryFolder& f) { f.Remove("quahdwds.dat"); },
         {"quahdwds.dat: the file is missing from the folder the program was started in"}},
        {"no lexicon",
         [](MemoryFolder& f) { f.Remove("qualex.txt"); },
         {"qualex.txt: the file is missing from the folder the program was started in"}},
        {"no preface",
         [](MemoryFolder& f) { f.Remove("preface.doc"); },
         {"preface.doc: the file is missing from the folder the program was started in"}},
        {"empty preface",
         [](MemoryFolder& f) { f.Put("preface.doc", ""); },
         {"preface.doc: the file holds no line; the about window needs at least one"}},
        {"preface of one unterminated line",
         [](MemoryFolder& f) { f.Put("preface.doc", "P"); },
         {}},
        {"empty lexicon",
         [](MemoryFolder& f) { f.Put("qualex.txt", ""); },
         {"quahdwds.dat:1: key \"arma\" begins no line of qualex.txt",
          "quahdwds.dat:3: key \"vir\" begins no line of qualex.txt",
          "quahdwds.dat:5: key \"cano\" begins no line of qualex.txt"}},
    };
    for (const FolderRow& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryFolder folder = DataSet().Folder();
        row.edit(folder);
        EXPECT_EQ(Report(CheckDataFolder(folder)), row.expected);
    }
}

struct DataRow {
    const char* name;
    std::function<void(DataSet&)> edit;
    std::vector<std::string> expected;
};

// Findings come file by file, quarvel.txt, quahdwds.dat, qualex.txt, then quaforms.dat, and by
// line within a file, whatever kind of check made them. Most rows change several files together so
// that nothing but the expected findings turns up.
TEST(DataCheck, ReportsEveryFaultOfTheFolderInFileAndLineOrder) {
    const std::vector<DataRow> rows = {
        {"a Latin word the index lacks",
         [](DataSet& d) { d.text[42] = "Arma Troiae."; },
         {"quarvel.txt:43: word \"troiae\" of paragraph 11 is in no form list of quahdwds.dat"}},
        {"a form list that lost its word",
         [](DataSet& d) {
             d.index[5] = "/canis/canit/";
             d.forms.erase(d.forms.begin() + 8);
         },
         {"quarvel.txt:3: word \"cano\" of paragraph 1 is in no form list of quahdwds.dat"}},
        // The reader stops at a byte 26, so paragraph 21 loses its end line.
        {"byte 26 inside the last paragraph",
         [](DataSet& d) { d.text[82] = "Arma\x1A virumque."; },
         {"quarvel.txt:81: paragraph 21, which begins here, is cut short: the file ends inside "
          "its Latin text (no line begins with \"*\")",
          "quarvel.txt:83: byte 26 at column 5 ends the text for the reader; the 32 bytes after "
          "it are never read"}},
        {"faults of several files",
         [](DataSet& d) {
             d.lexicon[1] = "vir, v~Iri m.: man";
             d.text.erase(d.text.begin());
             d.text[1] = "~Arma nota";
             d.index[0] = "";
             // The heading in the forms is "@" and the key, so it is emptied along with the key.
             d.forms[0] = "@";
         },
         {"quarvel.txt:1: warning: paragraph 1 has no notes",
          "quarvel.txt:2: \"~\" at column 1 of a Latin line; Latin lines are shown as stored, "
          "so it would show",
          "quarvel.txt:2: word \"nota\" of paragraph 1 is in no form list of quahdwds.dat",
          "quahdwds.dat:1: empty key line; it would reach the first line of qualex.txt",
          "qualex.txt:2: \"~\" at column 7 is followed by \"I\", not by a lower-case vowel"}},
        {"marks on vowels Latin has short, in notes and lexicon",
         [](DataSet& d) {
             d.text[4] = "vir~um can~it.";
             // Puts "canor" in the form list, so that "can~or" in the lexicon is reported for its
             // mark alone and not also as a word a lookup cannot find.
             d.index[5] = "/cano/canis/canit/canor/";
             d.forms.push_back("canor 1 sg pres pass ind");
             d.lexicon[2] = "cano, canere: to sing; passive can~or";
         },
         {"quarvel.txt:5: \"vir~um\": the \"~\" at column 4 marks a vowel long before the final "
          "\"m\"; a vowel is short before a final m, t, nt or ntur",
          "quarvel.txt:5: \"can~it\": the \"~\" at column 11 marks a vowel long before the final "
          "\"t\"; a vowel is short before a final m, t, nt or ntur",
          "qualex.txt:3: \"can~or\": the \"~\" at column 35 marks a vowel long before the final "
          "\"r\"; in a word of more than one syllable a vowel is short before a final r or l"}},
        {"marked words a lookup cannot find or the lexicon marks otherwise",
         [](DataSet& d) {
             // "r~egem" is here and in text[4] but is reported once, at its first place.
             // "~armorum" is in a form list, so its finding is about the mark, compared with
             // "arm~orum" in the lexicon.
             d.text[0] = "Nota: r~egem, ~armorum.";
             d.text[4] = "r~egem iterum.";
             d.lexicon[0] = "arma, arm~orum n. pl.: arms";
             d.lexicon[2] = "cano, canere: to sing; pl. c~an~es";
         },
         {"quarvel.txt:1: warning: \"r~egem\" is in no form list of quahdwds.dat; a lookup of "
          "\"regem\" finds nothing",
          "quarvel.txt:1: warning: \"~armorum\" at column 15 is marked otherwise than "
          "\"arm~orum\" on line 1 of qualex.txt",
          "qualex.txt:3: warning: \"c~an~es\" is in no form list of quahdwds.dat; a lookup of "
          "\"canes\" finds nothing",
          "quaforms.dat:3: warning: \"arm~orum\" is marked otherwise than \"~armorum\" on line 1 "
          "of quarvel.txt, and no form of the file is marked so"}},
        {"a form with an enclitic that is a headword of its own",
         [](DataSet& d) {
             d.index[5] = "/cano/canis/canoque/";
             d.index.push_back("canoque");
             d.index.push_back("/canoque/");
             d.forms.pop_back();
             d.forms.insert(d.forms.end(), {"@canoque", "canoque adv"});
             d.lexicon.push_back("canoque, adv.: a word made up for the test");
         },
         {"quahdwds.dat:6: warning: form \"canoque\" of \"cano\" is \"cano\" with -que joined, "
          "but it is a word of \"canoque\" (line 7) of its own; a lookup of it shows both"}},
    };
    for (const DataRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new set for each row, as the edits change its lines in place; the folder is made after
        // the edit so that it holds them.
        DataSet data;
        row.edit(data);
        MemoryFolder folder = data.Folder();
        EXPECT_EQ(Report(CheckDataFolder(folder)), row.expected);
    }
}

// A folder whose one file breaks off with a read error part of the way through.
class FailingFolder : public Folder {
public:
    // Takes the folder over by value. Its mutex can be neither copied nor moved, but the Lock
    // around it makes a new one for the new folder.
    FailingFolder(MemoryFolder inner, std::string failing)
        : inner_(std::move(inner)), failing_(std::move(failing)) {}

    std::unique_ptr<ByteSource> Open(const std::string& name) override {
        if (name != failing_)
            return inner_.Open(name);
        // Gives one byte on the first read and throws on the next, so the error comes after the
        // file was opened and partly read, unlike that of a missing file.
        struct Broken : ByteSource {
            std::string name;
            bool first = true;
            std::size_t Read(char* buf, std::size_t size) override {
                if (!first)
                    throw DataFileError(name, "the file cannot be read: Input/output error");
                first = false;
                buf[0] = 'x';
                return size > 0 ? 1 : 0;
            }
        };
        auto source = std::make_unique<Broken>();
        // Needed for the error text, which begins with the name of the file.
        source->name = name;
        return source;
    }

private:
    MemoryFolder inner_;
    std::string failing_;
};

// The unreadable lexicon is the one finding: its keys are not reported as missing from it, as they
// are for an empty lexicon, and the exit status is 1.
TEST(DataCheck, AReadErrorIsAFaultOfThatFile) {
    FailingFolder folder(DataSet().Folder(), "qualex.txt");
    CheckResult result = CheckDataFolder(folder);
    EXPECT_EQ(Report(result),
              std::vector<std::string>{"qualex.txt: the file cannot be read: Input/output error"});
    EXPECT_EQ(ExitStatus(result), 1);
}

// The first half has a warning alone, which leaves the status at 0 and the checks passed; the
// second adds faults to the same data, which turn the status to 1 and the summary into counts.
TEST(DataCheck, SummaryCountsFaultsAndWarnings) {
    DataSet data;
    data.text[0] = "#";
    // Drops the old "#" line, as the notes line before it has become "#". Paragraph 1 is left
    // without notes, and the number of paragraphs stays 21.
    data.text.erase(data.text.begin() + 1);
    MemoryFolder warned = data.Folder();
    CheckResult result = CheckDataFolder(warned);
    EXPECT_EQ(ExitStatus(result), 0);
    EXPECT_EQ(Summary(result, "."),
              ".: all checks passed with 1 warning (21 paragraphs, 3 words, 3 headwords)");

    // Takes away the last form list and the forms after the seventh line. The change to paragraph
    // 1 is still in data, so its warning is counted again.
    data.index.pop_back();
    data.forms.resize(7);
    // The folder built earlier does not see the later edits, so a second one is needed.
    MemoryFolder faulty = data.Folder();
    result = CheckDataFolder(faulty);
    EXPECT_EQ(ExitStatus(result), 1);
    EXPECT_EQ(Summary(result, "data"), "2 faults and 1 warning in data");
}

} // namespace
} // namespace quarvel::datacheck
